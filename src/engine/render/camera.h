#pragma once

#include "engine/scene/component.h"
#include "engine/scene/listed.h"

namespace cinder {

// Looks along its object's z axis and fills the game's part of the window.
class Camera final : public Component, public Listed<Camera> {
public:
    Camera() : Listed(this) {}
    CINDER_FIELDS(FieldOfView, Shift, Near);

    // The one that is drawn: the first that is shown. Null when there is none.
    static Camera* Main();

    // Where a point appears, in canvas units from the screen's lower left. z is its depth before the camera; unless
    // that is positive, x and y mean nothing.
    Vec3 WorldToScreen(Vec3 point) const;
    // The same in two steps, for many points: the turn into the camera's own space is worked out once.
    glm::mat4 WorldToView() const;
    Vec3 ViewToScreen(Vec3 seen) const;
    // How many canvas units one world unit covers at a depth of 1.
    float FocalLength() const;

    // Degrees from the left edge to the right. A taller screen sees more above and below.
    float FieldOfView = 70;
    // Canvas units by which the picture is moved up without tilting it, to clear the controls below.
    float Shift = 0;
    // What is nearer than this is cut away, such as furniture that the camera has backed into.
    float Near = 0.03f;
};

}  // namespace cinder
