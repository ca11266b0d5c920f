/*
 * Converts text between UTF-8 and UTF-16 through GLib, copying each converted buffer into a C++
 * string and then freeing it. The two directions differ on bad input: invalid UTF-8 gives an empty
 * text, invalid UTF-16 a thrown Failure.
 */
#include "platform/gtk/utf16.h"

#include <glib.h>

#include "ui/platform.h"

namespace platform::gtk {

std::u16string Utf16Of(const char* utf8) {
  if (!utf8) return {};
  glong length = 0;
  gunichar2* converted = g_utf8_to_utf16(utf8, -1, nullptr, &length, nullptr);
  if (!converted) return {};
  // length counts 16-bit units, not characters: a character beyond U+FFFF adds 2.
  std::u16string text(reinterpret_cast<const char16_t*>(converted), length);
  g_free(converted);
  return text;
}

std::string Utf8Of(const std::u16string& utf16) {
  GError* error = nullptr;
  glong length = 0;
  gchar* converted = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(utf16.data()),
                                     static_cast<glong>(utf16.size()), nullptr, &length, &error);
  if (!converted) {
    Failure failure{0x80070057u, error->message};  // E_INVALIDARG
    g_error_free(error);
    throw failure;
  }
  std::string text(converted, length);
  g_free(converted);
  return text;
}

}  // namespace platform::gtk
