// WebKit speaks UTF-8, the page interface UTF-16.
#pragma once

#include <string>

namespace platform::gtk {

// nullptr gives an empty text.
std::u16string Utf16Of(const char* utf8);
// Throws Failure for text that is not valid UTF-16.
std::string Utf8Of(const std::u16string& utf16);

}  // namespace platform::gtk
