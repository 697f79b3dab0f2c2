#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>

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

// Moves each edge inwards: left, bottom, right, top.
void ApplyMargin(Object& object, Vec4 margin) {
    const Vec2 low(margin.x, margin.y);
    const Vec2 high(margin.z, margin.w);
    object.size -= low + high;
    object.position += Vec3(low * (1.0f - object.pivot) - high * object.pivot, 0);
}

// An object's own fields, and where it lies in its parent.
void ReadPlacement(Object& object, const Node& source) {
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
}

// How the fields of one component of a template are filled. A value that does not depend on the instance, such as a
// number, a colour, a text or a model, is read once and then copied, which is many times cheaper. What names something
// within the instance (a link, a handler, a clip) is read anew each time: its type says so (NAMES_INSTANCE), or, for
// a type that holds such a value deeper down, its codec asked for the instance and the reading ahead failed.
struct FieldPlan {
    struct Step {
        Field field;                       // as the blank has it; no type: the key names no field
        std::ptrdiff_t offset = 0;         // of the field from the component's start
        std::shared_ptr<const void> kept;  // null: the entry is read
    };
    // Whether each field lies within the component, at the same place in every one. Only then are the offsets used;
    // otherwise the component is read as a whole.
    bool isWithin = false;
    std::vector<Step> steps;  // one for each entry of the component's map, in order

    // Each asset of that kind that the kept values name.
    template <class A>
    void CollectAssets(std::vector<A>& named) const {
        for (const Step& step : steps) {
            if (!step.kept) continue;
            if (step.field.As<A>()) named.push_back(*static_cast<const A*>(step.kept.get()));
            if (step.field.As<std::vector<A>>()) {
                std::ranges::copy(*static_cast<const std::vector<A>*>(step.kept.get()), back_inserter(named));
            }
        }
    }
};

std::ptrdiff_t OffsetIn(const Component& component, const Field& field) {
    return static_cast<const std::byte*>(field.address) - reinterpret_cast<const std::byte*>(&component);
}

FieldPlan PlanFields(const Node& source, ComponentFactory factory) {
    // Blank components to read into; they are never attached, so nothing of them runs. Where a field of the two lies
    // apart, it is not a member of the component.
    const std::unique_ptr<Component> blank = factory();
    const std::unique_ptr<Component> twin = factory();
    const FieldList fields = Codec<Component>::FieldsOf(*blank);
    const FieldList twinFields = Codec<Component>::FieldsOf(*twin);
    FieldPlan plan;
    plan.isWithin = std::ranges::equal(
        fields.All(), twinFields.All(), {}, [&](const Field& field) { return OffsetIn(*blank, field); },
        [&](const Field& field) { return OffsetIn(*twin, field); });

    Reader reader(Reader::Source::Template);
    for (const Node::Entry& entry : source.AsMap()) {
        FieldPlan::Step& step = plan.steps.emplace_back();
        const Field* field = fields.FindAuthored(entry.key);
        if (!field) continue;
        step.field = *field;
        step.offset = OffsetIn(*blank, *field);
        if (!field->type->keep) continue;
        try {
            field->type->read(entry.value, field->address, reader);
            step.kept = field->type->keep(field->address);
        } catch (const DataError&) {
            // Read in each instance, which reports it if it is a mistake.
        }
    }
    return plan;
}

// What an object of a template is once its own fields are read.
struct Placement {
    std::optional<std::string> name;  // none: it keeps the one it was made with
    Vec3 position;
    Vec3 rotation;
    Vec3 scale;
    Vec4 anchors;
    Vec2 pivot;
    Vec2 size;
    float alpha;
    bool isActive;
};

}  // namespace

// What holds for every instance of a template, learnt once and kept by the nodes of the expanded template.
class TemplatePlans {
public:
    static TemplatePlans& Current() {
        static TemplatePlans plans;
        return plans;
    }

    const Placement& PlacementOf(const Node& object) {
        return _placements.Get(object, [&] {
            Object blank;
            ReadPlacement(blank, object);
            return Placement{object.Find("name") ? std::optional(blank.name) : std::nullopt,
                             blank.position,
                             blank.rotation,
                             blank.scale,
                             blank.anchors,
                             blank.pivot,
                             blank.size,
                             blank.alpha,
                             blank._isActive};
        });
    }

    const FieldPlan& FieldsOf(const Node& component, ComponentFactory factory) {
        return _fields.Get(component, [&] { return PlanFields(component, factory); });
    }

