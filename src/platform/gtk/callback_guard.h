// GTK and WebKit call back through C frames, which an exception must never
// unwind. Every callback body runs through Shielded: an escaping exception is
// printed to stderr and the callback returns its fallback value.
#pragma once

namespace platform::gtk {

// Prints the exception being handled; call only from a catch block.
void ReportEscapedException() noexcept;

template <typename Body>
void Shielded(Body&& body) noexcept {
  try {
    body();
  } catch (...) {
    ReportEscapedException();
  }
}

template <typename Result, typename Body>
Result Shielded(Result fallback, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    ReportEscapedException();
    return fallback;
  }
}

}  // namespace platform::gtk
