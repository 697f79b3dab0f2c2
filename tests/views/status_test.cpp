/*
 * Tests the panel that shows the hero's life, needs, guard, souls and conditions. It does not
 * follow the records by itself: tests change the hero or the team and then call UpdateInfo.
 * Effects and changes of the needs go to the panel directly and run for a while, so those tests
 * step or wait and then read animator states and texts.
 */
#include "rules/run/team_record.h"
#include "views/status/icon_condition_controller.h"
#include "views/status/team_status_controller.h"
#include "views_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;

class Status : public ViewsTest {
protected:
    Status() {
        // Unseen has no icon, which keeps it out of the panel but not out of the window that lists
        // the conditions. The table is replaced before the panel is made and first refreshed.
        UseTable<ConditionData>(R"(
- {id: Charge, icon: ui/arrow}
- {id: Weak, names: [W, Weak], icon: ui/close, category: Bad}
- {id: Mark, names: [M, Mark], icon: ui/check}
- {id: Unseen, names: [U, Unseen]}
)");
        team = &Make<TeamStatusController>(R"(
use: views/hero_dungeon
TeamStatusController: {soulObject: SoulCounter, soulText: SoulCount}
children: [{use: views/soul_counter}]
)");
        team->InitTeamStatus();
        team->UpdateInfo();
        game.Step();
    }

    // Refreshes the panel, then joins id and shown number for the icons in their order: Weak with
    // 2 gives Weak2, and a condition without a number gives its bare id.
    std::vector<std::string> Icons() {
        team->UpdateInfo();
        std::vector<std::string> icons;
        for (const auto* icon : canvas->GetComponentsInChildren<IconConditionController>()) {
            icons.push_back(icon->ConditionStatus().ID + icon->InfoText->GetText());
        }
        return icons;
    }

    std::string StateOf(std::string_view path) const { return game.Find(path).GetComponent<Animator>()->StateName(); }

    TeamStatusController* team;
};

TEST_F(Status, FollowsTheHeroAndCutsHerLifeToItsMaximum) {
    EXPECT_FALSE(game.IsShown("SoulCounter") || game.IsShown("GuardBadge"));
    CurrentGame::Team().SetSoul(12);
    hero->SetStance(StanceCode::Guard, 7);
    // In the order hunger, thirst, fatigue, cold. The bars show hundredths, so 25 fills a quarter,
    // and -10 is drawn as 0 instead of a negative share.
    hero->SurvivalStatus() = {25, -10, 100, 50};
    // Five above the maximum; after the refresh the record itself must hold the maximum, not just
    // the bar.
    hero->SetLP(hero->GetMaxLP() + 5);
    team->UpdateInfo();

    EXPECT_EQ(hero->GetLP(), hero->GetMaxLP());
    EXPECT_EQ(game.TextOf("SoulCounter"), "12");
    EXPECT_EQ(game.TextOf("GuardBadge"), "7");
    for (const auto& [need, share] : {std::pair("Hunger", 0.25f), {"Thirst", 0}, {"Fatigue", 1}, {"Cold", 0.5f}}) {
        EXPECT_EQ(game.Find(need).Find("Fill")->GetComponent<Image>()->FillAmount, share) << need;
    }

    hero->SetLP(0);
    team->HeroStatusController()->ShowStatus();
    EXPECT_FALSE(game.IsShown("Life"));
}

TEST_F(Status, ListsChargeFirstAndOnlyConditionsThatHaveIcons) {
    hero->ConditionRecord().SetCondition("Weak", 2);
    hero->ConditionRecord().SetCondition("Unseen", 1);
    // A value of 0 still sets the condition, and its icon appears without a number.
    hero->ConditionRecord().SetCondition("Mark", 0);
    EXPECT_THAT(Icons(), ElementsAre("Weak2", "Mark"));
    // Charge comes from the stance and not from the condition record. It therefore leads the list
    // though it was set last, and it survives ResetCondition below.
    hero->SetStance(StanceCode::Charge, 3);
    // Setting a condition again replaces its number: 2 becomes 1, not 3.
    hero->ConditionRecord().SetCondition("Weak", 1);
    EXPECT_THAT(Icons(), ElementsAre("Charge3", "Weak1", "Mark"));
    hero->ConditionRecord().ResetCondition();
    EXPECT_THAT(Icons(), ElementsAre("Charge3"));
}

