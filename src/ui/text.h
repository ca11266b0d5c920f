// The program's own texts are 8-bit strings in the system code page (UTF-8
// here); UTF-16 is used only at the web page's interface. The conversions
// live here and nowhere else.
#pragma once

#include <string>
#include <string_view>

namespace ui {

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

// A caption ends at its first NUL character.
std::string UpToFirstNul(std::string_view text);

}  // namespace ui
