/*
 * Keeps one class table per name in a process-wide registry and answers member lookups by climbing
 * a table's chain of base names. Each step up looks the base up by name, so a base is seen only
 * once it is registered.
 */
#include "framework/runtime/class_table.h"

#include <algorithm>
#include <cctype>

namespace fw {

namespace {
// With ignoreCase, "Width" and "width" match; names of different lengths never do.
bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
  if (!ignoreCase) return a == b;
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
}  // namespace

// Finds the base by name without registering it, so a root class or a base not yet registered ends
// the chain.
const ClassTable* ClassTable::Base() const {
  return base.empty() ? nullptr : Classes().Find(base);
}

bool ClassTable::IsA(std::string_view className) const {
  for (const ClassTable* c = this; c; c = c->Base()) {
    if (c->name == className) return true;
  }
  return false;
}

// The first match wins, so a property on the class hides a same-named one on a base.
const PropertyInfo* ClassTable::FindProperty(std::string_view propertyName, bool ignoreCase) const {
  for (const ClassTable* c = this; c; c = c->Base()) {
    for (const PropertyInfo& p : c->properties) {
      if (SameName(p.name, propertyName, ignoreCase)) return &p;
    }
  }
  return nullptr;
}

const MethodInfo* ClassTable::FindMethod(std::string_view methodName) const {
  for (const ClassTable* c = this; c; c = c->Base()) {
    for (const MethodInfo& m : c->methods) {
      if (m.name == methodName) return &m;
    }
  }
  return nullptr;
}

const WindowEventHandler* ClassTable::FindWindowEventHandler(std::string_view event) const {
  for (const ClassTable* c = this; c; c = c->Base()) {
    for (const WindowEventHandler& h : c->windowEventHandlers) {
      if (h.event == event) return &h;
    }
  }
  return nullptr;
}

// Tables are held through unique_ptr, so references already handed out stay valid as the vector
// grows.
const ClassTable& ClassRegistry::Get(std::string_view name, Describe describe) {
  if (const ClassTable* existing = Find(name)) return *existing;
  auto table = std::make_unique<ClassTable>(describe());
  tables_.push_back(std::move(table));
  order_.emplace_back(name);
  return *tables_.back();
}

const ClassTable* ClassRegistry::Find(std::string_view name) const {
  for (const auto& table : tables_) {
    if (table->name == name) return table.get();
  }
  return nullptr;
}

// Every reference from Get or Find dangles after this.
void ClassRegistry::Clear() {
  tables_.clear();
  order_.clear();
}

ClassRegistry& Classes() {
  static ClassRegistry registry;
  return registry;
}

}  // namespace fw
