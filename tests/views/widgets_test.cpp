/*
 * Tests widgets that change over time: a bar, a counting number, a text that grows by letters and
 * a queue of popups. Each test builds its widget from a template, sets values, advances the game
 * by a given number of frames or seconds and compares what is shown, so the expectations depend on
 * each widget's pace.
 */
#include "rules/items/item_data.h"
#include "views/popups/canvas_popup_controller.h"
#include "views/widgets/fill_controller.h"
#include "views/widgets/text_epilogue_controller.h"
#include "views/widgets/text_num_controller.h"
#include "views_test.h"

namespace cinder {
namespace {

using Widgets = ViewsTest;

TEST_F(Widgets, ABarRunsToItsValueButJumpsToANewMaximum) {
    auto& bar = Make<FillController>("use: views/life_bar");
    const Image& fill = *game.Find("Fill").GetComponent<Image>();
    bar.InitValue(100, 100);
    bar.SetValue(0, 100);
    game.Step(25);
    EXPECT_EQ(game.TextOf("Life"), "50/100");
    game.Step(10);
    EXPECT_EQ(fill.FillAmount, 0.4f);

    // The maximum changes from 100 to 60, and no frame passes before the check, so the text must
    // follow at once.
    bar.SetValue(30, 60);
    EXPECT_EQ(game.TextOf("Life"), "30/60");
    // With a maximum of 0 the text drops the slash and the fill is 0 instead of a division by
    // zero.
    bar.InitValue(5, 0);
    EXPECT_EQ(game.TextOf("Life"), "5");
    EXPECT_EQ(fill.FillAmount, 0);
}

TEST_F(Widgets, ANumberCountsByOneEachFrame) {
    auto& number = Make<TextNumController>("{name: Number, Text: {}, TextNumController: {text: .}}");
    number.SetText(120);
    game.Step(119);
    EXPECT_EQ(game.TextOf("Number"), "119");
    number.SetText(117);
    // Two frames lead from 119 down to 117; the other seven show that the count stops there.
    game.Step(9);
    EXPECT_EQ(game.TextOf("Number"), "117");
}

TEST_F(Widgets, TheEpilogueAppendsWholeLettersAndActsASecondLater) {
    auto& story = Make<TextEpilogueController>("{Text: {text: a}, TextEpilogueController: {mainText: .}}");
    int finished = 0;
    story.SetReturn();
    story.SetText(
        "𠮷<color=red>b</color>", [&] { ++finished; }, 0);
    std::vector<std::string> stages;
    // Notes the text only when it changes, so the stages do not depend on how many frames a letter
    // takes. The first letter is four bytes long in UTF-8 and must come whole, and no part of the
    // tag may show.
    for (int frame = 0; frame < 23; ++frame, game.Step()) {
        if (stages.empty() || stages.back() != story.MainText->ShownText())
            stages.push_back(story.MainText->ShownText());
    }
    EXPECT_THAT(stages, testing::ElementsAre("a\n", "a\n𠮷", "a\n𠮷b"));
    game.Wait(0.9f);
    EXPECT_EQ(finished, 0);
    // Waits well past the second, so that a callback run twice would be noticed.
    game.Wait(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(Widgets, PopupsComeOneASecondWithItemsFirst) {
    UseTable<SkillData>("[{id: First, names: [一, First]}, {id: Second, names: [二, Second]}]");
    const ItemRecord item("EmptyBottle", 4);
    Make("use: views/popups");
    IGainPopups& popups = *CurrentGame::Links().popups;
    popups.SetPopup(SkillRecord("First"));
    popups.SetPopup(SkillRecord("Second"));
    game.Wait(0.9f);
    // Queued after Second, yet expected before it.
    popups.SetPopup(item);
    EXPECT_THAT(TextsOf("Popup/Name"), testing::ElementsAre("First"));
    for (const std::string& name : {item.Name(), std::string("Second")}) {
        game.Wait(1);
        EXPECT_EQ(game.TextOf("Popup"), name + "\nGot ×1");
    }
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("Popup"));
}

}  // namespace
}  // namespace cinder
