#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/asset.h"
#include "engine/base/handle.h"
#include "engine/base/vectors.h"

namespace cinder {

class Component;

// A node of the scene tree. Its parent owns it and it owns its components; everything else holds a Handle.
class Object final : public Tracked {
public:
    std::string name;

    // Relative to the parent. x is east, y up, z north. On the canvas, x and y are the pivot's offset from its anchor.
    Vec3 position{0};
    // Degrees, applied as roll (z), pitch (x), yaw (y). Yaw grows clockwise seen from above and 0 faces north; pitch
    // grows downwards; roll grows anticlockwise for one who looks along z, as on the canvas.
    Vec3 rotation{0};
    Vec3 scale{1};

    // On the canvas only. `anchors` is (left, bottom, right, top) as shares of the parent's rectangle, and `size` is
    // added to the span between them.
    Vec4 anchors{0.5f};
    Vec2 pivot{0.5f};
    Vec2 size{0};
    // Multiplies the opacity of everything at and below this object.
    float alpha = 1;

    // Templates and clips also set `active`, the object's own switch.
    void ListFields(FieldList& fieldList) {
        static constexpr std::string_view NAMES[] = {"name",  "position", "rotation", "scale", "anchors",
                                                     "pivot", "size",     "alpha",    "active"};
        fieldList.Add(NAMES, name, position, rotation, scale, anchors, pivot, size, alpha, _isActive);
    }

    // An empty object at the end of `parent`'s children, or of the running scene's.
    static Object& Create(std::string name, Object* parent = nullptr);
    Object();
    ~Object() override;

    // Its own switch. Hiding an object hides everything below it.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);
    // Alive, and active with all its ancestors. This is kept up to date as objects are switched, moved and
    // destroyed, so asking costs nothing however deep the object lies.
    bool IsShown() const { return _isShown; }

    // For good: what is here and below now is still drawn, but gets no more frame callbacks, routines or animation.
    void Freeze();
    bool IsFrozen() const { return _isFrozen; }
    bool IsRunning() const { return _isShown && !_isFrozen; }

    // Leaves the tree at once, with everything below it, and is freed at the end of the frame. A second call does
    // nothing.
    void Destroy();
    void DestroyChildren();
    // Moves it out of its scene, so that scene loads leave it alone.
    void KeepAcrossScenes();

    Object* Parent() const { return _parent; }
    // Back to front on the canvas. Destroying or moving a child changes this list, so loop over a copy to do that.
    const std::vector<Object*>& Children() const { return _children; }
    // Becomes the last child and keeps its relative position.
    void SetParent(Object& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsWithin(const Object& ancestor) const;
    // The nearest descendant of that name. In "Panel/Title" each step is again the nearest descendant.
    Object* Find(std::string_view path) const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 worldPosition);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            // Layout and hit testing ask this for every object each frame, and a failed cast climbs the whole class
            // tree. A final class can only be matched exactly, which is one comparison; any other is looked up.
            if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
                if (IsExactly<T>(*component)) return static_cast<T*>(component.get());
            } else if (IsKindOf<T>(*component)) {
                return dynamic_cast<T*>(component.get());
            }
        }
        return nullptr;
    }

    // On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    // On this object and all below it, shown or not, in tree order.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        for (const Object* object : Subtree()) {
            if (T* match = object->GetComponent<T>()) found.push_back(match);
        }
        return found;
    }

    template <class T>
    T& AddComponent() {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>()));
        AnnounceComponents();
        return component;
    }

    // This object and all below it, parents first.
    std::vector<Object*> Subtree() const;

private:
    // Component is incomplete here; as a template argument it is looked at only where GetComponent is used.
    template <class T, class C>
    static bool IsExactly(const C& component) {
        return typeid(component) == typeid(T);
    }

    // Whether a component of this one's class converts to T. That depends on the class alone, so dynamic_cast is asked
    // once a class. The answers are keyed by the class's type_info object: a class with two of them is asked twice.
    template <class T, class C>
    static bool IsKindOf(const C& component) {
        static std::unordered_map<const std::type_info*, bool> answers;
        const auto [answer, isNew] = answers.try_emplace(&typeid(component), false);
        if (isNew) answer->second = dynamic_cast<const T*>(&component) != nullptr;
        return answer->second;
    }

    friend class Channel;
    friend class TemplateBuilder;
    friend class TemplatePlans;
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    // Calls OnCreate of the components here and below that have not had it.
    void AnnounceComponents();
    void CollectSubtree(std::vector<Object*>& objects) const;
    void Detach();
    // After this object's switch, parent or life changed: brings its shown state and that of all below it up to
    // date, and tells the world which components now run.
    void RefreshShown();
    void PlaceComponents();

    Object* _parent = nullptr;
    std::vector<Object*> _children;  // owned
    std::vector<std::unique_ptr<Component>> _components;
    bool _isActive = true;
    bool _isShown = true;
    bool _isDying = false;
    bool _isFrozen = false;

    // The world matrix as last worked out, and what it was worked out from. Positions are read many times a frame
    // down deep models, while most parts keep still; so each level compares its own fields and its parent's version
    // rather than multiplying again. A version is never given twice, so no other parent can match.
    struct WorldCache {
        glm::mat4 matrix{1};
        uint64_t version = 0;  // 0: not worked out
        const Object* parent = nullptr;
        uint64_t parentVersion = 0;
        Vec3 position{0};
        Vec3 rotation{0};
        Vec3 scale{1};
    };
    const glm::mat4& CachedWorldMatrix() const;
    mutable WorldCache _world;
};

// Makes an instance of a template at the end of `parent`'s children, or of the running scene's. A broken template is
// a DataError that names file and line. docs/templates.md describes the format.
Object& Instantiate(const Prefab& prefab, Object* parent = nullptr);

// Reads and expands these templates now, and each template that their components name, so that the first copy made
// in play costs no more than the next. A scene calls it while it loads, for what it may show later. Gives the sounds
// that they name, for the audio system to read likewise.
std::vector<SoundClip> Prepare(std::span<const Prefab> prefabs);

[[noreturn]] void FailForMissingComponent(const Prefab& prefab, const std::type_info& type);

// The same, giving the component T of the instance's root.
template <class T>
T& Instantiate(const Prefab& prefab, Object* parent = nullptr) {
    T* component = Instantiate(prefab, parent).GetComponent<T>();
    if (!component) FailForMissingComponent(prefab, typeid(T));
    return *component;
}

}  // namespace cinder
