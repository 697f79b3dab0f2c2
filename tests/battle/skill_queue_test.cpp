/*
 * Follows skill uses through the engine: when they run, when they report back, what they cost, how
 * many passes they make, whom they reach and which conditions they wear off or set off. Results
 * are read from the traces that a skill leaves on the units, such as Guard stance, dealt cards or
 * lost life. The table tests begin a new fight for each row, so that stances and counts start
 * afresh. Where chance plays a part, the numbers to be drawn are laid out in `draws` before the
 * use is resolved.
 */
#include "engine/base/clock.h"
#include "skill_engine_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using SkillQueue = SkillEngineTest;

// Four uses are queued at once. The Punches start at 0 and 0.3 s and Try at 0.6 s. The last Punch
// would be due at 0.9 s but has to wait for Try to end at 1.1 s, so it ends at 1.2 s.
TEST_F(SkillQueue, UsesResolveOneAtATimeAndSpacedOut) {
    BeginWith("{boot: 4}");
    std::vector<float> ends;
    float now = 0;
    for (const char* id : {"Punch", "Punch", "Try", "Punch"}) {
        SkillStatus use = UseOf(Hero(), id);
        // Both variables are captured by reference, so each report notes the time at which its own
        // use ends and not the time of queueing.
        use.Action = [&](ISkillCard&) { ends.push_back(now); };
        SkillManager::Instance().SetSkill(use);
    }
    for (; now < 2; now += Clock::Delta()) driver.Step();

    // An empty skill takes 0.1 s and Try 0.5 s; a use starts 0.3 s after the last one did, or when that has ended.
    const auto about = [](float seconds) { return testing::FloatNear(seconds + 0.05f, 0.08f); };
    // The tolerance leans to the late side: for 0.4 it accepts 0.37 to 0.53, which leaves room for
    // whole frames adding up.
    EXPECT_THAT(ends, ElementsAre(about(0.1f), about(0.4f), about(1.1f), about(1.2f)));
}

// The same Guard element stands before and after one that needs enemies, in a fight without
// monsters. A stance of 2, not 4, shows that the use stopped in the middle and kept what it had
// already done.
TEST_F(SkillQueue, OnlyAUseThatFindsNoOpponentsReportsBackUnfinished) {
    int reports = 0;
    const auto useWithReport = [&] {
        SkillStatus use = UseOf(Hero());
        use.Action = [&](ISkillCard&) { ++reports; };
        Resolve(use);
    };
    const char* guard = "{skillCode: Guard, baseValue: 2, target: Self}";
    BeginWith(fmt::format("{0}, {{target: EnemyAll}}, {0}", guard), {{}}, {});
    useWithReport();
    EXPECT_EQ(Hero().GetStance(StanceCode::Guard), 2);
    EXPECT_EQ(reports, 1);

    // A fallen user's use does nothing and makes no report, so both values stay as the first use
    // left them.
    Hero().SetLP(0);
    useWithReport();
    EXPECT_EQ(Hero().GetStance(StanceCode::Guard), 2);
    EXPECT_EQ(reports, 1);
}

// The hero starts with 3, 2 and 20 points and Try costs 4, 1 and 5. Paying leaves -1, 1 and 15, so
// skill points can go below zero. With CostHalfRate a draw of 49 makes the use free and 50 does
// not. Cards used by Deal or Reserve cost nothing, yet the use counters still rise to 1.
TEST_F(SkillQueue, OnlyAPlayedCardPaysButEveryUseCounts) {
    struct Case {
        const char* options;
        BootCode bootCode;
        std::deque<int> draws;
        // In the order skill, arrow, fuel; the row's materialPoint is taken from the fuel.
        std::array<int, 3> pointsLeft;
    };
    for (const Case& row : std::vector<Case>{
             {"", BootCode::Use, {}, {-1, 1, 15}},
             {"", BootCode::Deal, {}, {3, 2, 20}},
             {"", BootCode::Reserve, {}, {3, 2, 20}},
             {"CostHalfRate", BootCode::Use, {49}, {3, 2, 20}},
             {"CostHalfRate", BootCode::Use, {50}, {-1, 1, 15}},
             {"CostHalfRate", BootCode::Deal, {50}, {3, 2, 20}},
         }) {
        SCOPED_TRACE(fmt::format("{} {}", row.options, row.bootCode));
        Begin(
            fmt::format("skillPoint: 4, arrowPoint: 1, materialPoint: 5, useCode: Tactical, "
                        "categoryCode: AttackPhysical, usedSkillOptions: [{}]",
                        row.options));
        draws = row.draws;
        Resolve(UseOf(Hero(), "Try", row.bootCode));
        using enum PointCode;
        EXPECT_EQ((std::array{Hero().GetPoint(SkillPoint), Hero().GetPoint(ArrowPoint), Hero().GetPoint(FuelPoint)}),
                  row.pointsLeft);
        // The draw for CostHalfRate is made even for a dealt card that would not pay anyway, and
        // without the option there is none.
        EXPECT_EQ(drawCount, std::ssize(row.draws));
        EXPECT_EQ(Hero().ConsumptionSkillNum, 1);
        EXPECT_EQ(Hero().AttackPhysicaNum, 1);
    }
}

