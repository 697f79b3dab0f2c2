/*
 * Shows a monster's coming skill as an icon with its power, and asks the current director to
 * display the full card while the icon is held. SetSkillRecord must precede ShowSkill, which reads
 * the record unchecked. ShowInfo and HideInfo look up the display afresh on each call, so no
 * pointer to a director is kept.
 */
#include "views/cards/icon_next_skill_controller.h"

#include "core/hub/game_manager.h"
#include "rules/skills/skill_calculator.h"
#include "views/widgets/optional_parts.h"

namespace cinder {
namespace {

// Gives null when there is no game manager, or when its director does not implement the interface.
IEnemyCardDisplay* FindDisplay() {
    const GameManager* hub = GameManager::FindInstance();
    return hub ? dynamic_cast<IEnemyCardDisplay*>(hub->Director.Get()) : nullptr;
}

}  // namespace

void IconNextSkillController::SetSkillRecord(int cardNumber, std::shared_ptr<cinder::SkillRecord> skillRecord,
                                             std::shared_ptr<UnitRecord> userRecord, SkillCallback skillAction) {
    _cardNumber = cardNumber;
    _skillRecord = std::move(skillRecord);
    _userRecord = std::move(userRecord);
    _skillAction = std::move(skillAction);
}

void IconNextSkillController::ShowSkill(bool) {
    ShowIcon(IconImage, _skillRecord->GetIcon());
    const SkillElement* element = _skillRecord->SkillParams().GetFirstElement();
    const bool hasPower = element && element->SkillCode != SkillCode::None;
    // The -1 stands for no power and leaves the text empty, whereas a real power of 0 is shown as
    // "0".
    const int power = hasPower ? SkillCalculator::GetSkillPower(_userRecord.get(), element, *_skillRecord, false) : -1;
    ShowText(InfoText, power >= 0 ? std::to_string(power) : "");
}

void IconNextSkillController::ShowInfo() {
    IEnemyCardDisplay* display = FindDisplay();
    // PutoutEffect sets _isAction, and from then on holding the icon opens nothing. HideInfo has
    // no such test, so a card already open can still be closed.
    if (_isAction || !display) return;
    _isShowingInfo = true;
    display->ShowEnemyCardInfo(_userRecord, _skillRecord);
}

void IconNextSkillController::HideInfo() {
    _isShowingInfo = false;
    if (IEnemyCardDisplay* display = FindDisplay()) display->HideEnemyCardInfo();
}

// An icon that goes while it is held gets no release, and would leave its card up for good.
void IconNextSkillController::OnDestroy() {
    if (_isShowingInfo) HideInfo();
}

void IconNextSkillController::UseSkill() {
    // The callback runs while the skill is still among the dealt cards; it is taken out only
    // afterwards.
    if (_skillAction) _skillAction(*this);
    LeaveDeal();
}

}  // namespace cinder
