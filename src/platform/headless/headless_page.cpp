/*
 * Plays a page by writing what is asked of it into a PageRecord shared with the platform, so a
 * test can still read it once the page is gone. Calls that can be made to fail check their armed
 * failure first and throw before they change anything, so a failed call leaves no trace in the
 * record.
 */
#include "platform/headless/headless_page.h"

#include <utility>

namespace platform::headless {

namespace {

// Throws a copy, so the stored failure stays armed for the next call.
void ThrowIfArmed(const std::optional<Failure>& failure) {
  if (failure) throw *failure;
}

}  // namespace

HeadlessPage::HeadlessPage(std::shared_ptr<PageRecord> record, PageEvents& events)
    : record_(std::move(record)), events_(events) {
  record_->page = this;
}

// Besides marking the record as destroyed, this keeps PageMadeSince from matching a freed page
// when a later one gets the same address.
HeadlessPage::~HeadlessPage() { record_->page = nullptr; }

void HeadlessPage::SetBounds(const Rect& inArea) {
  ThrowIfArmed(setBoundsFailure_);
  record_->bounds = inArea;
  record_->boundsHistory.push_back(inArea);
}

void HeadlessPage::SetVisible(bool visible) { record_->visible = visible; }

void HeadlessPage::SetSilent(bool silent) { record_->silent = silent; }

void HeadlessPage::Navigate(const std::u16string& address) {
  ThrowIfArmed(navigateFailure_);
  record_->navigations.push_back(address);
  location_ = address;
}

void HeadlessPage::Stop() {
  ThrowIfArmed(stopFailure_);
  ++record_->stops;
}

std::u16string HeadlessPage::LocationName() const { return location_; }

void HeadlessPage::SetLocationName(std::u16string location) { location_ = std::move(location); }

void HeadlessPage::FailNavigate(std::optional<Failure> failure) {
  navigateFailure_ = std::move(failure);
}

void HeadlessPage::FailStop(std::optional<Failure> failure) { stopFailure_ = std::move(failure); }

void HeadlessPage::FailSetBounds(std::optional<Failure> failure) {
  setBoundsFailure_ = std::move(failure);
}

}  // namespace platform::headless
