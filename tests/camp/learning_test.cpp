/*
 * Checks the training window, where cards are learned for materials, and the debug modes of the
 * forget window. The fixture swaps the skill table for six small skills before each test, so that
 * filters, prices and gear demands have known answers. Tests then hand out materials, press
 * buttons and compare the listed lessons, the deck and the bag.
 */
#include "camp/camp_test.h"
#include "camp/skills/canvas_forget_controller.h"
#include "rules/skills/skill_data.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

using namespace testing;

class Learning : public CampTest {
protected:
    Learning() {
        const Node skills =
            ParseYaml(R"([{id: Punch}, {id: Kick}, {id: Avoidance}, {id: Throw, categoryCode: AttackRange},
            {id: Parry, categoryCode: Guard}, {id: Hum, categoryCode: Music}])",
                      "skills");
        // Rows are matched to the YAML by ID. Throw names Stone in both material columns, Parry
        // alone has a slot and a grade above 0, and the first three have no material and so are
        // not offered as lessons.
        SkillData::Replace(skills, Sheet(R"(ID,Sort,Name1,Slot,Grade,Craft0,Craft1
            Punch,1,Punch,-1,0
            Kick,2,Kick,-1,0
            Avoidance,3,Dodge,-1,0
            Throw,4,Throw,-1,0,Stone,Stone
            Parry,5,Parry,0,2,Cloth
            Hum,6,Hum,-1,0,Bone)"));
    }

    void OpenForget(CanvasForgetController::Mode mode) {
        auto& window = Instantiate<CanvasForgetController>(prefabs().CanvasForgetPrefab);
        window.Init({}, mode);
        window.Open();
        Press("Cards/Card");
    }
};

TEST_F(Learning, FiltersByCategoryAndByWhatCanBeLearnedNow) {
    Give("Bone");
    Open(prefabs().CanvasTrainingPrefab);
    // The steps build on one another. The learnable filter starts switched on, so one Bone leaves
    // Hum alone; switched off, it lets three lessons through. Switched on again under Guard, it
    // leaves nothing, because Parry needs Cloth.
    const std::pair<const char*, const char*> steps[] = {
        {"AllFilter", "Hum"},      {"LearnableFilter", "Throw\nParry\nHum"},
        {"AttackFilter", "Throw"}, {"OtherFilter", "Hum"},
        {"GuardFilter", "Parry"},  {"LearnableFilter", ""}};
    for (const auto& [button, lessons] : steps) {
        Press(button);
        EXPECT_EQ(game.TextOf("Lessons/Items"), lessons) << button;
    }
    EXPECT_TRUE(game.IsShown("NoRows"));
}

TEST_F(Learning, TakesOneUnitOfEachMaterialAndAsksMoreForTheNextCopy) {
    Give("Stone", 5);
    Open(prefabs().CanvasTrainingPrefab);
    Press("Lesson");
    EXPECT_EQ(game.TextOf("Materials"), "2");
    // The two Stone columns ask for 2 in hand, yet learning takes one unit, 5 to 4. The next copy
    // asks for 6, so the second press cannot succeed.
    PressTwice("Learn");
    EXPECT_EQ(hero().DeckRecord().GetSkillNum("Throw"), 1);
    EXPECT_EQ(Carried(), "Stone 4");
    EXPECT_EQ(game.TextOf("Materials"), "6");
}

TEST_F(Learning, SomeCardsNeedGoodEnoughGear) {
    Give("Cloth");
    Open(prefabs().CanvasTrainingPrefab);
    Press("LearnableFilter");
    Press("GuardFilter");
    for (const std::string weapon : {"Knife", "Sword"}) {
        hero().Equipments()[0] = MakeItem(weapon);
        // The lesson is pressed again after each change of weapon so that its panel is judged
        // against the gear now worn.
        Press("Lesson");
        EXPECT_EQ(game.TextOf("NeededName"), "Sword");
        EXPECT_EQ(game.IsShown("Learn"), weapon == "Sword");
    }
}

TEST_F(Learning, TheDebugToolsDropAndAddCardsWithoutASleep) {
    OpenForget(CanvasForgetController::Mode::DebugForget);
    Press("ForgetCard");
    EXPECT_THAT(game.FindAll("Cards/Card"), SizeIs(6));
    Press("CloseButton");

    OpenForget(CanvasForgetController::Mode::DebugGet);
    EXPECT_FALSE(game.IsShown("ForgetCard"));
    Press("GetCard");
    EXPECT_EQ(hero().DeckRecord().GetSkillNum("Throw"), 1);
    EXPECT_TRUE(map().GetGridActive(HERE));
}

}  // namespace
}  // namespace cinder
