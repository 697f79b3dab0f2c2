#include <algorithm>
#include <set>

#include "engine/scene/registry.h"
#include "engine/scene/template_source.h"

namespace cinder {
namespace {

struct Anchoring {
    std::string_view name;
    Vec4 anchors;
    Vec2 pivot;
};

// Each pins an object to that place of its parent, or stretches it along that edge.
const Anchoring ANCHORINGS[] = {
    {"center", {0.5, 0.5, 0.5, 0.5}, {0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}, {0.5, 1}},
    {"bottom", {0.5, 0, 0.5, 0}, {0.5, 0}},       {"left", {0, 0.5, 0, 0.5}, {0, 0.5}},
    {"right", {1, 0.5, 1, 0.5}, {1, 0.5}},        {"top-left", {0, 1, 0, 1}, {0, 1}},
    {"top-right", {1, 1, 1, 1}, {1, 1}},          {"bottom-left", {0, 0, 0, 0}, {0, 0}},
    {"bottom-right", {1, 0, 1, 0}, {1, 0}},       {"fill", {0, 0, 1, 1}, {0.5, 0.5}},
    {"top-edge", {0, 1, 1, 1}, {0.5, 1}},         {"bottom-edge", {0, 0, 1, 0}, {0.5, 0}},
    {"left-edge", {0, 0, 0, 1}, {0, 0.5}},        {"right-edge", {1, 0, 1, 1}, {1, 0.5}},
    {"middle-row", {0, 0.5, 1, 0.5}, {0.5, 0.5}},
};

void ApplyAnchoring(Object& object, const Node& name) {
    for (const Anchoring& anchoring : ANCHORINGS) {
        if (anchoring.name != name.AsText()) continue;
        object.anchors = anchoring.anchors;
        object.pivot = anchoring.pivot;
        return;
    }
    name.Fail(fmt::format("'{}' is no anchor", name.AsText()));
}

// The templates that a component of `object` or below names in a field, for instance a card's line of text.
void CollectNamedTemplates(const Node& object, std::vector<Prefab>& named) {
    for (const auto& [key, value] : object.AsMap()) {
        if (key == "children") {
            for (const Node& child : value.AsList()) CollectNamedTemplates(child, named);
        }
        const ComponentFactory factory = IsComponentKey(key) && value.IsMap() ? FindComponentFactory(key) : nullptr;
        if (!factory) continue;
        // A blank component reads the fields alone; it is never attached, so nothing of it runs.
        const std::unique_ptr<Component> blank = factory();
        const FieldList fields = Codec<Component>::FieldsOf(*blank);
        Reader reader(Reader::Source::Template);
        for (const Node::Entry& entry : value.AsMap()) {
            const Field* field = fields.FindAuthored(entry.key);
            if (!field || (!field->As<Prefab>() && !field->As<std::vector<Prefab>>())) continue;
            field->type->read(entry.value, field->address, reader);
            if (const Prefab* prefab = field->As<Prefab>(); prefab && *prefab) named.push_back(*prefab);
            if (const auto* prefabs = field->As<std::vector<Prefab>>()) std::ranges::copy(*prefabs, back_inserter(named));
        }
    }
}

// Moves each edge inwards: left, bottom, right, top.
void ApplyMargin(Object& object, Vec4 margin) {
    const Vec2 low(margin.x, margin.y);
    const Vec2 high(margin.z, margin.w);
    object.size -= low + high;
    object.position += Vec3(low * (1.0f - object.pivot) - high * object.pivot, 0);
}

}  // namespace

// Builds the whole tree first and reads the components' fields afterwards, so that a link may point anywhere in it.
class TemplateBuilder {
public:
    static Object& Build(const Prefab& prefab, Object* parent) {
        const Node& source = ExpandedTemplate(prefab);
        TemplateBuilder builder(Object::Create(prefab.Name(), parent));
        try {
            builder.BuildObject(builder._root, source);
            builder.ReadComponents();
            builder._root.AnnounceComponents();
        } catch (const DataError&) {
            builder._root.Destroy();
            throw;
        }
        return builder._root;
    }

private:
    struct Unread {
        Component* component;
        const Node* source;
    };

    explicit TemplateBuilder(Object& root) : _root(root) {}

    void BuildObject(Object& object, const Node& source) {
        ReadPlacement(object, source);
        for (const auto& [key, value] : source.AsMap()) {
            if (!IsComponentKey(key)) continue;
            const ComponentFactory factory = FindComponentFactory(key);
            if (!factory) value.Fail(fmt::format("there is no component '{}'", key));
            _unread.push_back({&object.Attach(factory()), &value});
        }
        if (const Node* children = source.Find("children")) {
            for (const Node& child : children->AsList()) BuildObject(Object::Create("", &object), child);
        }
    }

    static void ReadPlacement(Object& object, const Node& source) {
        Reader reader(Reader::Source::Template);
        const FieldList fields = Codec<Object>::FieldsOf(object);
        Vec4 margin(0);
        if (const Node* anchor = source.Find("anchor")) ApplyAnchoring(object, *anchor);
        for (const Node::Entry& entry : source.AsMap()) {
            const auto& [key, value] = entry;
            if (key == "position" && value.IsList() && value.AsList().size() == 2) {
                ReadVector(value, &object.position.x, 2, reader);
            } else if (key == "margin") {
                Codec<Vec4>::Read(value, margin, reader);
            } else if (key != "anchor" && key != "children" && !IsComponentKey(key)) {
                reader.ReadField(entry, fields);
            }
        }
        ApplyMargin(object, margin);
        // The switch was read in place. Its children are yet to come, and take their state from it.
        object.RefreshShown();
    }

    void ReadComponents() {
        for (const auto& [component, source] : _unread) {
            TemplateReader reader(component->GetObject(), _root);
            Codec<Component>::Read(*source, *component, reader);
        }
    }

    Object& _root;
    std::vector<Unread> _unread;
};

Object& Instantiate(const Prefab& prefab, Object* parent) {
    return TemplateBuilder::Build(prefab, parent);
}

void Prepare(std::span<const Prefab> prefabs) {
    std::vector<Prefab> queue(prefabs.begin(), prefabs.end());
    std::set<std::string, std::less<>> seen;
    for (size_t i = 0; i < queue.size(); ++i) {
        if (!queue[i] || !seen.insert(queue[i].Name()).second) continue;
        try {
            CollectNamedTemplates(ExpandedTemplate(queue[i]), queue);
        } catch (const DataError&) {
            // The copy that is asked for later reports it, where the game already deals with a broken template.
        }
    }
}

void FailForMissingComponent(const Prefab& prefab, const std::type_info& type) {
    ExpandedTemplate(prefab).Fail(fmt::format("the root of '{}' has no {}", prefab.Name(), TypeName(type)));
}

}  // namespace cinder
