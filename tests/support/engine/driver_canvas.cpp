// The part of the driver that looks at the canvas.

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/screen.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "engine/ui/geometry.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/engine/driver.h"

namespace cinder {
namespace {

// The root is left out, since the recursion ends at an object whose parent has no parent: Yes in a
// Dialog under the root gives "Dialog/Yes".
std::string PathOf(const Object& object) {
    const Object* parent = object.Parent();
    return parent && parent->Parent() ? PathOf(*parent) + "/" + object.name : object.name;
}

Vec2 MiddleOf(const Object& object) {
    return ScreenRect(object).Center();
}

// What keeps a finger from the object; nothing when it can be pressed, by itself, as a button's label or as the frame
// around one.
std::optional<std::string> ObstacleTo(const Object& object) {
    if (!object.IsShown()) return "is not shown";
    const Vec2 point = MiddleOf(object);
    if (!Rect{Vec2(0), Screen::Size()}.Contains(point)) {
        return fmt::format("is off the screen at ({}, {})", point.x, point.y);
    }
    const Object* target = UiSystem::PointerTargetAt(point);
    if (!target) return "takes no pointer, or is clipped away";
    // The press lands on the object or on something inside it, as when a frame surrounds a button.
    if (target->IsWithin(object)) return std::nullopt;
    if (object.IsWithin(*target)) {
        // Here an ancestor gets the press. An object with a handler of its own should have been
        // hit itself, so it must be clipped at that point. One without a handler is like a
        // button's label, and pressing it presses the button.
        const bool isTargetItself = object.GetComponent<PointerHandler>() != nullptr;
        return isTargetItself ? std::optional<std::string>("is clipped away") : std::nullopt;
    }
    return fmt::format("is covered by '{}'", PathOf(*target));
}

std::vector<std::string> TextsWithin(const Object& root) {
    std::vector<std::string> texts;
    for (const Text* text : root.GetComponentsInChildren<Text>()) {
        if (text->GetObject().IsShown()) texts.push_back(text->ShownText());
    }
    // Goes by the text as shown, so one that has nothing left to show is dropped as well.
    std::erase(texts, "");
    return texts;
}

}  // namespace

void Driver::WaitUntilTappable(std::string_view path, float watchdog) {
    WaitUntil([&] { return CanTap(path); }, watchdog, fmt::format("'{}' to take taps", path));
}

bool Driver::CanTap(std::string_view path) const {
    return std::ranges::any_of(FindAll(path), [this](const Object* object) { return CanTap(*object); });
}

bool Driver::CanTap(const Object& object) const {
    // The target can be dereferenced because ObstacleTo reports an obstacle when there is none,
    // and && then stops. HearsPointer makes this stricter than PointOn, which still gives a point
    // on a disabled button.
    return !ObstacleTo(object) && UiSystem::HearsPointer(*UiSystem::PointerTargetAt(MiddleOf(object)));
}

Vec2 Driver::PointOn(std::string_view path) const {
    for (const Object* object : FindAll(path)) {
        if (!ObstacleTo(*object)) return MiddleOf(*object);
    }
    // Reached only when no match can be pressed. Find throws if nothing has that path; otherwise
    // the call for the first match throws and names its obstacle.
    return PointOn(Find(path));
}

Vec2 Driver::PointOn(const Object& object) const {
    if (const std::optional<std::string> obstacle = ObstacleTo(object)) {
        throw DriverError(fmt::format("'{}' {}", PathOf(object), *obstacle));
    }
    return MiddleOf(object);
}

std::vector<std::string> Driver::ShownTexts() const {
    return TextsWithin(World::Current().Root());
}

bool Driver::ShowsText(std::string_view part) const {
    // Each text is searched by itself, so a part that runs across two texts is not found.
    return std::ranges::any_of(ShownTexts(), [&](const std::string& text) { return Contains(text, part); });
}

std::string Driver::TextOf(std::string_view path) const {
    // Reads only the first match in tree order, and throws through Find when there is none.
    return fmt::format("{}", fmt::join(TextsWithin(Find(path)), "\n"));
}

}  // namespace cinder
