/*
 * Builds the texts that errors carry and show. A result code becomes a message when the exception
 * is constructed; the closing full stop is added only for display.
 */
#include "ui/errors.h"

#include <array>
#include <cstdio>
#include <utility>

namespace ui {
namespace {

// The system texts of the result codes a web engine commonly reports.
constexpr std::array<std::pair<uint32_t, const char*>, 6> kSystemTexts{{
    {0x80004001u, "Not implemented"},
    {0x80004002u, "No such interface supported"},
    {0x80004005u, "Unspecified error"},
    {0x8007000Eu, "Not enough storage is available to complete this operation"},
    {0x80070057u, "The parameter is incorrect"},
    {0x800401E4u, "Invalid syntax"},
}};

}  // namespace

std::string OleErrorMessage(uint32_t code, const std::string& description) {
  if (!description.empty()) return description;
  for (const auto& [known, text] : kSystemTexts) {
    if (known == code) return text;
  }
  char buffer[32];
  // Padded to eight hex digits, so code 0x1 reads "OLE error 00000001"; the result fits the
  // buffer.
  std::snprintf(buffer, sizeof buffer, "OLE error %.8x", code);
  return buffer;
}

EOleSysError::EOleSysError(uint32_t code, const std::string& description)
    : Exception(OleErrorMessage(code, description)), code_(code) {}

std::string MessageBoxText(const std::string& message) {
  // "Done" gains a stop, "Done." and "Done!" do not, but "Why?" becomes "Why?.". The unsigned cast
  // makes bytes from 0x80 up, as in UTF-8 text, compare as greater.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

}  // namespace ui
