/*
 * Runs a battle as a chain of routines. StartDirector prepares the units and leads to
 * StartBattleTurn, which deals and opens the hero's command; EndHeroTurn clears the hand and
 * starts StartMonsterTurn, which leads back to StartBattleTurn. The routines wait for SkillManager
 * to finish its skills before they go on to steps that depend on them. UpdateInfo starts WinBattle
 * when no monster stands, and CheckDefeat breaks the chain when the hero has fallen. Flags in the
 * battle record let a resumed battle skip what was already done.
 */
#include "battle/battle_director.h"

#include <algorithm>

#include "battle/hand/card_piles.h"
#include "battle/skills/skill_manager.h"
#include "core/data/data_manager.h"
#include "core/data/save_load_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/base/clock.h"
#include "engine/ui/geometry.h"
#include "rules/run/play_record.h"
#include "rules/sheets/prefab_data.h"
#include "rules/sheets/system_data.h"
#include "rules/skills/skill_data.h"
#include "rules/units/sides.h"
#include "views/status/team_status_controller.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {
namespace {

bool IsBooting() {
    return SkillManager::Instance().IsBooting();
}

void FireConditions(UnitRecord& unit, BootTimingCode timing) {
    SkillManager::Instance().SetBootSkill(unit, nullptr, timing, 0);
}

// For a scene that was opened without an encounter: only a developer's list of monsters fills it.
void PrepareUnannouncedBattle() {
    const SystemData::IdList* monsters = SystemData::Instance().EnemyIDs();
    const DungeonRecord& dungeon = GameManager::DungeonRecord();
    PlayRecord& play = GameManager::PlayRecord();
    // The record is made even when nothing will fill it, because StartDirector reads its monster
    // list next. An empty list sends the player back to the dungeon.
    play.BattleRecord = std::make_shared<BattleRecord>();
    // Monsters take their level from the floor, so there are none before the first is built.
    if (monsters && dungeon.MapRecord()) {
        play.InitBattleRecord(*monsters, dungeon.MapRecord()->DungeonID(), dungeon.GetCurrentGrid(), false);
    }
}

std::vector<Handle<IconNextSkillController>> NextSkillsOf(const UnitRecord& monster) {
    const auto icons = monster.SkillCardTransform()->GetComponentsInChildren<IconNextSkillController>();
    return {icons.begin(), icons.end()};
}

// A monster without a model counts as finished, so the wait in StartMonsterTurn ends at once
// instead of never.
bool IsAttacking(const EnemyRecord& monster) {
    const EnemyController* model = ModelOf(monster);
    return model && !model->IsFinishAction();
}

// Leaves out empty prefabs and those already listed, so a template shared by many skills is
// prepared once.
void AddOnce(std::vector<Prefab>& list, const Prefab& prefab) {
    if (prefab && std::ranges::find(list, prefab) == list.end()) list.push_back(prefab);
}

// The effects of a skill's elements, and of the skills that they name, such as a card that they add.
void AddEffects(const SkillParams& skill, std::vector<Prefab>& effects, bool followsNames) {
    for (const auto* elements : {&skill.UseElement, &skill.DealElement, &skill.ReserveElement}) {
        for (const SkillElement& element : *elements) {
            AddOnce(effects, element.EffectPrefab);
            const SkillParams* named = followsNames ? SkillData::Instance().GetSkillParams(element.Key) : nullptr;
            // Passing false follows names one level deep: if card A names B and B names C, the
            // effects of A and B are added but not those of C through this path. It also ends the
            // recursion when skills name each other.
            if (named) AddEffects(*named, effects, false);
        }
    }
}

// What this battle may make while it is played: cards, icons, what conditions show, and the effects of the units'
// cards. Reading a template is far dearer than copying it, so they are read while the scene loads and not on the
// frame of the first card or the first fire.
void PrepareBattleTemplates(const UnitList& units) {
    const PrefabData& prefabs = PrefabData::Instance();
    std::vector<Prefab> made = {prefabs.CardPrefab,           prefabs.CardForInfoPrefab, prefabs.IconConditionPrefab,
                                prefabs.IconEnemySkillPrefab, prefabs.WinEffectPrefab,   prefabs.MaterialEffectPrefab};
    for (const PrefabParams& effect : prefabs.EffectPrefabList) AddOnce(made, effect.Prefab());
    for (const SkillParams* skill : SkillData::Instance().GetAllSkillParamList()) {
        // Conditions bring only their own effects, while the cards in the units' decks below also
        // bring those of the skills they name.
        if (skill->IsCondition) AddEffects(*skill, made, false);
    }
    for (const auto& unit : units) {
        for (const auto& card : unit->DeckRecord().GetAllSkillList()) AddEffects(card->SkillParams(), made, true);
    }
    AudioSystem::Current().Prepare(Prepare(made));
}

}  // namespace

