/*
 * Turns an element's target code into the list of units that one repetition reaches. ChooseTargets
 * maps each code onto small helpers that start from the user's team, its enemies or the unit given
 * with the use, drop the fallen where the code calls for it, and may draw one at random. Sides are
 * relative to the user, so the same codes serve units of either side. An empty list is a normal
 * answer.
 */
#include "battle/skills/skill_targets.h"

#include <algorithm>

#include "engine/base/random.h"
#include "rules/units/sides.h"

namespace cinder {
namespace {

UnitList OneAtRandom(const UnitList& units) {
    if (units.empty()) return {};
    return {units[Random::Range(0, static_cast<int>(units.size()))]};
}

template <class Test>
UnitList FirstWhere(const UnitList& units, Test test) {
    const auto found = std::ranges::find_if(units, [&](const auto& unit) { return test(*unit); });
    return found != units.end() ? UnitList{*found} : UnitList{};
}

// Does not ask whether the unit still stands, so a fallen one is handed on.
UnitList Given(const SkillUse& use) {
    return use.status.TargetRecord ? UnitList{use.status.TargetRecord} : UnitList{};
}

UnitList OwnSide(const UnitRecord& user, const SkillElement& element) {
    return element.IsDefeated() ? GetTeamRecords(user) : Standing(GetTeamRecords(user));
}

UnitList Friends(const UnitRecord& user, const SkillElement& element) {
    UnitList friends = OwnSide(user, element);
    // Compares addresses, so only the user itself drops out.
    std::erase_if(friends, [&](const auto& unit) { return unit.get() == &user; });
    return friends;
}

// One that the player chose stays the target after it has fallen.
UnitList ChosenOpponent(const UnitRecord& user) {
    // If no unit bears the chosen number, the list is empty; no other enemy takes its place.
    return FirstWhere(GetEnemyRecords(user), [&](const UnitRecord& unit) {
        return user.TargetNo == UnitRecord::FIRST_LIVING ? unit.IsStanding() : unit.UnitNumber() == user.TargetNo;
    });
}

UnitList LastStruck(const SkillUse& use) {
    // A target given with the use wins over the remembered one. With neither that nor a stage to
    // search, the result is empty.
    if (use.status.TargetRecord || !use.stage) return Given(use);
    return Standing(FirstWhere(use.stage->UnitRecords(),
                               [&](const UnitRecord& unit) { return unit.UnitID() == use.user.LastAttackID; }));
}

UnitList Everyone(const UnitRecord& user) {
    UnitList units = GetTeamRecords(user);
    std::ranges::copy(GetEnemyRecords(user), std::back_inserter(units));
    return Standing(std::move(units));
}

}  // namespace

bool LacksOpponents(const SkillUse& use, const SkillElement& element) {
    using enum TargetCode;
    // Other codes may also find nobody, but then only that repetition goes without targets and the
    // use continues.
    const bool needsThem = element.Target == Enemy || element.Target == EnemyAll || element.Target == EnemyRandom;
    return needsThem && GetEnemyRecords(use.user).empty();
}

UnitList ChooseTargets(const SkillUse& use, const SkillElement& element) {
    using enum TargetCode;
    switch (element.Target) {
        case None:
        case Counter: return Given(use);
        case Self: return {use.user.shared_from_this()};
        case Friend:
        case FriendAll: return Friends(use.user, element);
        case Team: return OwnSide(use.user, element);
        case RandomTeam: return OneAtRandom(OwnSide(use.user, element));
        case Enemy: return ChosenOpponent(use.user);
        case EnemyAll: return Standing(GetEnemyRecords(use.user));
        case EnemyRandom: return OneAtRandom(Standing(GetEnemyRecords(use.user)));
        case LastTarget: return LastStruck(use);
        case All: return Everyone(use.user);
        case AllRandom: return OneAtRandom(Everyone(use.user));
    }
    // Reached only by a value that no case names, which then aims at nobody.
    return {};
}

}  // namespace cinder
