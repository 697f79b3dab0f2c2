#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/cards/card_view.h"

namespace cinder {

// A director that can show a monster's card in full implements this as well.
class IEnemyCardDisplay {
public:
    virtual void ShowEnemyCardInfo(std::shared_ptr<UnitRecord> unitRecord,
                                   std::shared_ptr<SkillRecord> skillRecord) = 0;
    virtual void HideEnemyCardInfo() = 0;

protected:
    virtual ~IEnemyCardDisplay() = default;
};

// A skill that a monster will use in its coming turn. Holding it shows the whole card.
class IconNextSkillController final : public CardView {
public:
    using SkillCallback = std::function<void(ISkillCard&)>;

    CINDER_FIELDS_AFTER(CardView, IconImage, InfoText);
    CINDER_HANDLERS(ShowInfo, HideInfo);

    void SetSkillRecord(int cardNumber, std::shared_ptr<cinder::SkillRecord> skillRecord,
                        std::shared_ptr<UnitRecord> userRecord, SkillCallback skillAction);
    void ShowSkill(bool isSubInfo) override;

    void ShowInfo();
    void HideInfo();

    // Both take it out of the monster's dealt cards.
    void UseSkill();
    void DisableSkill() { LeaveDeal(); }

    void Delete() override { GetObject().SetActive(false); }
    void PutoutEffect(UseCode) override { _isAction = true; }

    Handle<Image> IconImage;
    Handle<Text> InfoText;

private:
    void OnDestroy() override;

    SkillCallback _skillAction;
    bool _isAction = false;
    bool _isShowingInfo = false;
};

}  // namespace cinder