void BattleDirector::OnCreate() {
    ReplaceInstance();
    _buttonTurn->OnClickCallback = Bind(this, &BattleDirector::TouchTurn);
    _buttonDeck->OnClickCallback = Bind(this, &BattleDirector::TouchDeck);
}

void BattleDirector::Start() {
    // The stage is set before the scene starts, so skills fired from then on have one to act on.
    SkillManager::Instance().SetStage(this);
    DataManager::StartScene(this);
}

// The order matters: the play record is loaded before it is read, and GatherUnits fills the unit
// lists before the templates, swipe panel and arena use them. AutoSave comes last, when the scene
// name is set and the units are initialised.
void BattleDirector::StartDirector() {
    GameManager& hub = GameManager::Instance();
    hub.LoadPlayRecord();
    PlayRecord& play = GameManager::PlayRecord();
    play.SceneName = SceneName::Battle;

    // A battle that is already set up is kept, which is how an announced or a resumed one gets
    // through.
    if (!play.BattleRecord || !play.BattleRecord->IsInit()) PrepareUnannouncedBattle();
    // With no monsters the first UpdateInfo would count none standing and declare a victory, and
    // StartLastBattle would read the front of an empty list. The empty record is dropped before
    // leaving.
    if (play.BattleRecord->EnemyList().empty()) {
        Log::Warning("The battle has no monsters.");
        play.ResetBattleRecord();
        return hub.LoadSceneFadeOut(SceneName::Dungeon);
    }

    // Kept in a member because WinBattle clears the battle record before it chooses the next
    // scene.
    _isLastBattle = play.BattleRecord->IsLastBattle();
    _arena->ShowBackdrop(*play.BattleRecord);
    GatherUnits();
    PrepareBattleTemplates(_unitRecords);
    _handCardsController->SetSwipePanel(_enemyRecords);
    _arena->ShowEnemy(_enemyRecords);
    // Stays hidden until StartBattleTurn shows it, which in the last battle is after the camera's
    // move.
    ShowInterface(false);
    UpdateInfo();

    if (_isLastBattle) {
        SoundManager::Instance().PlayBlizzard();
        StartRoutine(StartLastBattle());
    } else {
        SoundManager::Instance().PlayBattleBGM();
        StartRoutine(StartBattleTurn());
    }
    ShowTutorial(TutorialType::Battle1);
    hub.ClearCurtain();
    SaveLoadManager::Instance().AutoSave(play);
}

void BattleDirector::GatherUnits() {
    const BattleRecord& battle = *GameManager::BattleRecord();
    _heroRecord = GameManager::PlayRecord().GetActiveHero(0);
    _enemyRecords = battle.EnemyList();
    // The hero goes in first, so loops over all units reach her before the monsters.
    _unitRecords = {_heroRecord};
    _unitRecords.insert(_unitRecords.end(), _enemyRecords.begin(), _enemyRecords.end());

    // StartBattleTurn sets this flag later, in the first turn. A battle resumed after that keeps
    // its units' state, while InitDealCard below runs either way.
    if (!battle.IsBattleInit()) {
        Log::Message("Battle Init.");
        _heroRecord->InitBattle();
        _heroRecord->SetStartTarget(static_cast<int>(_enemyRecords.size()));
        for (const auto& monster : _enemyRecords) monster->InitBattle();
    }
    for (const auto& unit : _unitRecords) unit->InitDealCard();

    TeamStatusController& display = TeamStatusController::Instance();
    // StartBattleTurn clears the children of each unit's card transform without a null test, so
    // the hero needs hers by then.
    _heroRecord->SetSkillCardTransform(CardsLayout);
    display.InitTeamStatus();
    _heroRecord->UnitStatusController = display.HeroStatusController();
}

