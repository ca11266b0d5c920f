// One property value of a layout: a number, a text, an identifier, a set of
// identifiers or a list of texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

struct LayoutValue {
  enum class Kind { Integer, Text, Identifier, Set, List };
  Kind kind = Kind::Integer;
  int64_t integer = 0;
  std::string text;                // a text, or an identifier
  std::vector<std::string> items;  // a set's identifiers, or a list's texts

  int AsInt() const;
  const std::string& AsText() const;
  const std::string& AsIdentifier() const;
  bool AsBool() const;
};

}  // namespace ui
