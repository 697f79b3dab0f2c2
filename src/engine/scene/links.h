#pragma once

#include "engine/base/action.h"
#include "engine/base/handle.h"
#include "engine/scene/object.h"

namespace cinder {

// What the codecs of a component's fields get as their Reader while a template is instantiated.
class TemplateReader final : public Reader {
public:
    TemplateReader(Object& object, Object& instanceRoot)
        : Reader(Source::Template), _object(object), _instanceRoot(instanceRoot) {}

    // Fails unless `reader` is one.
    static TemplateReader& From(Reader& reader, const Node& node);

    // The object whose component is being read.
    Object& GetObject() const { return _object; }
    // "." is that object. A name is looked for below it, then below each ancestor in turn, within the instance.
    Object& FindObject(std::string_view path, const Node& where) const;
    // "Method" is looked for on that object and then its ancestors; "Name.Method" on the object of that name.
    Action FindHandler(std::string_view handler, const Node& where) const;

private:
    Object& _object;
    Object& _instanceRoot;
};

[[noreturn]] void FailForMissingComponent(const Node& link, const std::type_info& type);

// A Handle field is written as the name of the object that is, or has, its target.
template <class T>
struct Codec<Handle<T>> {
    static void Read(const Node& node, Handle<T>& handle, Reader& reader) {
        handle = nullptr;
        if (node.IsNull()) return;
        Object& object = TemplateReader::From(reader, node).FindObject(node.AsText(), node);
        if constexpr (std::is_same_v<T, Object>) {
            handle = &object;
        } else {
            handle = object.GetComponent<T>();
            if (!handle) FailForMissingComponent(node, typeid(T));
        }
    }
};

// An Action field is written as the name of a handler (CINDER_HANDLERS).
template <>
struct Codec<Action> {
    static void Read(const Node& node, Action& action, Reader& reader);
};

}  // namespace cinder