void BattleDirector::Update() {
    // Null until GatherUnits has run; frames before that have nothing to update.
    if (!_heroRecord) return;
    // Some skills take the last of her life without a blow, and so without telling the hub.
    if (!IsBooting()) CheckDefeat();
    if (_heroRecord->IsStanding() && !GameManager::Instance().IsModal()) UpdateInput();
}

// Besides refreshing the displays, this is where victory is noticed, so it has to be called after
// anything that may fell a monster.
void BattleDirector::UpdateInfo() {
    if (!_heroRecord) return;
    TeamStatusController::Instance().UpdateInfo();
    for (const auto& monster : _enemyRecords) {
        if (!monster->UnitStatusController) continue;
        monster->UnitStatusController->ShowStatus();
        monster->UnitStatusController->UpdateStatus();
    }
    // Asked before victory: when the same skill fells the hero and the last monster, no win is
    // started.
    if (!_heroRecord->IsStanding()) return;
    // The exchange sets the flag and returns its old value, so WinBattle starts once however many
    // refreshes follow. The count is tested first, which leaves the flag alone while a monster
    // stands.
    if (GetEnemyNum() == 0 && !std::exchange(_isBattleFinish, true)) StartRoutine(WinBattle());

    for (const auto& unit : _unitRecords) {
        for (const Handle<ISkillCard>& card : unit->DealCard()) {
            if (card) card->ShowSkill(false);
        }
    }
    UpdateSelectCard();
}

// Fallen monsters stay in the list, so its size will not do: three monsters with one fallen give
// 2.
int BattleDirector::GetEnemyNum() const {
    return static_cast<int>(std::ranges::count_if(_enemyRecords, &UnitRecord::IsStanding));
}

void BattleDirector::ShowDeckEffect(std::shared_ptr<SkillRecord> skillRecord) {
    // A separate card is made for the effect, so the cards in the hand are not touched. It gets
    // its skill before it is drawn and set moving.
    auto& card = Instantiate<CardController>(PrefabData::Instance().CardForInfoPrefab, _deckEffectTransform.Get());
    card.SetSkill(-1, _heroRecord, std::move(skillRecord), {}, {});
    card.ShowSkill(false);
    card.DeckInEffect(_targetTransform);
}

// BeginHeroCommand raises the command flag again, but it is StartBattleTurn that brings the
// interface back.
void BattleDirector::HideUI() {
    _isHeroCommand = false;
    _handCardsController->CancelCard();
    ShowInterface(false);
}

void BattleDirector::ShowInterface(bool isShown) {
    for (const Handle<Object>& object : _UIObjects) object->SetActive(isShown);
}

// The result tells a routine to stop. It is true for a fallen hero even when the battle is already
// finished, but then the hub is not told of a loss.
bool BattleDirector::CheckDefeat() {
    if (_heroRecord->IsStanding()) return false;
    if (!_isBattleFinish) GameManager::Instance().LostBattle();
    return true;
}

Routine BattleDirector::StartLastBattle() {
    constexpr float DEGREES_A_SECOND = 4;
    Object& camera = _arena->Camera();
    // The budget is in degrees, not seconds: 16 at 4 a second take about 4 seconds. Each step
    // follows the frame's length, so a frame of 0.05 s turns the camera 0.2 degrees.
    for (float budget = 16; budget > 0;) {
        const float turn = Clock::Delta() * DEGREES_A_SECOND;
        budget -= turn;
        camera.rotation.x -= turn;
        co_await NextFrame{};
    }
    // The last step can go past the budget by part of a frame's turn, so the final angle is set
    // outright.
    camera.rotation = {-12, 0, 0};

    // The finish flag is read when this runs, not when it is made, as the boss may call it much
    // later.
    const Action begin = Bind(this, [](BattleDirector& self) {
        SoundManager::Instance().PlayLastBattleBGM();
        if (!self._isBattleFinish) self.StartRoutine(self.StartBattleTurn());
    });
    // A resumed battle may have lost its first monster, and the fallen make no entrance.
    EnemyController* boss = _enemyRecords.front()->IsStanding() ? ModelOf(*_enemyRecords.front()) : nullptr;
    // A boss with a model starts the first turn through its start action. Without one nothing else
    // would start it, so it begins here. The list has a front, because StartDirector turned empty
    // ones away.
    if (boss) {
        boss->SetOnStartAction(begin);
    } else {
        begin();
    }
}

