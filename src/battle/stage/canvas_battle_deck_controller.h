#pragma once

#include "camp/camp_window.h"
#include "camp/skills/skill_list_controller.h"

namespace cinder {

// Lists the hero's draw pile as it is when the window has opened.
class CanvasBattleDeckController final : public CampWindow {
public:
    void OnOpenWindow() override { GetComponent<SkillListController>()->ShowBattleSkillList(); }

private:
    void UpdateInput() override { CloseOnB(); }
};

}  // namespace cinder
