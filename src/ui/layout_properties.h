// The properties a layout may set, by class and name.
#pragma once

#include <string>

#include "ui/component.h"
#include "ui/layout_value.h"

namespace ui {

class TForm;

// Sets property name of component to value; handlers are looked up in form.
// Raises EReadError for an unknown property or a value it cannot take.
void SetLayoutProperty(TComponent& component, const std::string& name, const LayoutValue& value,
                       TForm& form);

// A new component of the named class, owned by owner; EReadError when the
// class is unknown.
TComponent* CreateLayoutComponent(const std::string& className, TComponent* owner);

}  // namespace ui
