#pragma once

#include "core/hub/game_manager.h"
#include "dungeon/objects/door_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/render/lighting.h"
#include "engine/scene/animator.h"
#include "engine/scene/singleton.h"
#include "rules/floors/cell.h"
#include "rules/run/game_links.h"

namespace cinder {

// The party on the grid, seen through its own eyes. It turns the director's two requests into steps and quarter
// turns, and plays its poses through the Animator on its object.
//
// The recorded cell and facing change when a motion starts, and the view follows them.
class PlayerController final : public Component,
                               public Singleton<PlayerController>,
                               public ITorch,
                               public IMortalParty {
public:
    // Only the sign of a request counts. Positive is forwards, and to the right.
    float MoveVertical = 0;
    float MoveHoizontal = 0;
    // A door, a bonfire or an encounter has the party; no request is taken.
    bool IsEvent = false;

    // Puts the party on its recorded cell and shows the loot of the battle it comes from.
    void Init();
    void ClearRequests() { MoveVertical = MoveHoizontal = 0; }
    bool IsMoving() const { return isWalking || isRotating; }

    void OnTorch() override;
    void OffTorch() override;

    // Poses. The party lies until OnLookUp.
    void LieDown();
    void OnLookUp();
    void SetLookingDown(bool isLookingDown);
    void OnDie() override;

    // Events of the poses.
    void OnBonfire();
    void OffBonfire();
    void PlaySEDie1();
    void PlaySEDie2();

    CINDER_FIELDS(_dugeonCanvasObject, moveSpeed, rotationSpeed, _autoSpeedRate, _light, _torchSound);
    CINDER_HANDLERS(OnBonfire, OffBonfire, PlaySEDie1, PlaySEDie2);

private:
    void OnCreate() override;
    void Update() override { Move(); }

    void Move();
    bool TakesRequests() const;
    bool TryStep(bool isForward);
    void MeetDoor(Cell door, bool isFreshForward);
    void MeetBonfire(Cell bonfire, bool isFreshForward);
    bool MeetEnemies(Cell cell);
    void Turn(int quarters);

    Routine Walk();
    Routine Rotate();
    Routine PassDoor(Handle<DoorController> door, Cell beyond);
    float SpeedRate() const;
    void FinishStep();
    bool CheckDropItem();

    Handle<Animator> _animator;
    Handle<Object> _dugeonCanvasObject;
    float moveSpeed = 3;        // cells a second
    float rotationSpeed = 200;  // degrees a second
    float _autoSpeedRate = 2;
    Handle<Light> _light;
    Handle<AudioSource> _torchSound;

    Vec3 _targetPosition{0};
    // A yaw that is not wrapped while turns follow one another.
    float _targetRotation = 0;
    bool _isInput = true;
    bool isWalking = false;
    bool isRotating = false;
    // The walk request is being held.
    bool _isPush = false;
    bool _isMoveFinish = false;
    Cell _eventGridPosition;
};

}  // namespace cinder
