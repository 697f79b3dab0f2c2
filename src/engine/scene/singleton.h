#pragma once

#include "engine/scene/component.h"

namespace cinder {

// Gives the component T a static Instance. T says in OnCreate by which rule it takes that place.
template <class T>
class Singleton {
public:
    // Throws when there is none; ask FindInstance where that can be so.
    static T& Instance() { return *_instance; }
    static T* FindInstance() { return _instance.Get(); }

protected:
    // The newest one serves.
    void ReplaceInstance() { _instance = Self(); }

    // The first living one serves.
    void OfferInstance() {
        if (!_instance) ReplaceInstance();
    }

    // The first one serves and outlives its scene. A later one destroys its object and gets false.
    bool KeepFirstInstance() {
        if (_instance) {
            Self()->GetObject().Destroy();
            return false;
        }
        ReplaceInstance();
        Self()->GetObject().KeepAcrossScenes();
        return true;
    }

private:
    T* Self() { return static_cast<T*>(this); }

    static inline Handle<T> _instance;
};

}  // namespace cinder
