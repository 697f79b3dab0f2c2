/*
 * Runs a monster's model along two paths that share little. In the dungeon, Update turns it toward
 * the object given to SetEnemyInDungeon; in battle, callers fire animator triggers and clip events
 * report back. _isFinishAction ties attack, flinch and death together. _standingY, filled by Dead
 * and emptied by Revive, marks a fallen monster and keeps SinkDead going.
 */
#include "views/enemy/enemy_controller.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "core/sound/sound_manager.h"
#include "engine/base/clock.h"
#include "rules/units/enemy_record.h"
#include "views/effects/effect_controller.h"

namespace cinder {
namespace {

// Any nearer, and there is no telling which way the party lies.
constexpr float NEAREST_SQUARED_DISTANCE = 9.9999994e-11f;

// Sums the yaw of the object and its ancestors: 30 under a parent at 90 gives 120. This holds
// while the parents turn about the vertical axis only, and the sum may pass 360.
float WorldYaw(const Object& object) {
    return object.rotation.y + (object.Parent() ? WorldYaw(*object.Parent()) : 0);
}

}  // namespace

void EnemyController::OnCreate() {
    if (!_animator) _animator = GetComponent<Animator>();
    if (!_animator) _animator = &GetObject().AddComponent<Animator>();
}

Vec3 EnemyController::GetCenterPoint() const {
    return (_effectCenterPosition ? *_effectCenterPosition : GetObject()).WorldPosition();
}

void EnemyController::SetHeight(float y) {
    const Vec3 place = GetObject().WorldPosition();
    GetObject().SetWorldPosition({place.x, y, place.z});
}

void EnemyController::SetEnemyInDungeon(Handle<Object> playerTransform) {
    _isDungeon = true;
    _playerTransform = std::move(playerTransform);
    SetHeight(_dungeonPositionY);
}

void EnemyController::Update() {
    if (!_isDungeon || !_playerTransform) return;
    const Vec3 way = _playerTransform->WorldPosition() - GetObject().WorldPosition();
    if (way.x * way.x + way.z * way.z < NEAREST_SQUARED_DISTANCE) return;
    // x goes before z, so yaw 0 looks along +z. The remainder picks the short way round: from -170
    // to 170 the difference of 340 becomes -20.
    const float turn = std::remainder(glm::degrees(std::atan2(way.x, way.z)) - WorldYaw(GetObject()), 360.0f);
    // At speed 5 a frame of 0.02 s covers a tenth of the angle left. The cap of 1 stops a long
    // frame from swinging past the target.
    GetObject().rotation.y += turn * std::min(rotationSpeed * Clock::Delta(), 1.0f);
}

void EnemyController::Action(int motionNumber) {
    _actionCode = fmt::format("Attack{}", motionNumber);
    // The turn would wait for ever for a clip that cannot play.
    _isFinishAction = _standingY || !_animator->HasParameter(_actionCode);
    if (!_isFinishAction) _animator->SetTrigger(_actionCode);
}

void EnemyController::OnFinishDamaged() {
    // A flinch can cut the attack off before its end event, so an unfinished attack is triggered
    // again.
    if (!_isFinishAction) _animator->SetTrigger(_actionCode);
}

void EnemyController::BootEffect(const Prefab& effectObject, int effectValue, Color effectColor,
                                 EffectType effectType) {
    // Without the prefab or either anchor there is no effect, and no flinch either.
    if (!effectObject || !_effectCenterPosition || !_effectBottomPosition) return;
    const Vec3 center = GetCenterPoint();
    auto& effect = Instantiate<EffectController>(effectObject);
    effect.GetObject().SetWorldPosition(center);
    effect.SetText(effectValue, effectColor);
    if (effect.EffectObject() && effect.EffectPositionNo() == ToInt(EffectPosition::Bottom)) {
        effect.EffectObject()->SetWorldPosition({center.x, _effectBottomPosition->WorldPosition().y, center.z});
    }
    if (effectType == EffectType::Damage && _enemyRecord && _enemyRecord->IsStanding()) _animator->SetTrigger("Damage");
}

void EnemyController::Dead() {
    // A second call would store the sunken height as the standing one.
    if (_standingY) return;
    _standingY = GetObject().WorldPosition().y;
    _isFinishAction = true;
    // A trigger that is still waiting would raise the body again.
    _animator->ResetTrigger(_actionCode);
    _animator->ResetTrigger("Damage");
    _animator->SetTrigger("Death");
    // A time of 0 leaves the body at its height, and SinkDead never divides by it.
    if (_deadMoveTime > 0) StartRoutine(SinkDead());
}

Routine EnemyController::SinkDead() {
    for (float elapsed = 0; _standingY;) {
        elapsed += Clock::Delta();
        // From 0 to -0.5 over 2 s, the height after 1 s is -0.25. The cap makes the last step land
        // exactly on _deadPositionY.
        SetHeight(std::lerp(*_standingY, _deadPositionY, std::min(elapsed / _deadMoveTime, 1.0f)));
        if (elapsed >= _deadMoveTime) break;
        co_await NextFrame{};
    }
}

void EnemyController::Revive() {
    if (!_standingY) return;
    // Emptying _standingY also ends a SinkDead that is still running, which would otherwise pull
    // the monster down again.
    SetHeight(*std::exchange(_standingY, std::nullopt));
    _animator->ResetTrigger("Death");
    if (_animator->HasParameter("Death")) _animator->Play("Idle");
}

void EnemyController::SetOnStartAction(cinder::Action onStartAction) {
    _onStartAction = std::move(onStartAction);
    _animator->SetTrigger("Voice");
    // A sheet may put any monster in the last battle, and one without an entrance must not hold it up.
    if (!_animator->HasParameter("Voice")) OnStartAction();
}

void EnemyController::OnStartAction() {
    SoundManager::Instance().PlaySE(_startSE);
    StartRoutine(FinishEntrance());
}

Routine EnemyController::FinishEntrance() {
    co_await Seconds{_startActionTime};
    RunIfSet(_onStartAction);
    _animator->SetBool("Start", true);
}

void EnemyController::OnStartAction2() {
    if (_startEffect) _startEffect->SetActive(true);
    SoundManager::Instance().PlaySE(_startSE2);
}

}  // namespace cinder
