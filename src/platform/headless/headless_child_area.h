// A native child area that only remembers where it was put and whether it
// shows. Its record outlives it, so pages can name the area they were made in.
#pragma once

#include <memory>
#include <utility>

#include "ui/platform.h"

namespace platform::headless {

struct ChildAreaRecord {
  Rect bounds;  // in its window
  bool visible = true;
};

class HeadlessChildArea : public ChildArea {
 public:
  explicit HeadlessChildArea(std::shared_ptr<ChildAreaRecord> record)
      : record_(std::move(record)) {}

  void SetBounds(const Rect& inWindow) override { record_->bounds = inWindow; }
  void SetVisible(bool visible) override { record_->visible = visible; }

  const std::shared_ptr<ChildAreaRecord>& Record() const { return record_; }

 private:
  std::shared_ptr<ChildAreaRecord> record_;
};

}  // namespace platform::headless
