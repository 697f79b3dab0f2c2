#pragma once

#include "engine/base/asset.h"
#include "engine/base/color.h"
#include "engine/base/handle.h"
#include "rules/units/condition_codes.h"
#include "rules/units/unit_codes.h"

// What unit records need of the running scene. Components implement these; a call to one that is absent is left out.
namespace cinder {

class UnitRecord;

// The battle's engine enters itself in CurrentGame::Links().
class ISkillEngine {
public:
    // Queues the skills that the user's conditions fire at this moment, aimed at `targetRecord` when there is one.
    virtual void SetBootSkill(UnitRecord& userRecord, UnitRecord* targetRecord, BootTimingCode actionCode,
                              int value) = 0;

protected:
    virtual ~ISkillEngine() = default;
};

// One unit's status panel.
class IUnitStatus {
public:
    // Shows the panel while its unit lives and hides it otherwise.
    virtual void ShowStatus() = 0;
    virtual void UpdateStatus() = 0;
    virtual void ShowConditionEffect(std::string_view condition) = 0;

protected:
    virtual ~IUnitStatus() = default;
};

// A monster's model in battle.
class IEnemyModel {
public:
    virtual void Action(int motionNumber) = 0;
    virtual void BootEffect(const Prefab& effectObject, int effectValue, Color effectColor, EffectType effectType) = 0;
    virtual void Dead() = 0;
    // Its monster was healed from 0 LP. If the model lies dead, it stands up and can attack again.
    virtual void Revive() = 0;

protected:
    virtual ~IEnemyModel() = default;
};

// The saved game has a key for a unit's panel, but nothing to keep under it: each scene binds the panel anew.
template <>
struct Codec<Handle<IUnitStatus>> {
    static void Read(const Node&, Handle<IUnitStatus>&, Reader&) {}
    static Node Write(const Handle<IUnitStatus>&) { return {}; }
};

}  // namespace cinder
