/*
 * Converts a layout value to the type a setter wants, raising EReadError when the kind differs, so
 * a number is not accepted as a text or the reverse.
 */
#include "ui/layout_value.h"

#include "ui/errors.h"

namespace ui {
namespace {
[[noreturn]] void Invalid() { throw EReadError("Invalid property value"); }
}  // namespace

int LayoutValue::AsInt() const {
  if (kind != Kind::Integer) Invalid();
  return static_cast<int>(integer);
}

const std::string& LayoutValue::AsText() const {
  if (kind != Kind::Text) Invalid();
  return text;
}

const std::string& LayoutValue::AsIdentifier() const {
  if (kind != Kind::Identifier) Invalid();
  return text;
}

// The spelling is exact: true in lower case raises.
bool LayoutValue::AsBool() const {
  const std::string& word = AsIdentifier();
  if (word == "True") return true;
  if (word == "False") return false;
  Invalid();
}

}  // namespace ui
