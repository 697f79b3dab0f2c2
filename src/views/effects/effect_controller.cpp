/*
 * Plays an effect's sound, moves its number and destroys the object when its time is up. Start
 * picks the motion, Update advances it as an offset in world units, and LateUpdate turns that
 * offset into a place on the screen.
 */
#include "views/effects/effect_controller.h"

#include "core/sound/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/ui/geometry.h"

namespace cinder {
namespace {

constexpr float GRAVITY = 9.81f;

}  // namespace

void EffectController::SetText(int value, Color color) {
    // Zero and negative values leave the text as it was.
    if (value <= 0 || !EffectText) return;
    EffectText->SetText(std::to_string(value));
    EffectText->Color = color;
}

void EffectController::SetSoundOnly() {
    if (_effectObject) _effectObject->SetActive(false);
    if (EffectText) EffectText->GetObject().SetActive(false);
}

void EffectController::Start() {
    if (SoundManager* sound = SoundManager::FindInstance()) sound->PlaySE(AudioClip);
    if (_effectAction == EffectAction::Drop) {
        // Thrown up at 1.5 with a small random sideways drift, the number turns to fall after
        // about 0.15 seconds (1.5 / 9.81).
        Rig = {.velocity = {CosmeticRandom::Range(-0.5f, 0.5f), 1.5f}, .gravityScale = 1};
    } else if (_effectAction == EffectAction::Up) {
        Rig = {.velocity = {0, 1}};
    }
}

void EffectController::Update() {
    effectTime -= Clock::Delta();
    if (effectTime <= 0) return GetObject().Destroy();
    textTimer -= Clock::Delta();
    if (textTimer <= 0 && EffectText) EffectText->GetObject().SetActive(false);

    Rig.velocity.y -= GRAVITY * Rig.gravityScale * Clock::Delta();
    Rig.offset += Rig.velocity * Clock::Delta();
}

void EffectController::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera || !EffectText || !EffectText->GetObject().IsActive()) return;
    const Vec3 seen = camera->WorldToScreen(GetObject().WorldPosition());
    // A point at or behind the camera has no usable place on the screen, and a depth of zero would
    // break the division below.
    if (seen.z <= 0) return;
    // Dividing by depth makes distant numbers move less: an offset of 0.5 with focal length 800
    // shifts the text by 40 at depth 10, but by 20 at depth 20.
    MoveToScreenPoint(EffectText->GetObject(), Vec2(seen) + Rig.offset * camera->FocalLength() / seen.z);
}

}  // namespace cinder
