#pragma once

#include "engine/base/action.h"
#include "engine/base/asset.h"
#include "engine/base/handle.h"
#include "engine/scene/links.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

// Lists the methods, without arguments, that templates may name: in an Action field or as a clip's event.
#define CINDER_HANDLERS(...)                                              \
    ::cinder::Action FindHandler(std::string_view handlerName) override { \
        CINDER_EXPAND(CINDER_MATCH_HANDLERS(__VA_ARGS__))                 \
        return {};                                                        \
    }                                                                     \
    static_assert(true)

#define CINDER_MATCH_HANDLERS(first, ...)                                                     \
    if (handlerName == #first) return ::cinder::Bind(this, [](auto& self) { self.first(); }); \
    __VA_OPT__(CINDER_MATCH_MORE CINDER_CALL(__VA_ARGS__))
#define CINDER_MATCH_MORE() CINDER_MATCH_HANDLERS
#define CINDER_CALL ()
#define CINDER_EXPAND(...) CINDER_EXPAND_4(CINDER_EXPAND_4(CINDER_EXPAND_4(CINDER_EXPAND_4(__VA_ARGS__))))
#define CINDER_EXPAND_4(...) CINDER_EXPAND_1(CINDER_EXPAND_1(CINDER_EXPAND_1(CINDER_EXPAND_1(__VA_ARGS__))))
#define CINDER_EXPAND_1(...) __VA_ARGS__

namespace cinder {

// Behaviour attached to an object. A subclass lists what templates may set with CINDER_FIELDS and what they may call
// with CINDER_HANDLERS, and is registered by its layer (RegisterComponents).
class Component : public Tracked {
public:
    Object& GetObject() const { return *_object; }
    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }

    void StartRoutine(Routine routine);
    // A routine that stops itself this way runs on to its next wait.
    void StopRoutines();

    virtual void ListFields(FieldList&) {}
    virtual Action FindHandler(std::string_view) { return {}; }

protected:
    // Within the call that creates it, once every field of the template is set; parents first, shown or not.
    virtual void OnCreate() {}
    // Once, on a frame when its object is shown, before its first Update. One that is created during a frame's
    // updates or routines starts before that frame is drawn.
    virtual void Start() {}
    // Each frame while its object is shown, in order of creation. A frame calls only the components that have one:
    // these two, if not overridden, tell the world so on their first call, and an override does not call them.
    virtual void Update();
    // Likewise, after the routines and the animators.
    virtual void LateUpdate();
    // Within the call that destroys its object, while handles to it still hold.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;

    Object* _object = nullptr;
    uint64_t _order = 0;   // of creation, from 1; 0 until the world knows it
    uint8_t _rosters = 0;  // those of the world that hold it, one bit each
    int _routineEpoch = 0;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    bool _isAnimator = false;
};

// A callback that calls `function` on `target`, or does nothing once that is destroyed:
//
//     _yesButton->OnClickCallback = Bind(this, &CanvasDialogController::TouchYesButton);
//     ShowDialog(text, Bind(this, [item](ItemPanel& self) { self.Equip(item); }), {});
//
// Arguments after the function are copied; the callback's own arguments follow them.
template <class T, class Function, class... Bound>
auto Bind(T* target, Function function, Bound... bound) {
    return [handle = Handle<T>(target), function, bound...](auto&&... arguments) {
        if (handle) std::invoke(function, *handle, bound..., std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace cinder
