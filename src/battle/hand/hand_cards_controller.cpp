/*
 * Deals cards to the units and carries one held card from touch to play. Update deals during the
 * hero's command and fits the row, and LateUpdate moves the held card's face, which has been taken
 * off its body and put on the effect canvas. Touches, panels and keys change the shared state that
 * these read: the held card, the swipe flag and the target number. ActionCard hands the card to
 * the director, who answers through ResetSelectCard or DeleteSelctCard, and LetGo then clears that
 * state. SetSwipePanel has to come first, because Update does nothing without a panel.
 */
#include "battle/hand/hand_cards_controller.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_director.h"
#include "battle/skills/skill_manager.h"
#include "core/hub/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/geometry.h"
#include "rules/sheets/prefab_data.h"
#include "rules/units/hero_record.h"
#include "rules/units/percent_roll.h"
#include "rules/units/sides.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {
namespace {

// Seconds between two rounds of dealing, where a round gives one card to each unit still waiting.
constexpr float DEAL_INTERVAL = 0.1f;

bool AwaitsCards(const std::shared_ptr<UnitRecord>& unit) {
    return unit->DeckRecord().DealNum > 0;
}

// Both comparisons are strict: with a value of 3, TeamNumLess holds for two standing monsters but
// not for three. A rule with another condition is not called for.
bool IsCalledFor(const SpecialSkill& rule, const UnitRecord& unit) {
    using enum SpecialSkill::SpecialSkillCondition;
    if (rule.SkillCondition() == TeamNumLess) return BattleDirector::Instance().GetEnemyNum() < rule.Value();
    return rule.SkillCondition() == GuardMore && rule.Value() < unit.GetStance(StanceCode::Guard);
}

// Empty when the unit draws from its pile as usual.
std::string SpecialCardFor(const UnitRecord& unit) {
    const SpecialSkill* rule = unit.GetSpecialSkill();
    if (!rule || !RollPercent(rule->BootRate()) || !IsCalledFor(*rule, unit)) return {};
    // A special card already in the hand, under either of the rule's two IDs, is not drawn a
    // second time.
    const bool isResting = std::ranges::any_of(unit.DeckRecord().DealCards, [&](const auto& card) {
        return card->ID == rule->Skill() || card->ID == rule->UnchSkill();
    });
    return isResting ? std::string() : rule->Skill();
}

}  // namespace

void HandCardsController::SetSwipePanel(BattleRecord::Enemies enemyRecords) {
    _enemyRecords = std::move(enemyRecords);
    // One monster takes the set at index 0 and four the one at index 3. With none or more than
    // four, at() throws.
    _activeSwipePanel = _swipePanels.at(_enemyRecords.size() - 1);
}

void HandCardsController::Update() {
    if (!_activeSwipePanel) return;
    if (BattleDirector::Instance().IsHeroCommand()) Deal();

    // Only while the pointer is down: a mouse that merely rests there must not carry off a card lifted by the keys.
    _activeSwipePanel->SetActive(IsSelect() && Input::IsPointerHeld());
    SpaceRow();
}

// After the skill engine's steps, each of which redraws the cards without their notes.
void HandCardsController::LateUpdate() {
    if (!IsSelect()) return;
    _selectCardController->ShowSubInfo(!_isSwipe);
    Object& face = *_selectCardController->ChildObject();
    _isSwipe ? DragHeldCard(face) : EnlargeHeldCard(face);
}

void HandCardsController::Deal() {
    BattleDirector& director = BattleDirector::Instance();
    const UnitList& units = director.UnitRecords();
    // The timer runs down only while somebody waits. With DealNum at 3 and 1, the first round
    // deals to both units and the next two to the first alone.
    if (std::ranges::any_of(units, AwaitsCards) && (_lagTimer -= Clock::Delta()) <= 0) {
        _lagTimer = DEAL_INTERVAL;
        for (const std::shared_ptr<UnitRecord>& unit : units) {
            if (!AwaitsCards(unit)) continue;
            std::shared_ptr<SkillRecord> card = unit->DeckRecord().DrawCard(SpecialCardFor(*unit));
            // Counted down even when DrawCard yields nothing, or an exhausted pile would keep the
            // deal waiting and the button hidden.
            --unit->DeckRecord().DealNum;
            if (card) CreateCard(unit, std::move(card), true);
        }
    }
    // Holds on every frame of the command once dealing is over, so the display keeps being
    // refreshed and the button shown until TouchTurn ends the command.
    if (std::ranges::none_of(units, AwaitsCards)) {
        director.UpdateInfo();
        director.ShowButton();
    }
}

