/*
 * Rethrows the exception being handled to learn its type, then prints one line for it.
 */
#include "platform/gtk/callback_guard.h"

#include <cstdio>
#include <exception>

#include "ui/platform.h"

namespace platform::gtk {

void ReportEscapedException() noexcept {
  try {
    // With no exception being handled, this would end the program through std::terminate.
    throw;
  } catch (const Failure& failure) {
    std::fprintf(stderr, "tessaly: platform failure %08x in a callback: %s\n", failure.code,
                 failure.description.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tessaly: error in a callback: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "tessaly: unknown error in a callback\n");
  }
}

}  // namespace platform::gtk
