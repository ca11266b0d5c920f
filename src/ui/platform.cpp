/*
 * Owns the one installed platform; installing another destroys the previous one, which ends the
 * references that Current handed out.
 */
#include "ui/platform.h"

#include <stdexcept>

namespace platform {
namespace {
std::unique_ptr<Platform>& Installed() {
  static std::unique_ptr<Platform> installed;
  return installed;
}
}  // namespace

Platform& Current() {
  if (Installed() == nullptr) throw std::logic_error("no platform installed");
  return *Installed();
}

void Install(std::unique_ptr<Platform> platform) { Installed() = std::move(platform); }

}  // namespace platform
