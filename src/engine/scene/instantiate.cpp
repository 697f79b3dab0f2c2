#include <algorithm>
#include <set>
#include <unordered_map>

#include "engine/base/content.h"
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
// within the instance (a link, a handler, a clip) is read anew each time: its codec asks for the instance, and the
// reading ahead, which had none to give, failed.
struct FieldPlan {
    struct Step {
        size_t field = 0;  // in the component's field list
        const Field::Type* type = nullptr;
        std::shared_ptr<const void> kept;  // null: the entry is read
    };
    size_t fieldCount = 0;
    std::vector<Step> steps;  // one for each entry of the component's map, in order

    // Each asset of that kind that the kept values name.
    template <class A>
    void CollectAssets(std::vector<A>& named) const {
        for (const Step& step : steps) {
            if (!step.kept) continue;
            if (step.type->id == typeid(A)) named.push_back(*static_cast<const A*>(step.kept.get()));
            if (step.type->id == typeid(std::vector<A>)) {
                std::ranges::copy(*static_cast<const std::vector<A>*>(step.kept.get()), back_inserter(named));
            }
        }
    }
};

FieldPlan PlanFields(const Node& source, ComponentFactory factory) {
    // A blank component to read into; it is never attached, so nothing of it runs.
    const std::unique_ptr<Component> blank = factory();
    const FieldList fields = Codec<Component>::FieldsOf(*blank);
    Reader reader(Reader::Source::Template);
    FieldPlan plan{fields.All().size(), {}};
    for (const Node::Entry& entry : source.AsMap()) {
        FieldPlan::Step& step = plan.steps.emplace_back();
        const Field* field = fields.FindAuthored(entry.key);
        if (!field || !field->type->keep) continue;
        step.field = static_cast<size_t>(field - fields.All().data());
        step.type = field->type;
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

// What holds for every instance of a template, learnt once and kept by the nodes of the expanded templates, which live
// as long as the content does.
class TemplatePlans {
public:
    static TemplatePlans& Current() {
        static TemplatePlans plans;
        if (plans._generation != Content::Generation()) plans = TemplatePlans(Content::Generation());
        return plans;
    }

    const Placement& PlacementOf(const Node& object) {
        auto known = _placements.find(&object);
        if (known == _placements.end()) {
            Object blank;
            ReadPlacement(blank, object);
            const Placement placement{object.Find("name") ? std::optional(blank.name) : std::nullopt,
                                      blank.position,
                                      blank.rotation,
                                      blank.scale,
                                      blank.anchors,
                                      blank.pivot,
                                      blank.size,
                                      blank.alpha,
                                      blank._isActive};
            known = _placements.emplace(&object, placement).first;
        }
        return known->second;
    }

    const FieldPlan& FieldsOf(const Node& component, ComponentFactory factory) {
        auto known = _fields.find(&component);
        if (known == _fields.end()) known = _fields.emplace(&component, PlanFields(component, factory)).first;
        return known->second;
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
    explicit TemplatePlans(int generation = 0) : _generation(generation) {}

    int _generation;
    std::unordered_map<const Node*, Placement> _placements;
    std::unordered_map<const Node*, FieldPlan> _fields;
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

    explicit TemplateBuilder(Object& root) : _root(root), _plans(TemplatePlans::Current()) {}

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
        const FieldList fields = Codec<Component>::FieldsOf(component);
        if (fields.All().size() != plan.fieldCount) return reader.ReadFields(source, fields);
        for (size_t i = 0; i < plan.steps.size(); ++i) {
            const FieldPlan::Step& step = plan.steps[i];
            if (step.kept) {
                const Field& field = fields.All()[step.field];
                field.type->assign(step.kept.get(), field.address);
            } else {
                reader.ReadField(source.AsMap()[i], fields);
            }
        }
    }

    Object& _root;
    TemplatePlans& _plans;
    std::vector<Unread> _unread;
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
