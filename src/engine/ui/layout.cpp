/*
 * Works from the outside in: a layout sets the lengths it decides, lets each child settle its own
 * text and layout within them, and only then measures and places the children. ArrangeAll starts
 * from the shown objects that no parent lays out and reaches the others through Settle, while
 * ArrangeAround comes down from the root to a single object. Results go straight into the
 * children's size and position, so later steps read what earlier ones wrote.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/placement.h"
#include "engine/ui/text.h"

namespace cinder {
namespace {

// Relies on the order of the enum: Start gives 0, Center 0.5 and End 1 of the spare room.
float ShareOf(LayoutAlign align) {
    return static_cast<float>(ToInt(align)) / 2;
}

float GrowOf(const Object& object) {
    const LayoutItem* item = object.GetComponent<LayoutItem>();
    return item ? item->Grow : 0;
}

bool IsMember(const Object& child) {
    if (!child.IsActive()) return false;
    const LayoutItem* item = child.GetComponent<LayoutItem>();
    return !item || !item->IsIgnored;
}

// Then the parent's layout settles it, once it has given it its room.
bool IsLaidOutByParent(const Object& object) {
    return object.Parent() && object.Parent()->GetComponent<LayoutGroup>() && IsMember(object);
}

void Settle(const Object& object) {
    if (Text* text = object.GetComponent<Text>()) text->FitObject();
    if (LayoutGroup* group = object.GetComponent<LayoutGroup>()) group->Arrange();
}

void Resize(Object& object, int axis, float length) {
    if (object.Parent()) SetLength(object, axis, length, SizeOf(*object.Parent()));
}

}  // namespace

std::vector<Object*> LayoutGroup::Members() const {
    std::vector<Object*> members = GetObject().Children();
    std::erase_if(members, [](const Object* child) { return !IsMember(*child); });
    return members;
}

// Offsets run down but positions run up, so y is turned round: in a parent 100 high with 10 of
// padding on top, a child 20 high at offset 0 has its lower edge at 70. The anchor point is taken
// off because position counts from there.
void LayoutGroup::Put(Object& child, Vec2 offset, Vec2 ownSize) const {
    const Vec2 size = SizeWithin(child, ownSize);
    const Vec2 lowerLeft(Padding.x + offset.x, ownSize.y - Padding.w - offset.y - size.y);
    child.position = {lowerLeft + size * child.pivot - AnchorPoint(child, ownSize), child.position.z};
}

void LineLayout::Arrange() {
    const int across = 1 - _axis;
    const std::vector<Object*> members = Members();
    Vec2 ownSize = SizeOf(GetObject());
    for (Object* member : members) {
        if (Stretch) SetLength(*member, across, (ownSize - TotalPadding())[across], ownSize);
        // A growing child waits for ShareSpareRoom, which settles it once its length is known.
        // With FitContent there is no room to share, so it settles here at the length it has.
        if (FitContent || GrowOf(*member) <= 0) Settle(*member);
    }

    if (FitContent) {
        Resize(GetObject(), _axis, LengthOf(members, ownSize) + TotalPadding()[_axis]);
        // Read again, because children with stretched anchors take their size from the new one.
        ownSize = SizeOf(GetObject());
    } else {
        ShareSpareRoom(members, ownSize);
    }

    const Vec2 room = ownSize - TotalPadding();
    Vec2 offset;
    offset[_axis] = (room[_axis] - LengthOf(members, ownSize)) * ShareOf(Align);
    for (Object* member : members) {
        const Vec2 size = SizeWithin(*member, ownSize);
        offset[across] = (room - size)[across] * ShareOf(CrossAlign);
        Put(*member, offset, ownSize);
        offset[_axis] += size[_axis] + Spacing;
    }
}

float LineLayout::LengthOf(const std::vector<Object*>& members, Vec2 ownSize) const {
    // Each member adds one gap too many in total, which this takes back: three of 50 with a
    // spacing of 10 give -10 + 180 = 170.
    float length = members.empty() ? 0 : -Spacing;
    for (const Object* member : members) length += SizeWithin(*member, ownSize)[_axis] + Spacing;
    return length;
}

void LineLayout::ShareSpareRoom(const std::vector<Object*>& members, Vec2 ownSize) const {
    std::vector<Object*> growing;
    float shares = 0;
    for (Object* member : members) {
        const float grow = GrowOf(*member);
        if (grow <= 0) continue;
        // Growing children count as 0 while the rest is measured, so their old lengths do not eat
        // into the spare room.
        SetLength(*member, _axis, 0, ownSize);
        growing.push_back(member);
        shares += grow;
    }
    const float spare = std::max(0.0f, (ownSize - TotalPadding())[_axis] - LengthOf(members, ownSize));
    for (Object* member : growing) {
        // A spare 90 shared by Grow 1 and 2 gives 30 and 60.
        SetLength(*member, _axis, spare * GrowOf(*member) / shares, ownSize);
        Settle(*member);
    }
}

void GridLayout::Arrange() {
    const std::vector<Object*> members = Members();
    const int count = static_cast<int>(members.size());
    const Vec2 pitch = CellSize + Spacing;
    const float width = (SizeOf(GetObject()) - TotalPadding()).x;
    // The last column needs no gap after it, hence the added spacing: a width of 320 with cells of
    // 100 and gaps of 10 fits 330 / 110 = 3.
    const int fitting = static_cast<int>((width + Spacing.x) / std::max(pitch.x, 1.0f));
    const int columns = Columns > 0 ? Columns : std::max(1, fitting);
    // Rows are rounded up: 7 members in 3 columns take 3. Without members the height comes out as
    // minus one gap, so the fit below stops at 0.
    const Vec2 extent = pitch * Vec2(columns, (count + columns - 1) / columns) - Spacing;
    if (FitContent) Resize(GetObject(), 1, std::max(extent.y, 0.0f) + TotalPadding().y);

    const Vec2 ownSize = SizeOf(GetObject());
    const Vec2 first((width - extent.x) * ShareOf(Align), 0);
    for (int i = 0; i < count; ++i) {
        for (int axis : {0, 1}) SetLength(*members[i], axis, CellSize[axis], ownSize);
        Settle(*members[i]);
        Put(*members[i], first + pitch * Vec2(i % columns, i / columns), ownSize);
    }
}

void ArrangeAll() {
    const auto isDue = [](const Object& object) { return object.IsShown() && !IsLaidOutByParent(object); };
    for (LayoutGroup* group : LayoutGroup::All()) {
        if (isDue(group->GetObject())) group->Arrange();
    }
    for (Text* text : Text::All()) {
        if ((text->FitWidth || text->FitHeight) && isDue(text->GetObject())) text->FitObject();
    }
}

// Ancestors go first, since an object's room may depend on theirs.
void ArrangeAround(const Object& object) {
    if (object.Parent()) ArrangeAround(*object.Parent());
    if (!IsLaidOutByParent(object)) Settle(object);
}

}  // namespace cinder
