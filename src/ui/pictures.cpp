/*
 * Keeps pictures in one map by name; registering a name again overwrites its picture.
 */
#include "ui/pictures.h"

#include <map>

#include "ui/errors.h"

namespace ui {
namespace {
std::map<std::string, TBitmap>& Store() {
  // Built on first use, so registration works even during static initialisation.
  static std::map<std::string, TBitmap> store;
  return store;
}
}  // namespace

void RegisterPicture(const std::string& name, const TBitmap& picture) { Store()[name] = picture; }

const TBitmap& FindPicture(const std::string& name) {
  auto found = Store().find(name);
  if (found == Store().end()) throw EReadError("Picture '" + name + "' not found");
  return found->second;
}

}  // namespace ui