Routine BattleDirector::StartBattleTurn() {
    if (CheckDefeat()) co_return;
    // This shared pointer keeps the record alive across the waits below, even if the play record
    // lets go of its own.
    const std::shared_ptr<BattleRecord> battle = GameManager::PlayRecord().BattleRecord;
    ShowInterface(true);
    // Last turn's cards and icons go before new ones are dealt into the same places.
    for (const auto& unit : _unitRecords) unit->SkillCardTransform()->DestroyChildren();

    // True when the record already holds this turn's deal, as in a resumed battle. The
    // start-of-turn steps are then skipped, so conditions do not fire and cards are not drawn a
    // second time.
    if (battle->IsDealed()) {
        _handCardsController->SetFullDeal();
    } else {
        for (const auto& unit : _unitRecords) unit->SetBattleTurn();
        FireConditions(*_heroRecord, BootTimingCode::CommandStart);
        _heroRecord->SetHeroTurn();
        _heroRecord->SetCommandBefore();
        while (IsBooting()) co_await NextFrame{};
        // The conditions fired above have now run and may have felled her, so the test from the
        // top is repeated.
        if (CheckDefeat()) co_return;

        for (const auto& monster : _enemyRecords) {
            if (monster->IsStanding()) monster->SetHeroTurn();
        }
        GameManager::TeamRecord().StartTurn();
        battle->SetIsDealed(true);
    }

    // The battle-start conditions fire once a battle, after the first deal. The flag also tells
    // GatherUnits not to initialise the units again on a resume.
    if (!battle->IsBattleInit()) {
        GameManager::TeamRecord().StartBattle();
        for (const auto& unit : Standing(_unitRecords)) FireConditions(*unit, BootTimingCode::BattleStart);
        battle->SetIsBattleInit(true);
    }
    BeginHeroCommand();
}

void BattleDirector::BeginHeroCommand() {
    _isHeroCommand = true;
    // The use of a monster that fell before it resolved was dropped without saying so.
    isSkillable = true;
    // Comes after the flags, so the cards are refreshed for the command phase. If the turn's
    // opening skills felled the last monster, this call starts the victory.
    UpdateInfo();
}

Routine BattleDirector::EndHeroTurn() {
    // A copy of the hand, because the cards are taken out of it below while this list is still
    // being walked.
    const std::vector<Handle<CardController>> leftOver = _handCardsController->Cards();
    std::vector<Vec2> places;
    // All places are measured before any card moves, since taking one out could shift the others.
    for (const auto& card : leftOver) places.push_back(LocalToScreen(card->GetObject(), Vec2(0)));
    for (size_t i = 0; i < leftOver.size(); ++i) {
        leftOver[i]->GetObject().SetParent(*CardControllTransform);
        // The new parent changes what a local position means, so each card is put back at its
        // measured point on the screen.
        MoveToScreenPoint(leftOver[i]->GetObject(), places[i]);
    }

    for (const Handle<CardController>& card : leftOver) {
        const std::shared_ptr<SkillRecord> record = card->SkillRecord();
        // A card with reserve elements has that skill queued while it is still on show, before its
        // leaving effect.
        if (!record->SkillParams().ReserveElement.empty()) {
            SkillManager::Instance().SetSkill({*card, BootCode::Reserve, _heroRecord, {}});
        }
        // Spaces the cards out: five left over take at least half a second.
        co_await Seconds{0.1f};
        SoundManager::Instance().PlaySE(SECode::PlayCard);
        card->PutoutEffect(record->GetUseCode());
    }

    // The hand is put away only after the loop has read each card's record, and the monsters begin
    // only after her closing step.
    PutAwayHand(*_heroRecord);
    _heroRecord->SetCommandAfter();
    StartRoutine(StartMonsterTurn());
}

