#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/cards/card_child_controller.h"
#include "views/cards/card_view.h"
#include "views/cards/card_wording.h"

namespace cinder {

// One skill card: in the hand, in a list, enlarged, or on its way into the deck.
class CardController final : public CardView {
public:
    using TouchDownCallback = std::function<void(CardController&)>;

    // How far the selected card's face is lifted, and in how many seconds.
    static constexpr float selectY = 60;
    static constexpr float selectSpeed = 0.15f;

    CINDER_FIELDS_AFTER(CardView, _cardChildController, Icon, _cornerIcon, FrameImages, LevelTransform, LevelMarkPrefab,
                        SkillPointObject, SkillPointText, ArrowPointObject, MaterialPointObject, MateriallPointText,
                        RangeOption, SlashOption, FireAttribute, IceAttribute, EnergyAttribute, _captionText, _infoText,
                        _orderText, CheckObject, removeSpeed, _infoPrefab, _infoTransform);
    CINDER_HANDLERS(TouchDown, TouchUp);

    // Follow it with ShowSkill. The user and both callbacks may be empty.
    void SetSkill(int cardNumber, std::shared_ptr<UnitRecord> userRecord,
                  std::shared_ptr<cinder::SkillRecord> skillRecord, TouchDownCallback touchDownAction,
                  Action touchUpAction);
    // Cheap while nothing that the card shows has changed.
    void ShowSkill(bool isSubInfo) override;
    // Shows or hides the notes beside the card.
    void ShowSubInfo(bool isShow);

    // A card that is on its way out can no longer be picked up.
    void TouchDown();
    void TouchUp() { RunIfSet(TouchUpAction); }

    // Each of these three ends in the card's destruction.
    void PutoutEffect(UseCode useCode) override;
    void Delete() override;
    // It was played, and has only its last moment on the screen left.
    bool IsDeleted() const { return _isDeleted; }
    void DeckInEffect(Handle<Object> target);

    bool IsSelect = false;

private:
    void Update() override;
    void OnDestroy() override;

    void ShowCosts();
    void ShowMarks();
    void ShowWording();
    void FadeAway();
    void Lift();
    bool IsHalfCovered() const;
    Routine FlyTo(Handle<Object> target);

    Handle<CardChildController> _cardChildController;
    Handle<Image> Icon;
    // Repeats the icon while the next card of a crowded hand covers it.
    Handle<Image> _cornerIcon;
    std::vector<Handle<Image>> FrameImages;
    Handle<Object> LevelTransform;
    Prefab LevelMarkPrefab;
    Handle<Object> SkillPointObject;
    Handle<Text> SkillPointText;
    Handle<Object> ArrowPointObject;
    Handle<Object> MaterialPointObject;
    Handle<Text> MateriallPointText;
    Handle<Object> RangeOption, SlashOption;
    Handle<Object> FireAttribute, IceAttribute, EnergyAttribute;
    Handle<Text> _captionText, _infoText, _orderText;
    Handle<Object> CheckObject;

    bool _isRemoveEffect = false;
    bool _isDeleted = false;
    float removeSpeed = 4;
    TouchDownCallback TouchDownAction;
    Action TouchUpAction;

    Prefab _infoPrefab;
    Handle<Object> _infoTransform;
    bool _isSubInfo = false;
    std::vector<size_t> _wordedFrom;
    std::vector<CardWording::Note> _notes;  // one for each child of _infoTransform
};

}  // namespace cinder
