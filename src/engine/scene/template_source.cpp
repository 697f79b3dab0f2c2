/*
 * Turns a template's YAML into one self-contained tree. ExpandFile copies a cached file, fills in
 * its parameters and hands it to Expand, which calls ExpandFile again for an object that uses
 * another template. The layers are put together with Merge, the more specific one last, so that
 * its values win. All changes are made to copies, because the nodes from CachedYaml are shared
 * with later expansions and must stay as they were read.
 */
#include "engine/scene/template_source.h"

#include <algorithm>

#include "engine/base/content_cache.h"
#include "engine/base/yaml.h"

namespace cinder {
namespace {

// A chain that never ends is caught by its depth and becomes an error instead of a stack overflow.
// Templates and styles are counted apart.
constexpr int MAX_NESTING = 32;

const Node& CachedYaml(const std::string& path) {
    static ContentCache<Node> files;
    return files.Get(path, [&] { return LoadYaml(path); });
}

std::optional<Node> Take(Node& map, std::string_view key) {
    Node::Map& entries = map.AsMap();
    const auto found = std::ranges::find(entries, key, &Node::Entry::key);
    if (found == entries.end()) return std::nullopt;
    Node value = std::move(found->value);
    entries.erase(found);
    return value;
}

// Maps merge key by key and children are appended; any other value replaces what was there.
void Merge(Node& base, Node over) {
    for (auto& [key, value] : over.AsMap()) {
        Node* existing = base.Find(key);
        if (!existing) {
            base.AsMap().push_back({key, std::move(value)});
        } else if (key == "children") {
            std::ranges::move(value.AsList(), std::back_inserter(existing->AsList()));
        } else if (existing->IsMap() && value.IsMap()) {
            Merge(*existing, std::move(value));
        } else {
            *existing = std::move(value);
        }
    }
}

// Replaces each scalar "$name" by that parameter's value.
void Substitute(Node& node, const Node& parameters) {
    if (node.IsList()) {
        for (Node& item : node.AsList()) Substitute(item, parameters);
    } else if (node.IsMap()) {
        for (Node::Entry& entry : node.AsMap()) Substitute(entry.value, parameters);
    } else if (node.IsText() && node.AsText().starts_with('$')) {
        const Node* value = parameters.Find(std::string_view(node.AsText()).substr(1));
        if (!value) node.Fail(fmt::format("there is no parameter '{}'", node.AsText()));
        // The whole value is copied in, be it text, list or map, and is not searched for further
        // names.
        node = *value;
    }
}

void ApplyStyle(Node& component, int nesting) {
    const std::optional<Node> name = component.IsMap() ? Take(component, "style") : std::nullopt;
    if (!name) return;
    const Node* style = CachedYaml("styles.yaml").Find(name->AsText());
    if (!style) name->Fail(fmt::format("there is no style '{}'", name->AsText()));
    if (nesting > MAX_NESTING) name->Fail("this style uses itself");

    Node styled = *style;
    ApplyStyle(styled, nesting + 1);
    // The component's own fields go over the style's, which by now include those of the style it
    // builds on.
    Merge(styled, std::move(component));
    component = std::move(styled);
}

// The same search as Object::Find, on data.
Node* FindPart(Node& object, std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<Node*> queue{&object};
    for (size_t i = 0; i < queue.size(); ++i) {
        const Node* name = queue[i]->Find("name");
        // Index 0 is the starting object, which never matches itself. For "Panel/Title" the first
        // Panel met, level by level, is final: without a Title below it the answer is null, even
        // if another Panel has one.
        if (i > 0 && name && name->AsText() == path.substr(0, slash)) {
            return slash == std::string_view::npos ? queue[i] : FindPart(*queue[i], path.substr(slash + 1));
        }
        if (Node* children = queue[i]->Find("children")) {
            for (Node& child : children->AsList()) queue.push_back(&child);
        }
    }
    return nullptr;
}

Node Expand(Node object, int nesting);

Node ExpandFile(const Node& name, std::optional<Node> arguments, int nesting) {
    if (!Prefab(name.AsText()).Exists()) name.Fail(fmt::format("there is no template '{}'", name.AsText()));
    if (nesting > MAX_NESTING) name.Fail("this template uses itself");

    Node object = CachedYaml(fmt::format("templates/{}.yaml", name.AsText()));
    Take(object, "define");
    Node parameters = Take(object, "params").value_or(Node(Node::Map{}));
    if (arguments) {
        for (auto& [key, value] : arguments->AsMap()) {
            Node* parameter = parameters.Find(key);
            // An argument may only replace a declared parameter, so a misspelt name fails here
            // instead of being ignored.
            if (!parameter) value.Fail(fmt::format("'{}' has no parameter '{}'", name.AsText(), key));
            *parameter = std::move(value);
        }
    }
    // This comes before Expand so that a parameter can also stand in "use" or "style", and so that
    // arguments passed on to a nested template are already resolved by this file's parameters.
    Substitute(object, parameters);
    return Expand(std::move(object), nesting + 1);
}

Node Expand(Node object, int nesting) {
    // These are taken out first, or the final merge would leave them in the result like ordinary
    // fields.
    const std::optional<Node> use = Take(object, "use");
    std::optional<Node> arguments = use ? Take(object, "with") : std::nullopt;
    std::optional<Node> parts = use ? Take(object, "parts") : std::nullopt;

    for (auto& [key, value] : object.AsMap()) {
        // Resolved before the merge below, so a style named here also overrides the used
        // template's fields.
        if (IsComponentKey(key)) ApplyStyle(value, 0);
        if (key != "children") continue;
        for (Node& child : value.AsList()) child = Expand(std::move(child), nesting);
    }
    if (!use) return object;

    Node base = ExpandFile(*use, std::move(arguments), nesting);
    if (parts) {
        for (auto& [path, changes] : parts->AsMap()) {
            // The object's own children are not appended yet, so a path cannot name one of them.
            Node* part = FindPart(base, path);
            if (!part) changes.Fail(fmt::format("'{}' has no part '{}'", use->AsText(), path));
            Merge(*part, Expand(std::move(changes), nesting));
        }
    }
    // Merged last, to win over the template and its parts: with alpha 1 in the template and 0.5
    // here, 0.5 stays.
    Merge(base, std::move(object));
    return base;
}

}  // namespace

const Node& ExpandedTemplate(const Prefab& prefab) {
    static ContentCache<Node> templates;
    // There are no arguments at the top, so each parameter keeps its default.
    return templates.Get(prefab.Name(), [&] { return ExpandFile(Node(prefab.Name()), std::nullopt, 0); });
}

}  // namespace cinder
