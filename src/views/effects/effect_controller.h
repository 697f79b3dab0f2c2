#pragma once

#include "engine/ui/text.h"

namespace cinder {

// How an effect's number moves: Drop jumps and falls, Up rises steadily.
CINDER_ENUM(EffectAction, None, Drop, Up);
// Where on a monster its picture stands.
CINDER_ENUM(EffectPosition, Center, Bottom);

// A short-lived effect: a sound, a picture and a number. Any of the three may be missing.
class EffectController final : public Component {
public:
    CINDER_FIELDS(_effectObject, AudioClip, effectTime, EffectText, textTimer, _effectAction, _effectPosition);

    Object* EffectObject() const { return _effectObject.Get(); }
    int EffectPositionNo() const { return ToInt(_effectPosition); }

    // A value of 0 or less leaves the text as the template has it.
    void SetText(int value, Color color);
    void SetSoundOnly();

    SoundClip AudioClip;
    // On a canvas of its own; it is kept over the point where the camera sees the effect.
    Handle<Text> EffectText;

private:
    // The number's flight, in world units from the effect and in the plane of the screen.
    struct Body {
        Vec2 offset{0};
        Vec2 velocity{0};
        float gravityScale = 0;
    };

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    Handle<Object> _effectObject;
    float effectTime = 1;
    Body Rig;
    float textTimer = 0.5f;
    EffectAction _effectAction = EffectAction::None;
    EffectPosition _effectPosition = EffectPosition::Center;
};

}  // namespace cinder
