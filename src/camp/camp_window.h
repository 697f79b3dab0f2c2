#pragma once

#include "core/windows/canvas_base_controller.h"
#include "rules/floors/cell.h"

namespace cinder {

// What the camp's windows share.
class CampWindow : public CanvasBaseController {
public:
    virtual void TouchClose();

    CINDER_HANDLERS(TouchClose);

protected:
    // False while it is leaving or something lies over it.
    bool TakesKeys() const;
    // For UpdateInput, in the windows that B closes.
    void CloseOnB();
    // Like Close, but the party cannot walk off its cell before `onClosed` has run.
    void CloseHoldingParty(Action onClosed);

    static Cell PartyCell();
    // Marks the facility or the finds on the party's cell as used.
    static void UseUpPartyCell();
};

}  // namespace cinder