void HandCardsController::SetFullDeal() {
    for (const std::shared_ptr<UnitRecord>& unit : Standing(BattleDirector::Instance().UnitRecords())) {
        // The old views go first, so that the row ends up with one for each card in the hand.
        unit->SkillCardTransform()->DestroyChildren();
        for (const std::shared_ptr<SkillRecord>& card : unit->DeckRecord().DealCards) CreateCard(unit, card, false);
    }
}

// The hero gets a card that answers to touch, and a monster an icon that is given SkillAction
// directly. Cards that are not being dealt return early, without the sound or the deal effect.
void HandCardsController::CreateCard(const std::shared_ptr<UnitRecord>& unitRecord,
                                     std::shared_ptr<SkillRecord> skillRecord, bool isDeal) {
    const PrefabData& prefabs = PrefabData::Instance();
    Object* row = unitRecord->SkillCardTransform().Get();
    CardView* view = nullptr;
    if (unitRecord->IsHero()) {
        auto& card = Instantiate<CardController>(prefabs.CardPrefab, row);
        card.SetSkill(cardNumber, unitRecord, skillRecord, Bind(this, &HandCardsController::TouchDownCard),
                      Bind(this, &HandCardsController::TouchUpCard));
        view = &card;
    } else {
        auto& icon = Instantiate<IconNextSkillController>(prefabs.IconEnemySkillPrefab, row);
        icon.SetSkillRecord(cardNumber, skillRecord, unitRecord,
                            Bind(&BattleDirector::Instance(), &BattleDirector::SkillAction));
        view = &icon;
    }
    unitRecord->DealCard().emplace_back(view);
    view->ShowSkill(false);
    ++cardNumber;
    if (!isDeal) return;

    if (unitRecord->IsHero()) SoundManager::Instance().PlaySE(SECode::DealCard);
    if (!skillRecord->SkillParams().DealElement.empty()) {
        // Queued with an empty callback: FinishSkill does not run for a deal effect, so the card
        // stays in the hand.
        SkillManager::Instance().SetSkill({*view, BootCode::Deal, unitRecord, {}});
    }
}

std::vector<Handle<CardController>> HandCardsController::Cards() const {
    std::vector<Handle<CardController>> cards;
    for (const Object* child : _cardsLayout->GetObject().Children()) {
        auto* card = child->GetComponent<CardController>();
        // A played card's view can still be a child of the row, so it has to be left out here.
        if (!card->IsDeleted()) cards.emplace_back(card);
    }
    return cards;
}

void HandCardsController::SpaceRow() {
    const std::vector<Object*>& cards = _cardsLayout->GetObject().Children();
    const auto count = static_cast<float>(cards.size());
    // Takes the first card's width for them all. Six cards of 200 in a row of 1000 overflow by
    // 200, and five gaps of -40 absorb that. Rounding up keeps the row from sticking out, and a
    // single card has no gap to divide by.
    const float overflow = count > 1 ? cards.front()->size.x * count - _cardsLayout->GetObject().size.x : 0;
    _cardsLayout->Spacing = overflow > 0 ? -std::ceil(overflow / (count - 1)) : 0;
}

void HandCardsController::TouchDownCard(CardController& cardController) {
    if (!BattleDirector::Instance().IsHeroCommand()) return;
    // Puts back a card that is already held, so that at most one is out of the row.
    CancelCard();
    _selectCardController = &cardController;
    // The hero's target outlives a swipe, so the last card's aim would otherwise carry over to one
    // that is played without aiming.
    GameManager::HeroRecord().TargetNo = UnitRecord::FIRST_LIVING;

    Object& face = *cardController.ChildObject();
    // Read before the change of parent and restored after it, so that the face does not jump on
    // the screen.
    const Vec2 place = LocalToScreen(face, Vec2(0));
    face.SetParent(*_canvasEffectTransform);
    MoveToScreenPoint(face, place);
    cardController.BodyObject()->SetActive(false);

    _selectEffect->SetParent(face);
    _selectEffect->SetSiblingIndex(0);
    _selectEffect->SetActive(true);
}

