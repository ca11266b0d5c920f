// Event types and the guarded call through which every handler runs.
#pragma once

#include <functional>

#include "ui/component.h"

namespace ui {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

using TShiftState = unsigned;
constexpr TShiftState ssShift = 1u << 0;
constexpr TShiftState ssAlt = 1u << 1;
constexpr TShiftState ssCtrl = 1u << 2;
constexpr TShiftState ssLeft = 1u << 3;
constexpr TShiftState ssRight = 1u << 4;
constexpr TShiftState ssMiddle = 1u << 5;
constexpr TShiftState ssDouble = 1u << 6;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// Runs call; an error it raises goes to the application's default exception
// handling instead of the caller.
void Guarded(const std::function<void()>& call);

template <typename Event, typename... Args>
void Fire(const Event& event, Args&&... args) {
  if (event) Guarded([&] { event(args...); });
}

}  // namespace ui