Routine BattleDirector::StartMonsterTurn() {
    for (const auto& unit : _unitRecords) {
        if (unit->IsStanding()) unit->SetEnemyTurn();
    }

    for (const std::shared_ptr<EnemyRecord>& monster : _enemyRecords) {
        // Asked for each monster, because the one before may have felled her. Returning here
        // starts no further turn, which ends the chain.
        if (CheckDefeat()) co_return;
        if (monster->IsStanding()) {
            co_await Seconds{ENEMYWAIT};
            FireConditions(*monster, BootTimingCode::CommandStart);
        }
        while (IsBooting()) co_await NextFrame{};
        // Waits until the start conditions have run, so they count before the monster prepares its
        // command.
        monster->SetCommandBefore();
        UpdateInfo();

        // Each GetIsActionable draws by chance and uses up conditions, so how often it is asked is part of the rule.
        std::vector<Handle<IconNextSkillController>> icons;
        // For a dead monster the list stays empty, so the loop is skipped.
        if (monster->GetIsActionable() != DisabledCode::Dead) icons = NextSkillsOf(*monster);
        for (const Handle<IconNextSkillController>& icon : icons) {
            co_await Seconds{ENEMYWAIT};
            const std::shared_ptr<SkillRecord> skill = icon->SkillRecord();
            // Asked anew for each skill, since an earlier one may have left the monster dead or
            // unable to act.
            if (monster->GetIsActionable() == DisabledCode::None) {
                monster->ActionUnit(skill->SkillParams().MotionNumber());
                Log::Message("{}", skill->ID);
                while (IsAttacking(*monster)) co_await NextFrame{};
                Log::Message("Go");
                // The skill takes effect after the motion has finished, not when it starts.
                icon->UseSkill();
                continue;
            }
            // A second ask, made only after a refusal: a skill that goes ahead costs one ask, a
            // refused one costs two.
            const bool isDead = monster->GetIsActionable() == DisabledCode::Dead;
            co_await Seconds{0.2f};
            // When the monster is dead, its icon is neither disabled nor its card moved.
            if (isDead) continue;
            icon->DisableSkill();
            MoveSkillCard(*monster, skill);
        }
        while (IsBooting()) co_await NextFrame{};
        monster->SetCommandAfter();
    }

    co_await Seconds{1};
    while (IsBooting()) co_await NextFrame{};
    // The victory may have begun during the waits, and a new turn must not start under it.
    if (!_isBattleFinish) StartRoutine(StartBattleTurn());
}

Routine BattleDirector::WinBattle() {
    GameManager& hub = GameManager::Instance();
    co_await Seconds{2};
    // The skills still running when the last monster fell have had two seconds to finish, and may
    // have felled the hero.
    if (GameManager::TeamRecord().IsDie()) co_return;
    SoundManager::Instance().PlaySE(SECode::Win);
    Instantiate(PrefabData::Instance().WinEffectPrefab);
    FireConditions(*_heroRecord, BootTimingCode::BattleWon);
    co_await Seconds{2};

    // A skill still in the queue may have felled her. And if she has left for the title, the battle must stay in the
    // saved game, to be won again on her return.
    if (GameManager::TeamRecord().IsDie() || hub.IsChangingScene()) co_return;
    // The battle record is cleared only after the hero's and the team's closing steps have run
    // with it in place. The next scene comes from the flag saved in StartDirector.
    _isHeroCommand = false;
    _heroRecord->FinishBattle();
    GameManager::TeamRecord().WonBattle();
    GameManager::PlayRecord().ResetBattleRecord();
    hub.LoadSceneFadeOut(_isLastBattle ? SceneName::Ending : SceneName::Dungeon);
}

}  // namespace cinder