void HandCardsController::EnlargeHeldCard(Object& face) {
    const float step = Clock::Delta() * CARD_MOVESPEEED;
    // A face above its resting place snaps to it, and one below glides up. In a frame of 0.02
    // seconds the step is 0.2: a fifth of the distance goes, and the scale grows from 1 to 1.2.
    // Capping the step at 1 keeps a long frame from overshooting.
    face.position = face.position.y > 0 ? Vec3(0) : face.position * (1 - std::min(step, 1.0f));
    face.scale = Vec3(std::min(face.scale.x + step, CARD_EXPANSIONSIZE));
}

void HandCardsController::DragHeldCard(Object& face) {
    // It hangs below the finger, so that it hides neither the monster nor the mark.
    MoveToScreenPoint(face, Input::PointerPosition() - Vec2(0, RectSize(face).y * 0.7f));
    face.scale = Vec3(std::max(face.scale.x - Clock::Delta() * CARD_MOVESPEEED, 1.0f));
    if (_swaipeTargetNo >= 0 && _selectCardController->SkillRecord()->SkillParams().IsTargetSelectable()) Aim();
}

void HandCardsController::Aim() {
    const EnemyRecord& monster = *_enemyRecords[_swaipeTargetNo];
    // The monster may have fallen since the pointer entered its panel. The aim then returns to the
    // first living one and the mark is hidden.
    const EnemyController* model = monster.IsStanding() ? ModelOf(monster) : nullptr;
    GameManager::HeroRecord().TargetNo = model ? monster.UnitNumber() : UnitRecord::FIRST_LIVING;
    _targetMark->SetActive(model != nullptr);
    if (model) MoveToScreenPoint(*_targetMark, Camera::Main()->WorldToScreen(model->GetCenterPoint()));
}

void HandCardsController::SwipeEnter(int no) {
    if (BattleDirector::Instance().IsBattleFinish() || !IsSelect()) return;
    _swaipeTargetNo = NearestStanding(no);
    // Set even when no standing monster was found, so the card follows the finger and is played on
    // release, but Aim is not called.
    _isSwipe = true;
}

// Looks towards the nearer end of the line first, and turns round there.
int HandCardsController::NearestStanding(int no) const {
    const int last = static_cast<int>(_enemyRecords.size()) - 1;
    // With four monsters, number 2 has its nearer end on the right: if 2 and 3 are down, the
    // search visits 2, 3, 2 and then 1. The limit of ten steps ends it when all are down; the
    // longest search needs five.
    int direction = last == 3 && no == 2 ? 1 : -1;
    for (int step = 0; step < 10 && no >= 0 && no <= last; ++step, no += direction) {
        if (_enemyRecords[no]->IsStanding()) return no;
        if (no == 0) direction = 1;
        if (no == last) direction = -1;
    }
    return -1;
}

void HandCardsController::SwipeExit() {
    _swaipeTargetNo = -1;
    _isSwipe = false;
    _targetMark->SetActive(false);
}

void HandCardsController::TouchUpCard() {
    _isSwipe ? ActionCard() : CancelCard();
}

void HandCardsController::ActionCard() {
    if (!IsSelect()) return;
    if (auto* tutorial = CanvasTutorialController::FindInstance()) tutorial->FinishBattle1();
    // The held card must not be used after this call, since both of the director's answers clear
    // it.
    BattleDirector::Instance().SkillAction(*_selectCardController);
}

void HandCardsController::CancelCard() {
    if (IsSelect()) ResetSelectCard(*_selectCardController);
}

void HandCardsController::ResetSelectCard(ISkillCard& skillCard) {
    Object& face = *skillCard.ChildObject();
    // Undoes TouchDownCard: the body is shown again, and the face returns to it at its resting
    // place and size.
    skillCard.BodyObject()->SetActive(true);
    face.SetParent(*skillCard.BodyObject());
    face.position = Vec3(0);
    face.scale = Vec3(1);
    LetGo();
}

void HandCardsController::DeleteSelctCard(ISkillCard& skillCard) {
    // LetGo must come before Delete, because it moves the select effect off the face, where it
    // would otherwise go with the card. A monster's icon is not held, so it leaves the player's
    // selection alone.
    if (skillCard.UserRecord()->IsHero()) LetGo();
    skillCard.Delete();
}

void HandCardsController::LetGo() {
    if (IsSelect()) _selectCardController->ShowSubInfo(false);
    _selectCardController = nullptr;
    _selectEffect->SetParent(*_canvasEffectTransform);
    _selectEffect->SetActive(false);
    SwipeExit();
}

}  // namespace cinder