// The powers add to the row's own boot count. The chemical row makes 2 + 1 for BootUpSkill + 4 for
// BootUpChemicalAttack = 7 passes. A skill marked isCondition gets no extra passes.
TEST_F(SkillQueue, ConditionsAddPassesByCategory) {
    for (const auto& [fields, passes] : std::vector<std::pair<const char*, int>>{
             {"categoryCode: Attack", 2},
             {"categoryCode: AttackPhysical", 4},
             {"categoryCode: AttackRange", 5},
             {"categoryCode: AttackChemical, boot: 2", 7},
             {"categoryCode: AttackPhysical, isCondition: true", 1},
         }) {
        // Guard boots twice in each pass with a value of 1, so the final stance is twice the
        // number of passes.
        Begin(fmt::format("{}, useElement: [{{skillCode: Guard, baseValue: 1, boot: 2, target: Self}}]", fields));
        Give(Hero(), "BootUpSkill, BootUpPhysicalAttack 2, BootUpRangeAttack 3, BootUpChemicalAttack 4");
        Use(Hero());
        EXPECT_EQ(Hero().GetStance(StanceCode::Guard), 2 * passes) << fields;
    }

    // A saved game may hold any power; each pass waits, so the use must still end.
    Begin("categoryCode: AttackRange, useElement: [{skillCode: Guard, baseValue: 1, target: Self}]");
    // A power of two thousand million still gives 20 passes, seen here as a stance of 20 because
    // the element now boots once per pass.
    Give(Hero(), "BootUpRangeAttack 2000000000");
    Use(Hero());
    EXPECT_EQ(Hero().GetStance(StanceCode::Guard), 20);
}

// Each condition is named after the counter that wears it off, and loses all its power at once.
// Category None counts for nothing, and plain Attack counts as a used skill but not as an attack
// skill. AttackRange counts as both.
TEST_F(SkillQueue, TheEndOfAUseWearsOffWhatItsCategoryCounts) {
    Tables tables;
    for (const char* moment : {"UsedSkill", "UsedAttackSkill", "UsedDefenseSkill"}) {
        tables.conditions +=
            fmt::format("- {{id: {0}, dicrease: Dicrease_{0}, dicreaseAmount: Dicrease_All}}\n", moment);
    }
    for (const auto& [category, left] : std::vector<std::pair<const char*, const char*>>{
             {"None", "UsedSkill 1, UsedAttackSkill 1, UsedDefenseSkill 1"},
             {"Attack", "UsedAttackSkill 1, UsedDefenseSkill 1"},
             {"AttackRange", "UsedDefenseSkill 1"},
             {"Guard", "UsedAttackSkill 1"},
         }) {
        // With boot at 0 the end of the use must still be counted.
        Begin(fmt::format("categoryCode: {}, boot: 0", category), tables);
        Give(Hero(), "UsedSkill, UsedAttackSkill, UsedDefenseSkill");
        Use(Hero());
        EXPECT_EQ(Held(Hero()), left) << category;
    }
}

