/*
 * Tests which tutorial page is on the screen, what ends it and what is remembered as seen.
 * ShowTutorial asks for a page and the Finish methods of the overlay report what the player has
 * done; a report that does not concern the current page may leave it up. Pages that are through
 * are noted in the play record's TutorialList, which keeps them from coming back.
 */
#include <gmock/gmock.h>

#include "core/windows/info_manager.h"
#include "rules/run/play_record.h"
#include "support/game/game.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {
namespace {

using enum TutorialType;
using testing::ElementsAre;
using testing::IsEmpty;

class Tutorial : public testing::Test {
protected:
    Tutorial() { game.OpenStage(); }

    static CanvasTutorialController& Overlay() { return CanvasTutorialController::Instance(); }
    static const std::vector<TutorialType>& Seen() { return GameManager::PlayRecord().TutorialList; }
    // The names of the pages on the screen.
    std::vector<std::string> Pages() {
        // Runs a frame first, so that what was just asked for or finished has reached the screen.
        game.Step();
        std::vector<std::string> pages;
        for (const Object* bubble : game.FindAll("Bubble")) pages.push_back(bubble->Parent()->name);
        return pages;
    }

    Game game;
};

TEST_F(Tutorial, APageThatFindsAnotherUpIsKeptForLater) {
    ShowTutorial(Move1);
    // Refused because Move1 is up, and neither queued nor noted as seen. It has to be asked for
    // again below, and then it appears.
    ShowTutorial(Search);
    // Comes too early, as the second page is not up yet, and changes nothing.
    Overlay().FinishMove2();
    EXPECT_THAT(Pages(), ElementsAre("Move1Page"));
    Overlay().FinishMove1();
    EXPECT_THAT(Pages(), ElementsAre("Move2Page"));
    Overlay().FinishMove2();

    ShowTutorial(Move1);
    EXPECT_THAT(Pages(), IsEmpty());
    ShowTutorial(Search);
    EXPECT_THAT(Pages(), ElementsAre("SearchPage"));
    EXPECT_THAT(Seen(), ElementsAre(Move1, Search));
}

TEST_F(Tutorial, TheLadderPageComesBackUntilTheLadderIsUsed) {
    ShowTutorial(Ladder);
    // Takes the page away without noting it as seen, so the next request brings it back.
    // FinishJunk does not touch it, and FinishLadder ends it for good.
    Overlay().FinishMove1();
    EXPECT_THAT(Pages(), IsEmpty());
    ShowTutorial(Ladder);
    Overlay().FinishJunk();
    EXPECT_THAT(Pages(), ElementsAre("LadderPage"));
    Overlay().FinishLadder();
    ShowTutorial(Ladder);
    EXPECT_THAT(Pages(), IsEmpty());
    EXPECT_THAT(Seen(), ElementsAre(Ladder));
}

TEST_F(Tutorial, TheBattlePagesWaitForACardAndThenTurnByTouchOrKey) {
    ShowTutorial(Battle1);
    // The first page ignores touches and waits for FinishBattle1. From then on a touch anywhere or
    // the Enter key turns the pages, and the last one closes the overlay.
    game.TapAt({540, 960});
    EXPECT_THAT(Pages(), ElementsAre("Battle1Page"));
    Overlay().FinishBattle1();
    game.TapAt({540, 960});
    EXPECT_THAT(Pages(), ElementsAre("Battle3Page"));
    game.PressKey(Key::Enter);
    EXPECT_THAT(Pages(), ElementsAre("Battle4Page"));
    game.TapAt({10, 10});
    EXPECT_THAT(Pages(), IsEmpty());
}

TEST_F(Tutorial, StepsAsideWhileAWindowIsOpen) {
    ShowTutorial(Survive1);
    InfoManager::Instance().ShowDialog("A message");
    EXPECT_THAT(Pages(), IsEmpty());
    // Enter turns pages in battle, but here it must not end the page hidden behind the window.
    game.PressKey(Key::Enter);
    game.Press("Dismiss");
    EXPECT_THAT(Pages(), ElementsAre("Survive1Page"));
}

}  // namespace
}  // namespace cinder
