#pragma once

#include "battle/hand/hand_cards_controller.h"
#include "battle/skills/battle_stage.h"
#include "battle/stage/battle_arena.h"
#include "battle/stage/skill_point_controller.h"
#include "core/hub/director.h"
#include "core/widgets/button_controller.h"
#include "views/cards/icon_next_skill_controller.h"

namespace cinder {

class HeroRecord;

// Runs the battle scene: sets the battle up or resumes it, and takes the turns round until one side is down. The
// turn flow is in battle_director.cpp, and what the player does during her command in battle_director_command.cpp.
class BattleDirector final : public Component,
                             public Singleton<BattleDirector>,
                             public IDirector,
                             public IBattleStage,
                             public IEnemyCardDisplay {
public:
    // Seconds before each monster acts, and before each of its skills.
    static constexpr float ENEMYWAIT = 0.5f;

    void StartDirector() override;
    // Also notices victory.
    void UpdateInfo() override;
    void ShowDeckEffect(std::shared_ptr<SkillRecord> skillRecord) override;
    void HideUI() override;

    // The hero, then the monsters.
    const UnitList& UnitRecords() const override { return _unitRecords; }
    // Those still standing.
    int GetEnemyNum() const;
    bool IsBattleFinish() const { return _isBattleFinish; }
    // From the start of the hero's turn until she ends it: cards are dealt, held and played only then.
    bool IsHeroCommand() const { return _isHeroCommand; }
    // No played card is waiting to resolve.
    bool IsSkillable() const { return isSkillable; }
    void ShowButton() { _buttonTurn->GetObject().SetActive(true); }

    // Queues the card's use. A card of the hero's that she cannot play now goes back to her hand instead.
    void SkillAction(ISkillCard& skillCard);
    void ShowEnemyCardInfo(std::shared_ptr<UnitRecord> unitRecord, std::shared_ptr<SkillRecord> skillRecord) override;
    void HideEnemyCardInfo() override { _enemyCardInfo->GetObject().SetActive(false); }

    void TouchTurn();
    void TouchDeck();
    void TouchConfig();

    CINDER_FIELDS(_arena, _handCardsController, _buttonTurn, _buttonDeck, SPController, APController, FPController,
                  CardsLayout, CardControllTransform, _enemyCardInfo, _deckEffectTransform, _targetTransform,
                  _UIObjects);
    CINDER_HANDLERS(TouchConfig);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    // The turn flow.
    void GatherUnits();
    void ShowInterface(bool isShown);
    // True when the hero is down, in which case the battle is lost unless it was already won.
    bool CheckDefeat();
    Routine StartLastBattle();
    Routine StartBattleTurn();
    void BeginHeroCommand();
    Routine EndHeroTurn();
    Routine StartMonsterTurn();
    Routine WinBattle();

    // The hero's command.
    bool AcceptsCard(const SkillRecord& card);
    bool CanPayFor(const SkillRecord& card);
    bool IsAllowedByConditions(const SkillRecord& card);
    void FinishSkill(ISkillCard& skillCard);
    void UpdateInput();
    void ButtonCardSelect();
    void UpdateSelectCard();

    Handle<BattleArena> _arena;
    Handle<HandCardsController> _handCardsController;
    Handle<ButtonController> _buttonTurn;
    Handle<ButtonController> _buttonDeck;
    Handle<SkillPointController> SPController;
    Handle<SkillPointController> APController;
    Handle<SkillPointController> FPController;
    Handle<Object> CardsLayout;
    // Where the cards that were left over lie while they fade.
    Handle<Object> CardControllTransform;
    Handle<CardController> _enemyCardInfo;
    Handle<Object> _deckEffectTransform;
    Handle<Object> _targetTransform;
    std::vector<Handle<Object>> _UIObjects;

    // The card chosen with keys or pad, and whether they have lifted it.
    int _selectSkillCard = -1;
    bool _isSelectSkill = false;

    // Null until the battle is set up.
    std::shared_ptr<HeroRecord> _heroRecord;
    BattleRecord::Enemies _enemyRecords;
    UnitList _unitRecords;
    bool _isLastBattle = false;
    bool _isBattleFinish = false;
    bool _isHeroCommand = false;
    bool isSkillable = true;
};

}  // namespace cinder
