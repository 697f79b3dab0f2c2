#pragma once

#include "engine/scene/component.h"
#include "engine/scene/listed.h"

namespace cinder {

// Start is the left or the top.
CINDER_ENUM(LayoutAlign, Start, Center, End);

// Sets the positions of its object's active children, every frame. To move a child by hand or by a clip, move
// something inside it.
class LayoutGroup : public Component, public Listed<LayoutGroup> {
public:
    LayoutGroup() : Listed(this) {}
    CINDER_FIELDS(Padding, Align, FitContent);

    virtual void Arrange() = 0;

    // Left, bottom, right, top.
    Vec4 Padding{0};
    // Where the children gather when they leave room: along a row or a column, and across a grid.
    LayoutAlign Align = LayoutAlign::Start;
    // The object becomes as long as its children need: a row as wide, a column or a grid as high.
    bool FitContent = false;

protected:
    std::vector<Object*> Members() const;
    Vec2 TotalPadding() const { return {Padding.x + Padding.z, Padding.y + Padding.w}; }
    // `offset` leads right and down from the padded top left corner to the child's own.
    void Put(Object& child, Vec2 offset, Vec2 ownSize) const;
};

class LineLayout : public LayoutGroup {
public:
    CINDER_FIELDS_AFTER(LayoutGroup, Spacing, CrossAlign, Stretch);

    void Arrange() override;

    // May be negative, so that the children overlap.
    float Spacing = 0;
    LayoutAlign CrossAlign = LayoutAlign::Center;
    // The children become as high as the row, or as wide as the column.
    bool Stretch = false;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    float LengthOf(const std::vector<Object*>& members, Vec2 ownSize) const;
    void ShareSpareRoom(const std::vector<Object*>& members, Vec2 ownSize) const;

    int _axis;
};

// Left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

// Top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

// Equal cells in rows, from the top left.
class GridLayout final : public LayoutGroup {
public:
    CINDER_FIELDS_AFTER(LayoutGroup, CellSize, Spacing, Columns);

    void Arrange() override;

    Vec2 CellSize{100};
    Vec2 Spacing{0};
    // 0 means as many as fit.
    int Columns = 0;
};

// How the layout of the parent treats this object.
class LayoutItem final : public Component {
public:
    CINDER_FIELDS(IsIgnored, Grow);

    bool IsIgnored = false;
    // Above 0, its length is this share of what the other children leave of a row or a column.
    float Grow = 0;
};

// Runs every shown layout and fits every shown text.
void ArrangeAll();
// The same for those that decide this object's rectangle, shown or not.
void ArrangeAround(const Object& object);

}  // namespace cinder
