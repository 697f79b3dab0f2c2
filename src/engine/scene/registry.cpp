/*
 * Keeps a table from bare class names to the functions that make new components, so that a lookup
 * by name needs no knowledge of the class.
 */
#include "engine/scene/registry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/string_map.h"
#include "engine/scene/animator.h"

namespace cinder {
namespace {

StringMap<ComponentFactory>& Factories() {
    // Built at the first call, so even a registration made during static initialisation finds it
    // ready.
    static StringMap<ComponentFactory> factories{{"Animator", [] { return std::unique_ptr<Component>(new Animator); }}};
    return factories;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    // "cinder::Animator" becomes "Animator", so classes of the same name in two namespaces share
    // one key.
    return std::string(SplitViews(full.get(), "::").back());
}

void RegisterComponent(const std::type_info& type, ComponentFactory factory) {
    Factories()[TypeName(type)] = factory;
}

ComponentFactory FindComponentFactory(std::string_view typeName) {
    const auto found = Factories().find(typeName);
    return found == Factories().end() ? nullptr : found->second;
}

}  // namespace cinder