TEST_F(Status, AnIconCanBeTappedThoughThePanelIsRefreshedMeanwhile) {
    hero->ConditionRecord().SetCondition("Weak", 2);
    hero->ConditionRecord().SetCondition("Unseen", 1);
    team->UpdateInfo();
    game.PointerDown(game.PointOn("Condition"));
    // A tap needs press and release on the same object. If the refresh rebuilt the icons, the one
    // pressed would be gone and the window would not open.
    team->UpdateInfo();
    game.PointerUp();
    // The window names Unseen too, although the tap was on the icon of Weak.
    EXPECT_THAT(TextsOf("ConditionLine/Caption"), ElementsAre("Weak", "Unseen"));
    EXPECT_TRUE(GameManager::Instance().IsModal());

    game.TapAt({20, 20});
    EXPECT_FALSE(game.IsShown("ConditionInfo") || GameManager::Instance().IsModal());
}

TEST_F(Status, ReactsToEffectsWithTheirSoundAlone) {
    const Prefab effect = Template("{use: views/effect, with: {sound: effects/bite}}");
    // The type, then the states expected of the hero's block and of her portrait. Damage moves
    // both, Guard and Recovery the block, Poison the portrait, and None neither.
    const std::tuple<EffectType, const char*, const char*> cases[] = {{EffectType::Damage, "Damage", "Damage"},
                                                                      {EffectType::Guard, "Guard", "Idle"},
                                                                      {EffectType::Recovery, "Recovery", "Idle"},
                                                                      {EffectType::Poison, "Idle", "Bad"},
                                                                      {EffectType::None, "Idle", "Idle"}};
    for (const auto& [type, display, portrait] : cases) {
        // Sounds pile up over the passes, so the list is emptied for the exact comparison below.
        game.PlayedSounds().clear();
        hero->ShowEffect(effect, 5, {}, type);
        game.Step(2);
        EXPECT_EQ(StateOf("HeroBlock"), display);
        EXPECT_EQ(StateOf("Portrait"), portrait);
        EXPECT_THAT(game.PlayedSounds(), ElementsAre("effects/bite"));
        // The effect has a picture and the number 5, but on the hero neither is shown.
        EXPECT_FALSE(game.IsShown("Visual") || game.IsShown("Number"));
        // Lets both animators return to Idle, which the next case may expect.
        game.Wait(1.1f);
    }
}

TEST_F(Status, MarksAnEmptyNeedAndShowsChangesForASecond) {
    team->SetSurvivalDieAnimation(SurvivalStatus::Thirst, true);
    team->ShowSurvivalStatus(SurvivalStatus::Hunger, -0.25f);
    game.Wait(0.5f);
    // Thirst stays marked as empty, while a mere change leaves Hunger at Well.
    EXPECT_EQ(StateOf("Thirst"), "Empty");
    EXPECT_EQ(StateOf("Hunger"), "Well");

    team->ShowSurvivalStatus(SurvivalStatus::Temperature, 3);
    // Hunger's figure is 1.4 s old by now and still up, because the second call started the time
    // anew for the whole row. At 1.1 s after that call the figures are cleared together.
    game.Wait(0.9f);
    EXPECT_THAT(TextsOf("Figures/Value"), ElementsAre("-0.25", "", "", "3"));
    game.Wait(0.2f);
    EXPECT_THAT(TextsOf("Figures/Value"), testing::Each(""));
}

}  // namespace
}  // namespace cinder
