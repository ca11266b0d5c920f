/*
 * Implements ownership as a list of raw pointers: construction adds a component to its owner,
 * destruction removes it.
 */
#include "ui/component.h"

#include <algorithm>

namespace ui {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_ != nullptr) owner_->Insert(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_ != nullptr) owner_->Remove(this);
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    // Cleared first, so the destructor does not search this list for an entry already popped.
    last->owner_ = nullptr;
    delete last;
  }
}

void TComponent::Remove(TComponent* component) {
  auto found = std::find(components_.rbegin(), components_.rend(), component);
  // next().base() turns the reverse iterator into a forward one at the same element.
  if (found != components_.rend()) components_.erase(std::next(found).base());
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* component : components_) {
    if (component->Name() == name) return component;
  }
  return nullptr;
}

}  // namespace ui
