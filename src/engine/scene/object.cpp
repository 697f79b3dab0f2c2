/*
 * Keeps the tree of objects: who owns whom, which are shown and where they lie in the world. A
 * parent owns its children through plain pointers. Whether an object is shown is stored on each
 * one and pushed down when a switch, a new parent or destruction changes it, while world matrices
 * are checked on request against the parent's. Components are attached first and announced later;
 * destruction runs their callbacks before it marks the branch destroyed and hands it to the world.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace cinder {

Object::Object() = default;

Object::~Object() {
    for (Object* child : _children) delete child;
}

Object& Object::Create(std::string name, Object* parent) {
    Object& home = parent ? *parent : World::Current().SceneRoot();
    Object& object = *home._children.emplace_back(new Object);
    object.name = std::move(name);
    object._parent = &home;
    object._isShown = home._isShown;
    // A child of a destroyed parent is born destroyed, so the caller still gets a valid reference
    // and the parent still owns it.
    if (!home.IsAlive()) object.MarkDestroyed();
    return object;
}

void Object::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive) RefreshShown();
}

void Object::RefreshShown() {
    // Reads the parent's stored state, so a parent must be updated before its children. A child
    // keeps its own switch under a hidden parent and reappears with it.
    const bool isShown = IsAlive() && _isActive && (!_parent || _parent->_isShown);
    // Below an object whose state stays, every state stays too.
    if (std::exchange(_isShown, isShown) == isShown) return;
    if (!_isFrozen) PlaceComponents();
    for (Object* child : _children) child->RefreshShown();
}

void Object::PlaceComponents() {
    for (const auto& component : _components) World::Current().Place(*component);
}

void Object::Freeze() {
    for (Object* object : Subtree()) {
        // Once frozen, an object's components are no longer placed when it is shown or hidden, so
        // a shown one has them placed here.
        if (!std::exchange(object->_isFrozen, true) && object->_isShown) object->PlaceComponents();
    }
}

void Object::Destroy() {
    if (_isDying || !IsAlive()) return;

    const std::vector<Object*> doomed = Subtree();
    // The whole branch is marked before the first callback, so a callback that destroys or moves
    // one of these objects does nothing.
    for (Object* object : doomed) object->_isDying = true;
    for (Object* object : doomed) {
        for (const auto& component : object->_components) {
            // Clearing the flag pairs each OnDestroy with an announced component: one that was
            // never announced gets none, and none gets two.
            if (std::exchange(component->_isCreated, false)) component->OnDestroy();
        }
    }

    // Asked anew, since a callback may have added or removed children.
    for (Object* object : Subtree()) {
        object->MarkDestroyed();
        for (const auto& component : object->_components) component->MarkDestroyed();
    }
    RefreshShown();
    Detach();
    // The world now owns the branch; Detach had to come first, or the old parent would delete it
    // as well.
    World::Current().Bury(std::unique_ptr<Object>(this));
}

void Object::DestroyChildren() {
    for (Object* child : std::vector(_children)) child->Destroy();
}

void Object::KeepAcrossScenes() {
    SetParent(World::Current().KeptRoot());
}

void Object::SetParent(Object& parent) {
    // IsWithin also holds for the object itself, so this refuses every move that would close a
    // loop in the tree.
    if (_isDying || !IsAlive() || parent.IsWithin(*this)) return;
    if (!parent.IsAlive()) return Destroy();
    Detach();
    parent._children.push_back(this);
    _parent = &parent;
    RefreshShown();
}

void Object::Detach() {
    if (_parent) std::erase(_parent->_children, this);
    _parent = nullptr;
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    std::vector<Object*>& siblings = _parent->_children;
    // Taken out first, so the index counts among the others: in A, B, C, moving A to 1 gives B, A,
    // C.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // Templates look up every link this way, so the queue keeps its storage from one search to the next. A search
    // is done with it before the next step of the path begins.
    static std::vector<Object*> queue;
    queue.assign(_children.begin(), _children.end());
    for (size_t i = 0; i < queue.size(); ++i) {
        Object* candidate = queue[i];
        if (candidate->name == step) {
            // The search is breadth first and commits to the first match: for "a/b" only the
            // nearest "a" is searched, even if a later one holds a "b".
            return slash == std::string_view::npos ? candidate : candidate->Find(path.substr(slash + 1));
        }
        queue.insert(queue.end(), candidate->_children.begin(), candidate->_children.end());
    }
    return nullptr;
}

glm::mat4 Object::LocalMatrix() const {
    const Vec3 angles = glm::radians(rotation);
    glm::mat4 matrix = rotation == Vec3(0) ? glm::mat4(1) : glm::eulerAngleYXZ(angles.y, angles.x, angles.z);
    // Scaling the columns applies scale before rotation; the position, set last, is affected by
    // neither.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

glm::mat4 Object::WorldMatrix() const {
    return CachedWorldMatrix();
}

const glm::mat4& Object::CachedWorldMatrix() const {
    static uint64_t lastVersion = 0;
    const glm::mat4* above = _parent ? &_parent->CachedWorldMatrix() : nullptr;
    const uint64_t aboveVersion = _parent ? _parent->_world.version : 0;
    WorldCache& cache = _world;
    // Position, rotation and scale are written directly, so changes are found by comparing with
    // the copies. Versions start at 1 and are never reused: if the parent goes from 7 to 12, a
    // child that stored 7 recomputes and takes 13, which in turn outdates its own children.
    if (cache.version == 0 || cache.parent != _parent || cache.parentVersion != aboveVersion ||
        cache.position != position || cache.rotation != rotation || cache.scale != scale) {
        cache = {above ? *above * LocalMatrix() : LocalMatrix(),
                 ++lastVersion,
                 _parent,
                 aboveVersion,
                 position,
                 rotation,
                 scale};
    }
    return cache.matrix;
}

Vec3 Object::WorldPosition() const {
    return WorldMatrix()[3];
}

void Object::SetWorldPosition(Vec3 worldPosition) {
    position = _parent ? Vec3(glm::inverse(_parent->WorldMatrix()) * Vec4(worldPosition, 1)) : worldPosition;
}

std::vector<Object*> Object::Subtree() const {
    std::vector<Object*> objects;
    CollectSubtree(objects);
    return objects;
}

void Object::CollectSubtree(std::vector<Object*>& objects) const {
    objects.push_back(const_cast<Object*>(this));
    for (const Object* child : _children) child->CollectSubtree(objects);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    // OnCreate is not called here but in AnnounceComponents, which leaves time to fill the fields
    // first.
    component->_object = this;
    if (!IsAlive()) component->MarkDestroyed();
    return *_components.emplace_back(std::move(component));
}

void Object::AnnounceComponents() {
    for (Object* object : Subtree()) {
        // By index: a component may add another.
        for (size_t i = 0; i < object->_components.size(); ++i) {
            Component& component = *object->_components[i];
            // The flag is set before OnCreate, so a nested announcement skips this component. One
            // that an earlier callback destroyed is passed over.
            if (!component.IsAlive() || std::exchange(component._isCreated, true)) continue;
            World::Current().Enlist(component);
            component.OnCreate();
        }
    }
}

}  // namespace cinder
