/*
 * Checks what single skill elements change, by listing the facts about both units before and after
 * a use and keeping those that are new. A case states the elements, the expected changes, what
 * either side holds and the random draws. Check runs the cases, each in a battle of its own, and
 * Do writes one element. Because everything in Facts is compared, an unexpected side effect fails
 * a case just as a missing effect does.
 */
#include <fmt/ranges.h>

#include "skill_engine_test.h"

namespace cinder {
namespace {

// Added to the tables of each battle. Curse serves the effects that single out bad cards, and
// Dear, at 3 points, those that lower costs.
constexpr char SKILLS[] = "- {id: Curse, categoryCode: Bad}\n- {id: Dear, skillPoint: 3}";
constexpr char CONDITIONS[] = R"(
- {id: Boon, category: Good}
- {id: Bane, category: Bad}
- {id: Tune, category: Song}
- {id: Venom, category: Bad, attribute: Poison}
- {id: Doze, category: Bad, attribute: Sleep}
- {id: Numb, category: Bad, attribute: Paralysis}
- {id: Prone, category: Bad, attribute: Topple}
- {id: Cut, category: Bad, attribute: Slash}
)";

// The hero, at 20 of her 50 LP, uses some elements against a rat.
class Effects : public SkillEngineTest {
protected:
    // Mind the order of the two holders: the hero's conditions come before the rat's. DisableBuff
    // among the cases is held by the giver, not by the one who would receive.
    struct Case {
        std::string elements;
        // What differs afterwards, in the words of Facts.
        const char* changes;
        const char* heroHolds = "";
        const char* ratHolds = "";
        std::deque<int> draws = {};
    };

    // The closing comma lets results be joined with + into a list of elements that run in that
    // order within one use.
    static std::string Do(std::string_view code, int power, std::string_view target, std::string_view more = {}) {
        return fmt::format("{{skillCode: {}, baseValue: {}, target: {}, {}}},", code, power, target, more);
    }

