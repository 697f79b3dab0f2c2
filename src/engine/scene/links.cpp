/*
 * Turns the names written in a template into objects and handlers. A codec gets its TemplateReader
 * through From, and the searches then walk outward from the object being read to the root of the
 * instance. A name that leads nowhere fails at its node.
 */
#include "engine/scene/links.h"

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace cinder {
namespace {

Action HandlerOn(const Object& object, std::string_view method) {
    for (const auto& component : object.Components()) {
        if (Action handler = component->FindHandler(method)) return handler;
    }
    return {};
}

}  // namespace

TemplateReader& TemplateReader::From(Reader& reader, const Node& node) {
    auto* templateReader = dynamic_cast<TemplateReader*>(&reader);
    if (!templateReader) node.Fail("only a template can link to an object");
    return *templateReader;
}

Object& TemplateReader::FindObject(std::string_view path, const Node& where) const {
    if (path == ".") return _object;
    // The walk ends at the root's parent, not at the root, so the root is searched too.
    // Descendants come before the scope's own name: a child named like its parent wins.
    for (Object* scope = &_object; scope != _instanceRoot.Parent(); scope = scope->Parent()) {
        if (Object* found = scope->Find(path)) return *found;
        if (scope->name == path) return *scope;
    }
    where.Fail(fmt::format("there is no object '{}'", path));
}

Action TemplateReader::FindHandler(std::string_view handler, const Node& where) const {
    // The last dot splits, so "..Close" means Close on "." itself, with no fallback to its
    // ancestors.
    if (const size_t dot = handler.rfind('.'); dot != std::string_view::npos) {
        const Object& object = FindObject(handler.substr(0, dot), where);
        if (Action found = HandlerOn(object, handler.substr(dot + 1))) return found;
    } else {
        for (const Object* object = &_object; object != _instanceRoot.Parent(); object = object->Parent()) {
            if (Action found = HandlerOn(*object, handler)) return found;
        }
    }
    where.Fail(fmt::format("there is no handler '{}'", handler));
}

void FailForMissingComponent(const Node& link, const std::type_info& type) {
    link.Fail(fmt::format("'{}' has no {}", link.AsText(), TypeName(type)));
}

void Codec<Action>::Read(const Node& node, Action& action, Reader& reader) {
    action = node.IsNull() ? Action() : TemplateReader::From(reader, node).FindHandler(node.AsText(), node);
}

}  // namespace cinder
