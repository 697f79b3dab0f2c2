#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rules/floors/map_record.h"

namespace cinder {

// One cell on the map.
class MappingGridController final : public Component {
public:
    void ShowGrid(const MapRecord& map, Cell pos);
    // Makes this cell the goal of the automatic walk.
    void TouchGrid();

    CINDER_FIELDS(_wall, _floor, _icon, _icons, _enemy, _ladderText, _inactiveMark);
    CINDER_HANDLERS(TouchGrid);

private:
    struct CodeIcon {
        GridCode code = GridCode::None;
        Sprite sprite;

        CINDER_FIELDS(code, sprite);
    };

    void ShowIcon();

    // The edges, clockwise from the north.
    std::array<Handle<Object>, 8> _wall;
    Handle<Object> _floor;
    Handle<Image> _icon;
    std::vector<CodeIcon> _icons;
    Handle<Object> _enemy;
    Handle<Text> _ladderText;
    Handle<Object> _inactiveMark;

    Cell _pos;
    bool _isWall = false;
    GridCode _gridCode = GridCode::None;
};

}  // namespace cinder