    // The first list of facts is taken after all the arranging, so that only the use itself can
    // show as a change.
    void Check(
        const std::vector<Case>& cases, const std::function<void()>& arrange = [] {}) {
        for (const Case& row : cases) {
            BeginWith(row.elements, {.skills = SKILLS, .conditions = CONDITIONS});
            // Below her maximum of 50, so that healing has room to show.
            Hero().SetLP(20);
            arrange();
            Give(Hero(), row.heroHolds);
            Give(Monster(), row.ratHolds);
            draws = row.draws;

            const Lines before = Facts();
            Use(Hero());
            Lines changes = Facts();
            // A fact is dropped if the same text stood there before, so a value that changes and
            // comes back goes unnoticed. The names of unit and value keep equal numbers apart.
            std::erase_if(changes, [&](const std::string& fact) { return std::ranges::count(before, fact) > 0; });
            EXPECT_EQ(fmt::format("{}", fmt::join(changes, "; ")), row.changes)
                << row.elements << " with [" << row.heroHolds << "] against [" << row.ratHolds << "]";
        }
    }

private:
    // The notes keep a fixed order, and expected changes must be written in it: LP before guard,
    // guard before charge, the points before the conditions.
    Lines Facts() const {
        Lines facts;
        for (const auto& unit : Units()) {
            const auto note = [&](std::string_view name, const auto& value) {
                facts.push_back(fmt::format("{} {} {}", unit->IsHero() ? "hero" : "rat", name, value));
            };
            const DeckRecord& deck = unit->DeckRecord();
            note("LP", unit->GetLP());
            note("guard", unit->GetStance(StanceCode::Guard));
            note("charge", unit->GetStance(StanceCode::Charge));
            for (const PointCode pool : MembersOf<PointCode>()) note(NameOf(pool), unit->GetPoint(pool));
            note("holds", "[" + Held(*unit) + "]");
            note("is due", deck.DealNum);
            note("pile", deck.DeckCards.size());
            note("curses", deck.GetSkillNum("Curse"));
            std::string costs;
            // The costs are run together as digits, so three untouched Dears read 333.
            for (const auto& card : deck.DealCards) costs += std::to_string(card->GetSkillPoint());
            note("costs", costs);
        }
        return facts;
    }
};

// Charge adds to an effect and is then spent: guard 3 plus 4 plus 2 is 9. UnCharge leaves it out,
// and DoubleGuard multiplies the guard instead, 3 by 2. Tripling out of range stops at the largest
// int rather than wrapping round.
TEST_F(Effects, StancesAndTheChargeThatTheySpend) {
    const auto arrange = [] {
        Hero().SetStance(StanceCode::Guard, 3);
        Hero().SetStance(StanceCode::Charge, 2);
    };
    // Both blows of a boot of 2 get the charge, 3 damage each. Charge gained within the same use
    // strengthens the next blow, 1 plus 6, but only the 2 held beforehand are spent, which leaves
    // 4.
    Check(
        {
            {Do("Guard", 4, "Self"), "hero guard 9; hero charge 0"},
            {Do("Guard", 4, "Self", "elementOptionList: [UnCharge]"), "hero guard 7"},
            {Do("DoubleGuard", 2, "Self"), "hero guard 6"},
            {Do("DoubleGuard", 2, "Self"), "", "DisableGuard"},
            {Do("DoubleGuard", 100000, "Self", "boot: 3"), "hero guard 2147483647"},
            {Do("Charge", 4, "Self"), "hero charge 6"},
            {Do("ChargeToDamage", 4, "Self"), "", "DisableStatusUp"},
            {Do("Damage", 1, "Enemy", "boot: 2"), "hero charge 0; rat LP 94"},
            {Do("Charge", 4, "Self") + Do("DamageToRecovery", 1, "Enemy"), "hero charge 4; rat LP 93"},
            {Do("Recovery", 1, "Self"), "hero LP 23; hero charge 0"},
            {Do("ShareLP", 0, "Friend"), "hero charge 0"},
        },
        arrange);
}

// ShareLP splits the total, 120, but the hero stops at 50 and the rat takes the other 70. An odd
// total loses a point: 20 and 31 give 25 each.
TEST_F(Effects, LifeAndPoints) {
    const std::string bite = Do("Damage", 9, "Enemy");
    // Heals its base of 1 plus half the damage of the latest blow, rounded up: 9 gives 6. If the
    // latest blow missed, it heals nothing, even though an earlier one landed.
    const std::string drain = Do("Drain", 1, "Self", "rateValue: 50");
    // Takes a share of the LP that is left after the bite: half of 91 leaves 45. At a rate of 100
    // it fells the rat in spite of Resuscitation.
    const std::string swallow = Do("Swallow", 0, "Enemy", "rateValue: 50");
    Check({
        {Do("Recovery", 99, "Self"), "hero LP 50"},
        {Do("ShareLP", 0, "All"), "hero LP 50; rat LP 70"},
        {Do("Damage", 69, "Enemy") + Do("ShareLP", 0, "All"), "hero LP 25; rat LP 25"},
        {drain, ""},
        {bite + drain, "hero LP 26; rat LP 91"},
        {bite + Do("Damage", 9, "Enemy", "successRate: 0") + drain, "rat LP 91"},
        {swallow, ""},
        {bite + swallow, "rat LP 45"},
        {bite + Do("Swallow", 0, "Enemy", "rateValue: 100"), "rat LP 0", "", "Resuscitation 50"},
        {Do("SkillPoint", 2, "Self") + Do("ArrowPoint", 2, "Self"), "hero SkillPoint 5"},
        {Do("ArrowPoint", 9, "Self", "key: Down"), "hero ArrowPoint 0"},
        {Do("MaterialPoint", 9, "Self", "key: Down") + Do("MaterialPoint", 2, "Self"), "hero FuelPoint 13"},
        {Do("LevelUp", 2, "All") + Do("Guard", 1, "Self", "elementLevelCode: BaseUP"), "hero guard 3"},
        {Do("None", 5, "All") + Do("DefeatedNum", 5, "All"), ""},
    });
}

// A rate of 40 succeeds on a draw of 39. Conditions on both sides alter the amount: for Venom, 3
// plus the giver's PoisonUp 2 plus the rat's PoisonDamageUp 4, less PoisonDown 1, gives 8.
TEST_F(Effects, GivingConditions) {
    const auto give = [](std::string_view more) { return Do("Condition", 3, "Enemy", fmt::format("key: {}", more)); };
    // Takes hold only if an element before it in the same use has wounded the target.
    const std::string ifWounded = Do("DamagedCondition", 3, "Enemy", "key: Bane");
    Check({
        {give("Bane, successRate: 40"), "rat holds [Bane 3]", "", "", {39}},
        {give("Bane, successRate: 40"), "", "", "", {40}},
        {give("Unknown"), ""},
        {give("Boon") + give("Bane"), "rat holds [Bane 3]", "DisableBuff"},
        {give("Venom"), "rat holds [PoisonDamageUp 4, PoisonDown 1, Venom 8]", "PoisonUp 2",
         "PoisonDamageUp 4, PoisonDown"},
        {give("Venom"), "", "PoisonUp 2", "PoisonResist"},
        {give("Doze"), "", "", "SleepResist"},
        {give("Numb"), "", "", "ParalysisResist"},
        {give("Prone"), "", "", "ToppleResist"},
        {give("Cut"), "", "", "BleedingResist"},
        {Do("ConditionToDamage", 3, "Enemy", "key: Cut"), "rat holds [SleepResist 1, Cut 3]", "", "SleepResist"},
        {Do("Damage", 1, "Enemy") + ifWounded, "rat LP 99; rat holds [Bane 3]"},
    });
    // A wound from an earlier use does not count.
    Check({{ifWounded, ""}}, [] { Monster().SetDamagedInSkill(true); });
}

// A key narrows the effect to one attribute: Poison raises Venom but leaves Bane at 1. Cancel and
// ConditionRemove take Boon away, ConditionCure takes Bane and Venom, and Tune, being neither Good
// nor Bad, survives them all.
TEST_F(Effects, ChangingConditions) {
    Check(
        {
            {Do("GoodConditionUp", 2, "Enemy"), "rat holds [Boon 3, Bane 1, Venom 1, Tune 1]"},
            {Do("GoodConditionUp", 2, "Enemy", "key: Poison"), ""},
            {Do("BadConditionUp", 2, "Enemy"), "rat holds [Boon 1, Bane 3, Venom 3, Tune 1]"},
            {Do("BadConditionUp", 2, "Enemy", "key: Poison"), "rat holds [Boon 1, Bane 1, Venom 3, Tune 1]"},
            {Do("Cancel", 0, "Enemy"), "rat holds [Bane 1, Venom 1, Tune 1]"},
            {Do("ConditionRemove", 0, "Enemy"), "rat holds [Bane 1, Venom 1, Tune 1]"},
            {Do("ConditionCure", 0, "Enemy"), "rat holds [Boon 1, Tune 1]"},
        },
        [] { Give(Monster(), "Boon, Bane, Venom, Tune"); });
}

TEST_F(Effects, Cards) {
    const auto arrange = [] {
        DeckRecord& deck = Hero().DeckRecord();
        // These two count in the deck's list but not in its draw pile, which starts empty. That is
        // why curses and pile are separate facts.
        deck.AddSkillList("Curse", 2, false);
        for (int i = 0; i < 3; ++i) {
            // One Curse and two Kicks. Recycling 2 cards with the key Bad can therefore bring back
            // just one.
            deck.ConCards.push_back(std::make_shared<SkillRecord>(i == 0 ? "Curse" : "Kick"));
            deck.DealCards.push_back(std::make_shared<SkillRecord>("Dear"));
        }
    };
    const std::string curse = Do("Deck", 2, "Self", "key: Curse");
    // DeckUp adds one to the Kicks, 2 to 3, but nothing to the Curses. The 50 percent rejection
    // lets a draw of 50 through. AllConstMinus takes 1 off each Dear even when booted twice,
    // giving 222, while RandomCostMinus takes 2 off the card drawn, here the one at index 1,
    // giving 313.
    Check(
        {
            {Do("Deck", 2, "All", "key: Kick"), "hero pile 3; rat pile 2", "DeckUp, Reject_BadSkill"},
            {Do("Deck", 2, "Self", "key: Unknown") + Do("Deck", 2, "Self"), ""},
            {curse, "hero pile 2", "DeckUp"},
            {curse, "", "Reject_BadSkill", "", {99}},
            {curse, "", "Reject_BadSkill_50Rate", "", {49}},
            {curse, "hero pile 2", "Reject_BadSkill_50Rate", "", {50}},
            {Do("Draw", 2, "Self"), "hero is due 2"},
            {Do("Rycycling", 2, "Self"), "hero pile 2"},
            {Do("Rycycling", 2, "Self", "key: Bad"), "hero pile 1"},
            {Do("CureSkill", 0, "Self"), "hero curses 0"},
            {Do("AllConstMinus", 1, "All", "boot: 2"), "hero costs 222"},
            {Do("RandomCostMinus", 2, "All"), "hero costs 313", "", "", {1}},
        },
        arrange);
}

}  // namespace
}  // namespace cinder