    // Learns all of the template below `object`, and gives the templates and sounds that its components name.
    void Learn(const Node& object, std::vector<Prefab>& templates, std::vector<SoundClip>& sounds) {
        PlacementOf(object);
        for (const auto& [key, value] : object.AsMap()) {
            if (key == "children") {
                for (const Node& child : value.AsList()) Learn(child, templates, sounds);
            }
            const ComponentFactory factory = IsComponentKey(key) && value.IsMap() ? FindComponentFactory(key) : nullptr;
            if (!factory) continue;
            const FieldPlan& plan = FieldsOf(value, factory);
            plan.CollectAssets(templates);
            plan.CollectAssets(sounds);
        }
    }

private:
    TemplateMemo<Placement> _placements;
    TemplateMemo<FieldPlan> _fields;
};

// Builds the whole tree first and reads the components' fields afterwards, so that a link may point anywhere in it.
class TemplateBuilder {
public:
    static Object& Build(const Prefab& prefab, Object* parent) {
        const Node& source = ExpandedTemplate(prefab);
        TemplateBuilder builder(Object::Create(prefab.Name(), parent));
        try {
            builder.BuildObject(builder._root, source);
            builder.ReadComponents();
            // Before the callbacks, which may make instances of their own.
            spareUnread = std::move(builder._unread);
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
        ComponentFactory factory;
    };

    // The list of components to read is taken from the last build, whose storage it keeps: a card has dozens, and
    // growing a fresh list to that size each time is a good part of what making one costs.
    explicit TemplateBuilder(Object& root)
        : _root(root), _plans(TemplatePlans::Current()), _unread(std::exchange(spareUnread, {})) {
        _unread.clear();
    }

    void BuildObject(Object& object, const Node& source) {
        Place(object, _plans.PlacementOf(source));
        for (const auto& [key, value] : source.AsMap()) {
            if (!IsComponentKey(key)) continue;
            const ComponentFactory factory = FindComponentFactory(key);
            if (!factory) value.Fail(fmt::format("there is no component '{}'", key));
            _unread.push_back({&object.Attach(factory()), &value, factory});
        }
        if (const Node* children = source.Find("children")) {
            for (const Node& child : children->AsList()) BuildObject(Object::Create("", &object), child);
        }
    }

    static void Place(Object& object, const Placement& placement) {
        if (placement.name) object.name = *placement.name;
        object.position = placement.position;
        object.rotation = placement.rotation;
        object.scale = placement.scale;
        object.anchors = placement.anchors;
        object.pivot = placement.pivot;
        object.size = placement.size;
        object.alpha = placement.alpha;
        object._isActive = placement.isActive;
        // The switch was set in place. Its children are yet to come, and take their state from it.
        object.RefreshShown();
    }

    void ReadComponents() {
        for (const auto& [component, source, factory] : _unread) {
            TemplateReader reader(component->GetObject(), _root);
            if (source->IsMap()) {
                ReadFields(*source, *component, _plans.FieldsOf(*source, factory), reader);
            } else {
                Codec<Component>::Read(*source, *component, reader);
            }
        }
    }

    static void ReadFields(const Node& source, Component& component, const FieldPlan& plan, Reader& reader) {
        if (!plan.isWithin) return Codec<Component>::Read(source, component, reader);
        std::byte* const start = reinterpret_cast<std::byte*>(&component);
        for (size_t i = 0; i < plan.steps.size(); ++i) {
            const FieldPlan::Step& step = plan.steps[i];
            const Node::Entry& entry = source.AsMap()[i];
            if (!step.field.type) {
                reader.ReadField(entry, Codec<Component>::FieldsOf(component));
                continue;
            }
            Field field = step.field;
            field.address = start + step.offset;
            if (step.kept) {
                field.type->assign(step.kept.get(), field.address);
            } else {
                reader.ReadField(entry, field);
            }
        }
    }

    Object& _root;
    TemplatePlans& _plans;
    std::vector<Unread> _unread;
    static inline std::vector<Unread> spareUnread;
};

Object& Instantiate(const Prefab& prefab, Object* parent) {
    return TemplateBuilder::Build(prefab, parent);
}

std::vector<SoundClip> Prepare(std::span<const Prefab> prefabs) {
    std::vector<Prefab> queue(prefabs.begin(), prefabs.end());
    std::vector<SoundClip> sounds;
    std::set<std::string, std::less<>> seen;
    for (size_t i = 0; i < queue.size(); ++i) {
        if (!queue[i] || !seen.insert(queue[i].Name()).second) continue;
        try {
            TemplatePlans::Current().Learn(ExpandedTemplate(queue[i]), queue, sounds);
        } catch (const DataError&) {
            // The copy that is asked for later reports it, where the game already deals with a broken template.
        }
    }
    std::erase(sounds, SoundClip());
    return sounds;
}

void FailForMissingComponent(const Prefab& prefab, const std::type_info& type) {
    ExpandedTemplate(prefab).Fail(fmt::format("the root of '{}' has no {}", prefab.Name(), TypeName(type)));
}

}  // namespace cinder
