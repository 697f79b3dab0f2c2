#pragma once

#include <deque>

#include "battle/skills/battle_stage.h"
#include "battle/skills/skill_status.h"
#include "engine/scene/singleton.h"
#include "rules/skills/skill_calculator.h"

namespace cinder {

// The battle's skill engine. Every use, whether of a played card or of a condition's skill, waits in one queue and
// resolves alone, slowly enough for the player to follow. Nothing of it is saved: a scene change drops the queue.
class SkillManager : public Component, public Singleton<SkillManager>, public ISkillEngine, public SkillCalculator {
public:
    // Seconds between the starts of two uses, and after each step of one.
    static constexpr float SKILLACTION_INTERVAL = 0.3f;
    static constexpr float BOOT_INTERVAL = 0.1f;

    // The engine also runs without one.
    void SetStage(Handle<IBattleStage> stage) { _stage = std::move(stage); }

    void SetSkill(SkillStatus skillStatus) { _skillStatuses.push_back(std::move(skillStatus)); }
    void SetBootSkill(UnitRecord& userRecord, UnitRecord* targetRecord, BootTimingCode actionCode, int value) override;
    // A use is waiting or resolving.
    bool IsBooting() const { return _isBooting || !_skillStatuses.empty(); }

    // Nothing happens without a template.
    static void ShowEffectPrefab(UnitRecord& target, const Prefab& effectPrefab, int effectValue, Color effectColor,
                                 EffectType effectType);

private:
    void OnCreate() override;
    void Update() override;

    Routine Resolve(SkillStatus status);

    Handle<IBattleStage> _stage;
    std::deque<SkillStatus> _skillStatuses;
    float _effectTimer = 0;
    std::vector<int> _preDamage;
    bool _isBooting = false;
};

}  // namespace cinder
