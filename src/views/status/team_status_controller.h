#pragma once

#include "engine/scene/animator.h"
#include "engine/scene/singleton.h"
#include "engine/ui/image.h"
#include "rules/run/game_links.h"
#include "views/status/unit_status_controller.h"

namespace cinder {

// The hero's display in the dungeon and in battle: her panel, points, needs and souls, and how they react to what
// befalls her. A scene's template leaves out the parts that it has no use for.
class TeamStatusController final : public Component, public Singleton<TeamStatusController>, public ITeamDisplay {
public:
    CINDER_FIELDS(_heroStatusController, _hungerImage, _thirstImage, _fatigueImage, _temperatureImage, _hungerText,
                  _thirstText, _fatigueText, _temperatureText, _soulObject, _soulText, _survivalDieAnimations,
                  SkillPointText, ArrowObject, ArrowPointText, ArrowPointMaxText, MaterialObject, MaterialPointText,
                  MaterialEffectObject);

    UnitStatusController* HeroStatusController() const { return _heroStatusController.Get(); }

    // Binds the panel to the current hero.
    void InitTeamStatus();
    void UpdateInfo();

    // Plays the effect's sound, and has the display react in place of its picture.
    void ShowEffect(const Prefab& effectObject, EffectType effectType) override;
    void SetSurvivalDieAnimation(SurvivalStatus need, bool isDying) override;
    // The numbers stay until a second after the last one came.
    void ShowSurvivalStatus(SurvivalStatus need, float change) override;
    void ShowConditionEffect(ConditionCode condition);
    void ShowMaterialEffect();

    Handle<Text> SkillPointText;
    Handle<Object> ArrowObject;
    Handle<Text> ArrowPointText;
    Handle<Text> ArrowPointMaxText;
    Handle<Object> MaterialObject;
    Handle<Text> MaterialPointText;
    Handle<Object> MaterialEffectObject;

private:
    void OnCreate() override;
    void Update() override;

    void ShowPoints();
    void ShowNeeds();
    void ShowSouls();
    std::array<Handle<Text>, 4> NeedTexts() const { return {_hungerText, _thirstText, _fatigueText, _temperatureText}; }

    Handle<UnitStatusController> _heroStatusController;
    Handle<Image> _hungerImage, _thirstImage, _fatigueImage, _temperatureImage;
    Handle<Text> _hungerText, _thirstText, _fatigueText, _temperatureText;
    float _survivalStatusEffect = 0;
    Handle<Object> _soulObject;
    Handle<Text> _soulText;
    std::array<Handle<Animator>, 4> _survivalDieAnimations;
    Handle<Animator> _animator;
};

}  // namespace cinder