// Units are numbered with the hero as 0. The second of the four monsters has fallen.
TEST_F(SkillQueue, Targets) {
    // Unit 2 is the fallen one, so unit 1's living team is 1, 3, 4 and RandomTeam with a draw of 1
    // lands on 3. AllRandom with a draw of 3 gives 4 for the hero but 0 for unit 1, as the user's
    // own side is counted first. A fallen unit can still be reached as a chosen Enemy, but not as
    // LastTarget.
    struct Case {
        int user;
        const char* target;
        const char* reached;
        int draw = 0;
        int chosen = -1;  // as TargetNo, as the last one struck
        int given = -1;
    };
    for (const Case& row : std::vector<Case>{
             {0, "None", ""},
             {0, "None", "3", 0, -1, 3},
             {1, "Counter", "0", 0, -1, 0},
             {3, "Self", "3"},
             {0, "Friend", ""},
             {1, "Friend", "34"},
             {1, "FriendAll, isDefeated: true", "234"},
             {1, "Team", "134"},
             {1, "Team, isDefeated: true", "1234"},
             {1, "RandomTeam", "3", 1},
             {0, "Enemy", "1"},
             {0, "Enemy", "4", 0, 4},
             {0, "Enemy", "2", 0, 2},
             {3, "Enemy", "0"},
             {0, "EnemyAll", "134"},
             {0, "EnemyRandom", "4", 2},
             {0, "LastTarget", "3", 0, 3},
             {0, "LastTarget", "", 0, 2},
             {0, "LastTarget", "4", 0, 3, 4},
             {0, "All, isDefeated: true", "0134"},
             {0, "AllRandom", "4", 3},
             {1, "AllRandom", "0", 3},
         }) {
        // Draw deals a card to whoever it reaches, so DealNum later shows exactly which units were
        // targets.
        BeginWith(fmt::format("{{skillCode: Draw, baseValue: 1, target: {}}}", row.target), {{}}, Lines(4, "Rat"));
        Monster(1).SetLP(0);
        UnitRecord& user = *Units()[row.user];
        if (row.chosen >= 0) {
            user.TargetNo = Units()[row.chosen]->UnitNumber();
            user.LastAttackID = Units()[row.chosen]->UnitID();
        }
        SkillStatus use = UseOf(user);
        // A target given with the use goes before the remembered one: with 3 chosen and 4 given,
        // LastTarget reaches 4.
        if (row.given >= 0) use.TargetRecord = Units()[row.given];
        draws = {row.draw};
        Resolve(use);

        std::string reached;
        for (size_t i = 0; i < Units().size(); ++i) {
            if (Units()[i]->DeckRecord().DealNum > 0) reached += std::to_string(i);
        }
        EXPECT_EQ(reached, row.reached) << row.target << " of unit " << row.user;
    }
}

TEST_F(SkillQueue, AConditionsSkillTakesItsPowerOrTheDamageAndUsesItUp) {
    // Sting turns the power it is handed into damage for the unit that set it off. Mirror hands
    // over the damage just taken, and Snare its own power.
    BeginWith("{skillCode: Damage, baseValue: 7, target: Enemy}",
              {.skills = "- {id: Sting, isCondition: true, useElement: "
                         "[{skillCode: Damage, powerCode: SkillPower, rateValue: 100, target: Counter}]}",
               .conditions = "- {id: Mirror, skill: Sting, bootCode: DefenseDamagedToPower}\n"
                             "- {id: Snare, skill: Sting, bootCode: Defense, attribute: Trap, "
                             "dicrease: Dicrease_Boot, dicreaseAmount: Dicrease_Minus}"});
    Give(Monster(), "Mirror, Snare 3");
    // Hers must not answer the answers.
    Give(Hero(), "Mirror");
    Use(Hero());
    // Try deals 7 to the monster. Mirror returns those 7 and Snare adds 3, its power before it
    // drops to 2. Mirror names no decrease and so stays at 1.
    EXPECT_EQ(Hero().GetLP(), 50 - 3 - 7);
    EXPECT_EQ(Monster().GetLP(), 93);
    EXPECT_EQ(Held(Monster()), "Mirror 1, Snare 2");
    EXPECT_TRUE(Monster().IsTrapBooted());
}

}  // namespace
}  // namespace cinder
