#pragma once

#include <queue>

#include "engine/scene/singleton.h"
#include "rules/items/item_record.h"
#include "rules/run/game_links.h"
#include "rules/skills/skill_record.h"

namespace cinder {

// Announces what the hero gains, one popup a second, items before cards. Each scene has its own.
class CanvasPopupController final : public Component, public Singleton<CanvasPopupController>, public IGainPopups {
public:
    CINDER_FIELDS(_content);

    void SetPopup(const ItemRecord& itemRecord) override { _popupItemRecords.push(itemRecord); }
    void SetPopup(const SkillRecord& skillRecord) override { _popupSkillRecords.push(skillRecord); }

private:
    void OnCreate() override;
    void Update() override;
    void Show(const Prefab& prefab, const Sprite& icon, const std::string& name);

    Handle<Object> _content;
    std::queue<ItemRecord> _popupItemRecords;
    std::queue<SkillRecord> _popupSkillRecords;
    float timer = 0;
};

}  // namespace cinder
