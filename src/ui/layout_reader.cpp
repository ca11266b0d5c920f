/*
 * Parses layout text in one forward pass and applies it to the form as it goes, with no tree in
 * between. Scanner splits the text into words and values; ReadObject creates, names and parents a
 * component, then sets properties in the order written and calls itself for nested objects. A
 * syntax error or a refused property raises with its line, and what was applied before it stays.
 */
#include "ui/layout_reader.h"

#include <cctype>
#include <string>

#include "ui/errors.h"
#include "ui/form.h"
#include "ui/layout_properties.h"

namespace ui {
namespace {

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  // The next word: a name (dots allowed inside), a number or one symbol.
  std::string Word() {
    SkipSpace();
    if (AtEnd()) Fail("unexpected end of layout");
    const size_t start = pos_;
    // A minus sign counts just as the first character, so -11 is one word, as is Font.Name with
    // its dot.
    if (IsNameChar(Peek()) || Peek() == '-') {
      ++pos_;
      while (!AtEnd() && IsNameChar(Peek())) ++pos_;
    } else {
      ++pos_;
    }
    return std::string(text_.substr(start, pos_ - start));
  }

  void Expect(const std::string& word) {
    const std::string got = Word();
    if (got != word) Fail("'" + word + "' expected but '" + got + "' found");
  }

  // The first character decides the kind: a quote or # starts a text, [ a set, ( a list, a digit
  // or minus a number, and the rest is read as an identifier.
  LayoutValue Value() {
    SkipSpace();
    if (AtEnd()) Fail("value expected");
    LayoutValue value;
    const char c = Peek();
    if (c == '\'' || c == '#') {
      value.kind = LayoutValue::Kind::Text;
      value.text = Text();
    } else if (c == '[' || c == '(') {
      value.kind = c == '[' ? LayoutValue::Kind::Set : LayoutValue::Kind::List;
      value.items = Items(c == '[' ? ']' : ')');
    } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
      value.kind = LayoutValue::Kind::Integer;
      const std::string word = Word();
      try {
        value.integer = std::stoll(word);
      } catch (const std::exception&) {
        Fail("invalid number '" + word + "'");
      }
    } else {
      value.kind = LayoutValue::Kind::Identifier;
      value.text = Word();
    }
    return value;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw EReadError("Layout line " + std::to_string(Line()) + ": " + what);
  }

 private:
  static bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return text_[pos_]; }
  // Counted from the start of the text when an error is raised, so scanning need not track lines.
  // It gives the line where reading stopped.
  int Line() const {
    int line = 1;
    for (size_t i = 0; i < pos_ && i < text_.size(); ++i) line += text_[i] == '\n';
    return line;
  }
  void SkipSpace() {
    while (!AtEnd() && std::isspace(static_cast<unsigned char>(Peek()))) ++pos_;
  }

  // 'quoted' pieces ('' inside stands for one quote) and #code characters,
  // written side by side, make one text.
  std::string Text() {
    std::string text;
    // For 'text'#0'more' the loop body runs three times and yields 9 characters, with the zero
    // byte kept inside the string.
    while (!AtEnd() && (Peek() == '\'' || Peek() == '#')) {
      if (Peek() == '#') {
        ++pos_;
        const size_t start = pos_;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
        if (start == pos_) Fail("character code expected");
        const int code = std::stoi(std::string(text_.substr(start, pos_ - start)));
        if (code > 127) Fail("character codes above 127 are written as text");
        text += static_cast<char>(code);
        continue;
      }
      ++pos_;
      for (;;) {
        if (AtEnd()) Fail("unterminated text");
        if (Peek() == '\'') {
          // Two quotes in a row are one quote of the text, so 'it''s' gives it's; a single one
          // ends the piece.
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
            text += '\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        text += text_[pos_++];
      }
    }
    return text;
  }

  std::vector<std::string> Items(char close) {
    ++pos_;
    std::vector<std::string> items;
    for (;;) {
      SkipSpace();
      if (AtEnd()) Fail("unterminated list");
      if (Peek() == close) {
        ++pos_;
        return items;
      }
      // Commas are skipped like spaces, so either can separate items.
      if (Peek() == ',') {
        ++pos_;
        continue;
      }
      items.push_back(Peek() == '\'' || Peek() == '#' ? Text() : Word());
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// Reads one object, its word "object" already read, with its properties and
// the objects inside it.
void ReadObject(Scanner& in, TForm& form, TComponent* parent) {
  const std::string name = in.Word();
  in.Expect(":");
  const std::string className = in.Word();
  // The outermost object is the form, which already exists, so it is named rather than created.
  TComponent* component = &form;
  if (parent == nullptr) {
    form.SetName(name);
  } else {
    try {
      component = CreateLayoutComponent(className, &form);
    } catch (const EReadError& e) {
      in.Fail(e.Message());
    }
    // Named before its properties are read, because their error messages use the name.
    component->SetName(name);
    auto* control = dynamic_cast<TControl*>(component);
    auto* container = dynamic_cast<TWinControl*>(parent);
    // The form owns the component either way, but a parent is set just for a control inside a
    // windowed one; a TImageList gets none.
    if (control != nullptr && container != nullptr) control->SetParent(container);
    form.BindField(name, component);
  }
  for (;;) {
    // The words end and object are taken first, so neither can name a property.
    const std::string word = in.Word();
    if (word == "end") return;
    if (word == "object") {
      ReadObject(in, form, component);
      continue;
    }
    in.Expect("=");
    const LayoutValue value = in.Value();
    try {
      SetLayoutProperty(*component, word, value, form);
    } catch (const EReadError& e) {
      in.Fail(e.Message());
    }
  }
}

}  // namespace

// Reading stops at the end that closes the outermost object. The scanner views the text without
// copying it, so it must stay alive during the call.
void LayoutReader::Read(std::string_view text) {
  Scanner in(text);
  in.Expect("object");
  ReadObject(in, form_, nullptr);
}

}  // namespace ui
