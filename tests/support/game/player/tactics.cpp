/*
 * Chooses the hero's next card by trying the sets of cards in the hand that can be paid for. Each
 * card is first reduced to expected damage, guard and extras, and the same estimate applied to the
 * monsters' dealt cards gives their threat. A set is then scored by playing it against a copy of
 * the foes and charging for the damage still to come. Only the first card of the best set is
 * returned, so the plan is made afresh after each play. The estimate also yields the efficiency
 * figure by which decks are judged.
 */
#include "support/game/player/tactics.h"

#include <bit>

#include "rules/skills/skill_calculator.h"
#include "support/game/player/hero_state.h"

namespace cinder::player {
namespace {

// What one use of a card comes to.
struct Outcome {
    float damage = 0;
    float damageToAll = 0;
    float guard = 0;
    // All else, in points of life.
    float extras = 0;
};

void AddElement(Outcome& outcome, const SkillElement& element, float power, UnitRecord& user) {
    using enum SkillCode;
    // Relies on the target codes for the hero's own side coming before Enemy.
    const bool isOnSelf = element.Target < TargetCode::Enemy;
    switch (element.SkillCode) {
        case Damage:
        case DamageToRecovery:
            // Damage to the user counts against the card, at one and a half times its size.
            if (isOnSelf) power = -1.5f * power;
            (isOnSelf                                 ? outcome.extras
             : element.Target == TargetCode::EnemyAll ? outcome.damageToAll
                                                      : outcome.damage) += power;
            break;
        case Guard: outcome.guard += power; break;
        // Healing is worth no more than the life that is missing, so at full life it adds nothing.
        case Recovery: outcome.extras += std::min(power, static_cast<float>(user.GetMaxLP() - user.GetLP())); break;
        case Charge: outcome.extras += 0.7f * power; break;
        case Draw: outcome.extras += 1.5f * power; break;
        case SkillPoint: outcome.extras += 4 * power; break;
        case ShareLP: outcome.extras -= 10; break;
        case Condition:
        // Power counts up to 6: a condition of power 4 is worth 4, and none more than 5.
        case DamagedCondition: outcome.extras += 2 + std::min(power, 6.0f) / 2; break;
        default: outcome.extras += 1.5f; break;
    }
}

Outcome OutcomeOf(const SkillRecord& card, UnitRecord& user) {
    const SkillParams& skill = card.SkillParams();
    Outcome outcome;
    for (const SkillElement& element : skill.UseElement) {
        const int power = SkillCalculator::GetSkillPower(&user, &element, card, false);
        // The chance of success scales the power: 10 at 80 percent, applied twice, adds 16.
        for (int i = 0; i < element.Boot() * skill.Boot(); ++i) {
            AddElement(outcome, element, static_cast<float>(power) * static_cast<float>(element.SuccessRate()) / 100,
                       user);
        }
    }
    // It would do harm if it stayed in the hand.
    if (skill.CategoryCode == CategoryCode::Bad && !skill.ReserveElement.empty()) outcome.extras += 4;
    return outcome;
}

struct Foe {
    size_t index;
    float toughness;
    float threat;
};

// The standing monsters, those first that threaten most for their toughness.
std::vector<Foe> SizeUpFoes() {
    std::vector<Foe> foes;
    const BattleRecord::Enemies& monsters = CurrentGame::Battle()->EnemyList();
    for (size_t i = 0; i < monsters.size(); ++i) {
        EnemyRecord& monster = *monsters[i];
        if (!monster.IsStanding()) continue;
        Foe foe{i, static_cast<float>(monster.GetLP()) + static_cast<float>(monster.GetStance(StanceCode::Guard)), 0};
        for (const auto& card : monster.DeckRecord().DealCards) {
            const Outcome announced = OutcomeOf(*card, monster);
            foe.threat += announced.damage + announced.damageToAll;
        }
        foes.push_back(foe);
    }
    // The 5 keeps harmless monsters in the ranking: threat 0 with toughness 8 gives 0.63 and goes
    // before threat 10 with toughness 30, which gives 0.5.
    std::ranges::stable_sort(foes, std::greater{}, [](const Foe& foe) { return (foe.threat + 5) / foe.toughness; });
    return foes;
}

struct Option {
    size_t card;
    Outcome outcome;
    std::array<int, 3> cost;
};

// A set is a bit mask over the options, with bit 0 for the first of them.
bool IsChosen(unsigned set, size_t option) {
    return (set >> option & 1) != 0;
}

bool IsAffordable(const std::vector<Option>& options, unsigned set) {
    return std::ranges::all_of(MembersOf<PointCode>(), [&](PointCode pool) {
        int cost = 0;
        for (size_t i = 0; i < options.size(); ++i) cost += IsChosen(set, i) ? options[i].cost[ToInt(pool)] : 0;
        return cost == 0 || cost <= Hero().GetPoint(pool);
    });
}

// The foes are taken by value because scoring wears them down, and the next set must meet them
// whole.
float Score(const std::vector<Option>& options, unsigned set, std::vector<Foe> foes) {
    float score = 0;
    auto guard = static_cast<float>(Hero().GetStance(StanceCode::Guard));
    const auto strike = [&](Foe& foe, float damage) {
        if (foe.toughness <= 0) return;
        // Damage beyond what the foe has left is worth nothing: 12 against a toughness of 10
        // scores 10, plus 8 for the kill.
        score += std::min(damage, foe.toughness);
        foe.toughness -= damage;
        if (foe.toughness <= 0) score += 8;
    };
    for (size_t i = 0; i < options.size(); ++i) {
        if (!IsChosen(set, i)) continue;
        const Outcome& outcome = options[i].outcome;
        const auto target = std::ranges::find_if(foes, [](const Foe& foe) { return foe.toughness > 0; });
        // With no foe left, further cards add nothing, so a set that includes them can't beat the
        // smaller one tried before it.
        if (target == foes.end()) break;
        strike(*target, outcome.damage);
        for (Foe& foe : foes) strike(foe, outcome.damageToAll);
        guard += outcome.guard;
        score += outcome.extras;
    }

    float incoming = -guard;
    for (const Foe& foe : foes) incoming += foe.toughness > 0 ? foe.threat : 0;
    const bool isFatal = incoming >= static_cast<float>(Hero().GetLP());
    // Threat 15 against guard 5 costs 12, or 16 below half life, or 200 if the 10 that get through
    // would kill. Guard beyond the threat earns nothing.
    return score - std::max(incoming, 0.0f) * (isFatal ? 20 : Life() < 50 ? 1.6f : 1.2f);
}

}  // namespace

std::optional<Play> ChoosePlay(const CardList& hand) {
    const std::vector<Foe> foes = SizeUpFoes();
    std::vector<Option> options;
    for (size_t i = 0; i < hand.size(); ++i) {
        const SkillRecord& card = *hand[i];
        if (card.SkillParams().UseElement.empty()) continue;
        // The three costs are looked up by the number of the point code, so their order must match
        // it. The hand index is kept because sorting moves the options.
        options.push_back({i,
                           OutcomeOf(card, Hero()),
                           {SkillCalculator::GetSkillPoint(card, &Hero(), false),
                            SkillCalculator::GetArrowPoint(card, &Hero(), false),
                            SkillCalculator::GetFuelPoint(card, &Hero(), false)}});
    }
    // What prepares goes before what strikes.
    std::ranges::stable_sort(options, std::greater{}, [](const Option& option) { return option.outcome.extras; });

    unsigned best = 0;
    float bestScore = Score(options, 0, foes);
    // Starts from the empty set, so doing nothing wins unless a set scores strictly better. The
    // number of sets doubles with each option, and the shift needs fewer than 32 of them.
    for (unsigned set = 1; set < 1u << options.size(); ++set) {
        const float score = IsAffordable(options, set) ? Score(options, set, foes) : bestScore;
        if (score > bestScore) std::tie(best, bestScore) = std::pair(set, score);
    }
    if (best == 0 || foes.empty()) return std::nullopt;
    // The lowest set bit is the card that comes first in the sorted order. The early return
    // matters here, as an empty mask has no such bit.
    return Play{options[std::countr_zero(best)].card, foes.front().index};
}

float Efficiency(const SkillRecord& card) {
    const Outcome outcome = OutcomeOf(card, Hero());
    const float value = outcome.damage + 1.6f * outcome.damageToAll + outcome.guard + outcome.extras;
    // Arrows and fuel run out, and a card takes a place in the hand even when it is free.
    const int cost = card.SkillParams().SkillPoint + card.GetArrowPoint() + card.SkillParams().MaterialPoint;
    // The 0.4 stands for the place in the hand and keeps free cards finite: a value of 6 comes to
    // 15 when free and to about 4.3 at cost 1.
    return value / (0.4f + static_cast<float>(cost));
}

}  // namespace cinder::player
