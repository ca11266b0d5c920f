// A web page that loads nothing: it records what the library asks of it and
// fails on request.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_child_area.h"
#include "ui/platform.h"

namespace platform::headless {

class HeadlessPage;

// What happened to one page. The platform keeps it after the page is freed.
struct PageRecord {
  std::shared_ptr<const ChildAreaRecord> area;  // the area the page was made in
  std::vector<std::u16string> navigations;      // every address, in order
  int stops = 0;
  Rect bounds;                      // as last set
  std::vector<Rect> boundsHistory;  // every SetBounds, in order
  bool visible = true;
  bool silent = false;
  // One entry per new-window request: the page that took it, or nullptr when
  // the request was dropped.
  std::vector<std::shared_ptr<const PageRecord>> newWindowAnswers;
  HeadlessPage* page = nullptr;  // the live page; nullptr once it is freed

  bool Destroyed() const { return page == nullptr; }
};

class HeadlessPage : public Page {
 public:
  HeadlessPage(std::shared_ptr<PageRecord> record, PageEvents& events);
  ~HeadlessPage() override;
  HeadlessPage(const HeadlessPage&) = delete;
  HeadlessPage& operator=(const HeadlessPage&) = delete;

  void SetBounds(const Rect& inArea) override;
  void SetVisible(bool visible) override;
  void SetSilent(bool silent) override;
  void Navigate(const std::u16string& address) override;
  void Stop() override;
  // The last navigated address, or what SetLocationName put there since.
  std::u16string LocationName() const override;

  // Where the page went on its own (a redirect, a link); the next Navigate
  // replaces it.
  void SetLocationName(std::u16string location);
  // Every later call of that kind throws failure and records nothing, until
  // called again with std::nullopt.
  void FailNavigate(std::optional<Failure> failure = Failure{});
  void FailStop(std::optional<Failure> failure = Failure{});
  void FailSetBounds(std::optional<Failure> failure = Failure{});

  const std::shared_ptr<PageRecord>& Record() const { return record_; }

 private:
  friend class HeadlessPlatform;  // raises the page's events

  std::shared_ptr<PageRecord> record_;
  PageEvents& events_;
  std::u16string location_;
  std::optional<Failure> navigateFailure_;
  std::optional<Failure> stopFailure_;
  std::optional<Failure> setBoundsFailure_;
};

}  // namespace platform::headless
