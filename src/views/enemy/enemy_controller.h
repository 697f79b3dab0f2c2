#pragma once

#include "engine/scene/animator.h"
#include "rules/units/unit_links.h"

namespace cinder {

class EnemyRecord;

// A monster's model. In the dungeon it turns to face the party; in battle it attacks, flinches, falls and shows the
// effects that land on it.
//
// Its animator has the state Idle and the triggers Attack<n>, Damage and Death; a boss's also Voice and the bool Start.
class EnemyController final : public Component, public IEnemyModel {
public:
    CINDER_FIELDS(_animator, rotationSpeed, _dungeonPositionY, _battlePositionY, _deadPositionY, _deadMoveTime,
                  _startActionTime, _startSE, _startSE2, _startEffect, _effectCenterPosition, _effectBottomPosition);
    CINDER_HANDLERS(OnFinishAction, OnStartDamaged, OnFinishDamaged, OnStartAction, OnStartAction2);

    // In battle only.
    const std::shared_ptr<cinder::EnemyRecord>& EnemyRecord() const { return _enemyRecord; }
    void SetEnemyRecord(std::shared_ptr<cinder::EnemyRecord> enemyRecord) { _enemyRecord = std::move(enemyRecord); }
    float BattlePositionY() const { return _battlePositionY; }
    Vec3 GetCenterPoint() const;

    void SetEnemyInDungeon(Handle<Object> playerTransform);

    // The last attack has reached its end, or never will because the monster fell.
    bool IsFinishAction() const { return _isFinishAction; }
    void Action(int motionNumber) override;
    void BootEffect(const Prefab& effectObject, int effectValue, Color effectColor, EffectType effectType) override;
    void Dead() override;
    void Revive() override;

    // Plays a boss's entrance, and runs the step when that is over.
    void SetOnStartAction(cinder::Action onStartAction);

    // Events of the clips.
    void OnFinishAction() { _isFinishAction = true; }
    void OnStartDamaged() {}
    void OnFinishDamaged();
    void OnStartAction();
    void OnStartAction2();

private:
    void OnCreate() override;
    void Update() override;

    void SetHeight(float y);
    Routine SinkDead();
    Routine FinishEntrance();

    std::shared_ptr<cinder::EnemyRecord> _enemyRecord;
    Handle<Animator> _animator;
    bool _isFinishAction = true;
    bool _isDungeon = false;
    Handle<Object> _playerTransform;
    float rotationSpeed = 5;
    // World heights, but for the battle's, which is within its slot.
    float _dungeonPositionY = -0.5f;
    float _battlePositionY = 0;
    float _deadPositionY = -0.5f;
    float _deadMoveTime = 0;
    cinder::Action _onStartAction;
    float _startActionTime = 2;
    SoundClip _startSE;
    SoundClip _startSE2;
    Handle<Object> _startEffect;
    Handle<Object> _effectCenterPosition;
    Handle<Object> _effectBottomPosition;
    std::string _actionCode;
    // Where it stood when it fell; nothing while it stands.
    std::optional<float> _standingY;
};

}  // namespace cinder
