/*
 * Turns a property name and a parsed value into a call on a component, and a class name into a new
 * component. A table maps names to entries, and an entry pairs a type test with a setter.
 * SetLayoutProperty takes the first entry under the name whose test accepts the component and runs
 * its setter, which converts the value and raises EReadError when it does not fit. Event setters
 * look their handler up in the form at once, so handlers must be registered beforehand.
 */
#include "ui/layout_properties.h"

#include <any>
#include <functional>
#include <map>
#include <type_traits>

#include "ui/errors.h"
#include "ui/events.h"
#include "ui/form.h"
#include "ui/image_button.h"
#include "ui/image_list.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/pictures.h"
#include "ui/rz_panel.h"
#include "ui/web_browser.h"

namespace ui {
namespace {

using Setter = std::function<void(TComponent&, const LayoutValue&, TForm&)>;

// One name can have several of these, told apart by accepts. Run set after accepts has said yes,
// since its cast to the concrete type throws otherwise.
struct Property {
  std::function<bool(TComponent&)> accepts;
  Setter set;
};

// Maps an identifier to its constant by exact, case-sensitive match: alTop is found, altop raises.
// A number or a quoted text raises earlier, in AsIdentifier.
template <typename Enum>
Enum Lookup(const std::map<std::string, Enum>& names, const LayoutValue& value) {
  auto found = names.find(value.AsIdentifier());
  if (found == names.end()) throw EReadError("Invalid property value");
  return found->second;
}

const std::map<std::string, TColor> kColorNames{{"clBlack", clBlack},     {"clWhite", clWhite},
                                                {"clYellow", clYellow},   {"clBtnFace", clBtnFace},
                                                {"clWindowText", clWindowText}};

// A number is taken as the packed value itself, low byte red: 255 gives pure red, and 65535, or
// 0x00FFFF, equals clYellow.
TColor ColorOf(const LayoutValue& value) {
  if (value.kind == LayoutValue::Kind::Integer) return static_cast<TColor>(value.integer);
  return Lookup(kColorNames, value);
}

// Copies the form's handler of that name out as an Event. any_cast matches the stored type
// exactly, so a handler stored as another type is refused even if it could be converted.
template <typename Event>
Event HandlerOf(const LayoutValue& value, TForm& form) {
  const std::string& name = value.AsIdentifier();
  const std::any* handler = form.FindHandler(name);
  if (handler == nullptr) throw EReadError("Method '" + name + "' not found");
  if (const Event* event = std::any_cast<Event>(handler)) return *event;
  throw EReadError("Method '" + name + "' does not fit the event");
}

// Accepts only the one value the library supports for a setting it keeps fixed.
Setter Fixed(const std::string& only) {
  // Numbers are compared in decimal form, so both 96 and 096 match a wanted "96". The value is
  // checked and then dropped, as there is nothing to set.
  return [only](TComponent&, const LayoutValue& value, TForm&) {
    const std::string given = value.kind == LayoutValue::Kind::Integer
                                  ? std::to_string(value.integer)
                                  : value.AsIdentifier();
    if (given != only) throw EReadError("Invalid property value");
  };
}

template <typename T>
bool IsA(TComponent& component) {
  if constexpr (std::is_same_v<T, TComponent>) {
    return true;
  } else {
    return dynamic_cast<T*>(&component) != nullptr;
  }
}

// A multimap, because unrelated classes share property names: AutoSize has an entry for TLabel and
// another for TsuiImageButton.
class Table {
 public:
  // Wraps a setter for T so that entries for different classes fit in one map. The type test comes
  // from the same T, so after a match the reference cast in the wrapper succeeds.
  template <typename T>
  void Add(const std::string& name, std::function<void(T&, const LayoutValue&, TForm&)> set) {
    entries_.emplace(name, Property{[](TComponent& c) { return IsA<T>(c); },
                                    [set](TComponent& c, const LayoutValue& v, TForm& f) {
                                      set(dynamic_cast<T&>(c), v, f);
                                    }});
  }
  template <typename T>
  void AddFixed(const std::string& name, const std::string& only) {
    Add<T>(name, [set = Fixed(only)](T& c, const LayoutValue& v, TForm& f) { set(c, v, f); });
  }
  const Property* Find(const std::string& name, TComponent& component) const {
    auto [first, last] = entries_.equal_range(name);
    // Equal names keep their order of insertion, so if two entries accept the same object, the one
    // added first wins. An entry for a base class added earlier would hide one for a derived
    // class.
    for (auto it = first; it != last; ++it) {
      if (it->second.accepts(component)) return &it->second;
    }
    return nullptr;
  }

