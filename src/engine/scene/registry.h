#pragma once

#include "engine/scene/component.h"

namespace cinder {

using ComponentFactory = std::unique_ptr<Component> (*)();

// The class name, without namespaces.
std::string TypeName(const std::type_info& type);

void RegisterComponent(const std::type_info& type, ComponentFactory factory);
// Null for a name that nobody registered.
ComponentFactory FindComponentFactory(std::string_view typeName);

// Lets templates use these components under their class names. Registering one twice does no harm.
template <class... T>
void RegisterComponents() {
    (RegisterComponent(typeid(T), [] { return std::unique_ptr<Component>(new T); }), ...);
}

}  // namespace cinder
