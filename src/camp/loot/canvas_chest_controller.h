#pragma once

#include "camp/camp_window.h"
#include "core/widgets/text_localize_controller.h"
#include "engine/scene/animator.h"
#include "rules/floors/grid_code.h"
#include "rules/items/item_record.h"

namespace cinder {

// Searching junk, grass, ore or a chest: a line says whether anything is there, and a touch leads on to the finds.
class CanvasChestController final : public CampWindow {
public:
    // `itemRecords` is the cell's own list, if it has one. The object stands open while this window does.
    void InitChest(GridCode gridCode, SharedItemList itemRecords, Handle<Object> chestObject);

    void Touch();
    void TouchClose() override;

    CINDER_FIELDS_AFTER(CampWindow, _text);
    CINDER_HANDLERS(Touch);

private:
    void UpdateInput() override;

    Handle<TextLocalizeController> _text;

    SharedItemList _slotRecords;
    bool _isItem = false;
    bool _isEnd = false;
    Handle<Animator> _animator;
    GridCode _gridCode = GridCode::None;
};

}  // namespace cinder
