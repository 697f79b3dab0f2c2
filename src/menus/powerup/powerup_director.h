#pragma once

#include "core/hub/director.h"
#include "core/widgets/button_controller.h"
#include "engine/ui/text.h"
#include "views/widgets/icon_controller.h"

namespace cinder {

// Between runs: banked souls buy permanent power-ups. Nothing is stored until the next scene starts.
class PowerupDirector final : public Component, public IDirector {
public:
    void StartDirector() override;

    void ShowPowerup();
    // Only its disabled button keeps a power-up from passing its maximum.
    void TouchPowerup(int no);
    void TouchDungeon();
    void TouchConfig();

    CINDER_FIELDS(SoulText, Powerups, DungeonButton, Effect);
    CINDER_HANDLERS(TouchConfig);

private:
    void Start() override;

    Handle<Text> SoulText;
    // Icon i is power-up i, and its object is its button.
    std::vector<Handle<IconController>> Powerups;
    Handle<ButtonController> DungeonButton;
    Prefab Effect;
};

}  // namespace cinder