 private:
  std::multimap<std::string, Property> entries_;
};

void AddComponentProperties(Table& t) {
  t.Add<TComponent>("Tag", [](TComponent& c, const LayoutValue& v, TForm&) { c.SetTag(v.AsInt()); });
}

void AddControlGeometry(Table& t) {
  t.Add<TControl>("Left", [](TControl& c, const LayoutValue& v, TForm&) { c.SetLeft(v.AsInt()); });
  t.Add<TControl>("Top", [](TControl& c, const LayoutValue& v, TForm&) { c.SetTop(v.AsInt()); });
  t.Add<TControl>("Width", [](TControl& c, const LayoutValue& v, TForm&) { c.SetWidth(v.AsInt()); });
  t.Add<TControl>("Height",
                  [](TControl& c, const LayoutValue& v, TForm&) { c.SetHeight(v.AsInt()); });
  // Static, so the setter can use it without a capture and it is still there when setters run,
  // after this function has returned.
  static const std::map<std::string, TAlign> aligns{
      {"alNone", TAlign::alNone}, {"alTop", TAlign::alTop},     {"alBottom", TAlign::alBottom},
      {"alLeft", TAlign::alLeft}, {"alRight", TAlign::alRight}, {"alClient", TAlign::alClient}};
  t.Add<TControl>("Align", [](TControl& c, const LayoutValue& v, TForm&) {
    c.SetAlign(Lookup(aligns, v));
  });
  t.Add<TControl>("Constraints.MinWidth", [](TControl& c, const LayoutValue& v, TForm&) {
    c.Constraints().MinWidth = v.AsInt();
  });
  t.Add<TControl>("Constraints.MinHeight", [](TControl& c, const LayoutValue& v, TForm&) {
    c.Constraints().MinHeight = v.AsInt();
  });
}

void AddControlLook(Table& t) {
  t.Add<TControl>("Visible",
                  [](TControl& c, const LayoutValue& v, TForm&) { c.SetVisible(v.AsBool()); });
  t.Add<TControl>("Color", [](TControl& c, const LayoutValue& v, TForm&) { c.SetColor(ColorOf(v)); });
  t.Add<TControl>("ParentColor",
                  [](TControl& c, const LayoutValue& v, TForm&) { c.SetParentColor(v.AsBool()); });
  t.Add<TControl>("Caption",
                  [](TControl& c, const LayoutValue& v, TForm&) { c.SetCaption(v.AsText()); });
  t.Add<TControl>("Hint", [](TControl& c, const LayoutValue& v, TForm&) { c.SetHint(v.AsText()); });
  static const std::map<std::string, TCursor> cursors{{"crDefault", crDefault},
                                                      {"crHandPoint", crHandPoint}};
  t.Add<TControl>("Cursor", [](TControl& c, const LayoutValue& v, TForm&) {
    c.SetCursor(Lookup(cursors, v));
  });
  t.Add<TControl>("ParentFont",
                  [](TControl& c, const LayoutValue& v, TForm&) { c.SetParentFont(v.AsBool()); });
  // Builds a setter for one font field. It copies the font, lets change edit that field and hands
  // the whole font back through SetFont, so the other fields keep their values.
  auto font = [](const std::function<void(TFont&, const LayoutValue&)>& change) {
    return [change](TControl& c, const LayoutValue& v, TForm&) {
      TFont f = c.Font();
      change(f, v);
      c.SetFont(f);
    };
  };
  static const std::map<std::string, int> charsets{{"ANSI_CHARSET", ANSI_CHARSET},
                                                   {"DEFAULT_CHARSET", DEFAULT_CHARSET}};
  t.Add<TControl>("Font.Name", font([](TFont& f, const LayoutValue& v) { f.Name = v.AsText(); }));
  t.Add<TControl>("Font.Height", font([](TFont& f, const LayoutValue& v) { f.Height = v.AsInt(); }));
  t.Add<TControl>("Font.Color", font([](TFont& f, const LayoutValue& v) { f.Color = ColorOf(v); }));
  t.Add<TControl>("Font.Charset",
                  font([](TFont& f, const LayoutValue& v) { f.Charset = Lookup(charsets, v); }));
  // The empty set [] passes and changes nothing; a set with items, or a value that is no set,
  // raises.
  t.Add<TControl>("Font.Style", [](TControl&, const LayoutValue& v, TForm&) {
    if (v.kind != LayoutValue::Kind::Set || !v.items.empty()) throw EReadError("Invalid property value");
  });
}

void AddControlEvents(Table& t) {
  // The table reference is used just while this function runs; the stored setter captures the
  // member pointer by value and so does not depend on it.
  auto notify = [&t](const std::string& name, TNotifyEvent TControl::*event) {
    t.Add<TControl>(name, [event](TControl& c, const LayoutValue& v, TForm& f) {
      c.*event = HandlerOf<TNotifyEvent>(v, f);
    });
  };
  notify("OnClick", &TControl::OnClick);
  notify("OnDblClick", &TControl::OnDblClick);
  notify("OnMouseEnter", &TControl::OnMouseEnter);
  notify("OnMouseLeave", &TControl::OnMouseLeave);
  notify("OnResize", &TControl::OnResize);
  t.Add<TControl>("OnMouseDown", [](TControl& c, const LayoutValue& v, TForm& f) {
    c.OnMouseDown = HandlerOf<TMouseEvent>(v, f);
  });
  t.Add<TControl>("OnMouseUp", [](TControl& c, const LayoutValue& v, TForm& f) {
    c.OnMouseUp = HandlerOf<TMouseEvent>(v, f);
  });
  t.Add<TControl>("OnMouseMove", [](TControl& c, const LayoutValue& v, TForm& f) {
    c.OnMouseMove = HandlerOf<TMouseMoveEvent>(v, f);
  });
}

void AddFormProperties(Table& t) {
  static const std::map<std::string, TFormBorderStyle> styles{
      {"bsNone", TFormBorderStyle::bsNone},
      {"bsSingle", TFormBorderStyle::bsSingle},
      {"bsSizeable", TFormBorderStyle::bsSizeable}};
  t.Add<TForm>("BorderStyle", [](TForm& c, const LayoutValue& v, TForm&) {
    c.SetBorderStyle(Lookup(styles, v));
  });
  t.Add<TForm>("OnCreate", [](TForm& c, const LayoutValue& v, TForm& f) {
    c.OnCreate = HandlerOf<TNotifyEvent>(v, f);
  });
  t.Add<TForm>("OnShow", [](TForm& c, const LayoutValue& v, TForm& f) {
    c.OnShow = HandlerOf<TNotifyEvent>(v, f);
  });
  // A layout may write these settings, but with one value each: PixelsPerInch = 120 raises.
  t.AddFixed<TForm>("Scaled", "False");
  t.AddFixed<TForm>("OldCreateOrder", "False");
  t.AddFixed<TForm>("PixelsPerInch", "96");
}

void AddPanelProperties(Table& t) {
  static const std::map<std::string, TBevelCut> bevels{{"bvNone", TBevelCut::bvNone},
                                                       {"bvLowered", TBevelCut::bvLowered},
                                                       {"bvRaised", TBevelCut::bvRaised}};
  t.Add<TPanel>("BevelOuter", [](TPanel& c, const LayoutValue& v, TForm&) {
    c.SetBevelOuter(Lookup(bevels, v));
  });
  static const std::map<std::string, TFrameStyle> frames{
      {"fsNone", TFrameStyle::fsNone},
      {"fsFlat", TFrameStyle::fsFlat},
      {"fsFlatRounded", TFrameStyle::fsFlatRounded}};
  t.Add<TRzPanel>("BorderOuter", [](TRzPanel& c, const LayoutValue& v, TForm&) {
    c.SetBorderOuter(Lookup(frames, v));
  });
  t.Add<TRzPanel>("Transparent", [](TRzPanel& c, const LayoutValue& v, TForm&) {
    c.SetTransparent(v.AsBool());
  });
  t.AddFixed<TLabel>("AutoSize", "False");
}

void AddButtonProperties(Table& t) {
  // Takes a getter because the button is not known until the setter runs. The getter must return
  // the button's own member by reference, since SetPicture recognises the normal picture by its
  // address.
  auto picture = [&t](const std::string& name, TPicture& (TsuiImageButton::*which)()) {
    t.Add<TsuiImageButton>(name, [which](TsuiImageButton& c, const LayoutValue& v, TForm&) {
      c.SetPicture((c.*which)(), FindPicture(v.AsText()));
    });
  };
  picture("PicNormal", &TsuiImageButton::PicNormal);
  picture("PicMouseOn", &TsuiImageButton::PicMouseOn);
  picture("PicMouseDown", &TsuiImageButton::PicMouseDown);
  t.Add<TsuiImageButton>("AutoSize", [](TsuiImageButton& c, const LayoutValue& v, TForm&) {
    c.SetAutoSize(v.AsBool());
  });
  t.Add<TsuiImageButton>("Stretch", [](TsuiImageButton& c, const LayoutValue& v, TForm&) {
    c.SetStretch(v.AsBool());
  });
  t.Add<TsuiImageButton>("Transparent", [](TsuiImageButton& c, const LayoutValue& v, TForm&) {
    c.SetTransparent(v.AsBool());
  });
  t.Add<TsuiImageButton>("DrawFocused", [](TsuiImageButton& c, const LayoutValue& v, TForm&) {
    c.SetDrawFocused(v.AsBool());
  });
  // Pictures are appended in list order, so the first name in an empty list becomes index 0. A
  // second Images line would add to the list, not replace it.
  t.Add<TImageList>("Images", [](TImageList& c, const LayoutValue& v, TForm&) {
    if (v.kind != LayoutValue::Kind::List) throw EReadError("Invalid property value");
    for (const std::string& name : v.items) c.Add(FindPicture(name));
  });
}

// Builds the table on the first call and shares it from then on. A new group of properties has to
// be added here to be found.
const Table& Properties() {
  static const Table table = [] {
    Table t;
    AddComponentProperties(t);
    AddControlGeometry(t);
    AddControlLook(t);
    AddControlEvents(t);
    AddFormProperties(t);
    AddPanelProperties(t);
    AddButtonProperties(t);
    return t;
  }();
  return table;
}

// Gives the constructors a common function pointer type, as the address of a constructor cannot be
// taken.
template <typename T>
TComponent* Make(TComponent* owner) {
  return new T(owner);
}

}  // namespace

// Applies the value at once, so properties take effect in the order of the calls. Set the
// component's name beforehand, because messages use it: a text given for Width of Panel1 raises
// "Error reading Panel1.Width: Invalid property value".
void SetLayoutProperty(TComponent& component, const std::string& name, const LayoutValue& value,
                       TForm& form) {
  const Property* property = Properties().Find(name, component);
  const std::string where = component.Name() + "." + name;
  if (property == nullptr) throw EReadError("Error reading " + where + ": Property does not exist");
  try {
    property->set(component, value, form);
  } catch (const EReadError& e) {
    throw EReadError("Error reading " + where + ": " + e.Message());
  }
}

// TForm is not in the map, so a form nested in a layout raises. A class added here needs a
// constructor that takes the owner, which Make calls.
TComponent* CreateLayoutComponent(const std::string& className, TComponent* owner) {
  static const std::map<std::string, TComponent* (*)(TComponent*)> classes{
      {"TPanel", &Make<TPanel>},
      {"TLabel", &Make<TLabel>},
      {"TRzPanel", &Make<TRzPanel>},
      {"TsuiImageButton", &Make<TsuiImageButton>},
      {"TImageList", &Make<TImageList>},
      {"TWebBrowser", &Make<TWebBrowser>}};
  auto found = classes.find(className);
  if (found == classes.end()) throw EReadError("Class " + className + " not found");
  return found->second(owner);
}

}  // namespace ui
