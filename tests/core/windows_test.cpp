/*
 * Checks how windows open, close, stack and take input, along with the dialogs, the hold button
 * and the typed label. Most tests keep a handle to a window, let its animation run by waiting, and
 * then look at its counters, at the hub's modal state or at the handle itself, which turns false
 * once the window is gone. The waits of about 0.3 seconds are there to let an opening or closing
 * finish.
 */
#include <gmock/gmock.h>

#include "core/widgets/button_controller.h"
#include "core/widgets/text_localize_controller.h"
#include "core/windows/canvas_dialog_controller.h"
#include "core/windows/info_manager.h"
#include "engine/scene/registry.h"
#include "support/game/game.h"

namespace cinder {
namespace {

// Counts the calls it gets from its base class, and makes Close public so that a test can call it
// directly.
class ProbeWindow final : public CanvasBaseController {
public:
    using CanvasBaseController::Close;
    int timesOpened = 0;
    int inputFrames = 0;

    void OnOpenWindow() override { ++timesOpened; }
    void UpdateInput() override { ++inputFrames; }
};

struct Windows : testing::Test {
    Windows() { game.OpenStage(); }

    // Gives a handle and not a reference, because the tests go on asking about the window after it
    // has been destroyed.
    static Handle<ProbeWindow> MakeWindow() { return &Instantiate(Prefab("ui/window")).AddComponent<ProbeWindow>(); }
    static bool IsModal() { return GameManager::Instance().IsModal(); }

    Game game;
};

TEST_F(Windows, IsModalFromCreationToClosingAndTakesInputFromOpenToGone) {
    const Handle<ProbeWindow> window = MakeWindow();
    EXPECT_TRUE(IsModal());
    std::vector<std::string> calls;
    window->Open([&] { calls.push_back("closing"); });
    game.Wait(0.1f);
    EXPECT_EQ(window->inputFrames, 0);
    game.Wait(0.3f);
    EXPECT_EQ(window->timesOpened, 1);

    window->Close([&] { calls.push_back("closed"); });
    // The window is already closing, so this call is dropped together with its callback; "closed
    // twice" must not turn up among the calls.
    window->Close([&] { calls.push_back("closed twice"); });
    EXPECT_FALSE(IsModal());
    // The modal state ends at once, but the window takes input on every frame of its closing
    // animation, here three more times.
    const int before = window->inputFrames;
    game.Step(3);
    EXPECT_EQ(window->inputFrames, before + 3);
    game.Wait(0.3f);
    EXPECT_FALSE(window);
    EXPECT_THAT(calls, testing::ElementsAre("closing", "closed"));
}

TEST_F(Windows, AChildHidesItsParentAndOpensItAgain) {
    const Handle<ProbeWindow> parent = MakeWindow();
    parent->Open();
    game.Wait(0.3f);
    const Handle<ProbeWindow> child = MakeWindow();
    child->Open({}, parent);
    game.Wait(0.3f);
    EXPECT_FALSE(parent->GetObject().IsShown());

    child->Close();
    // The child is closing and the parent still hidden, yet the hub stays modal, so nothing
    // beneath gets input between the two.
    EXPECT_TRUE(IsModal());
    game.Wait(0.6f);
    EXPECT_TRUE(parent->GetObject().IsShown());
    EXPECT_EQ(parent->timesOpened, 2);
}

TEST_F(Windows, AHiddenWindowIgnoresCloseAndComesBack) {
    const Handle<ProbeWindow> window = MakeWindow();
    window->Open();
    game.Wait(0.3f);
    // Hides the window through its animation alone, without closing it. Close must then do
    // nothing, or the later Open would find no window.
    window->WindowAnimationController().Hide({});
    window->Close();
    game.Wait(1);
    ASSERT_TRUE(window);
    EXPECT_TRUE(IsModal());
    EXPECT_FALSE(window->WindowAnimationController().IsOpen());

    window->Open();
    game.Wait(0.3f);
    EXPECT_TRUE(window->WindowAnimationController().IsOpen());
}

TEST_F(Windows, OneClosedBeforeItWasOpenedStaysClosed) {
    const Handle<ProbeWindow> window = MakeWindow();
    window->Close();
    window->Open();
    game.Step(2);
    EXPECT_FALSE(window);
    EXPECT_FALSE(IsModal());
}

TEST_F(Windows, AQuestionRunsItsAnswerOnceHoweverOftenItIsPressed) {
    int yes = 0;
    InfoManager::Instance().ShowDialog("Sure?", [&] { ++yes; });
    game.WaitUntilTappable("Dialog/Yes");
    // The point is kept because the button may not be found tappable after the first press; the
    // second press has to land on the same spot.
    const Vec2 button = game.PointOn("Dialog/Yes");
    // Beside the buttons. A question must stay open here, unlike a message, which this same touch
    // would close.
    game.TapAt({20, 20});
    game.TapAt(button);
    game.TapAt(button);
    game.WaitUntilGone("Dialog");
    EXPECT_EQ(yes, 1);
}

TEST_F(Windows, AMessageHasNoButtonsAndClosesOnATouchAnywhere) {
    int dismissed = 0;
    InfoManager::Instance().ShowDialog("Full.", {}, [&] { ++dismissed; });
    game.Wait(0.3f);
    EXPECT_FALSE(game.IsShown("Dialog/Yes"));
    game.TapAt({20, 20});
    game.WaitUntilGone("Dialog");
    EXPECT_EQ(dismissed, 1);
}

TEST_F(Windows, AHoldButtonFiresOnlyAfterItsWholeDelay) {
    Object& window = Instantiate(Prefab("ui/window_base"));
    window.GetComponent<WindowAnimationController>()->Open({}, {});
    auto& button = Instantiate<ButtonController>(Prefab("ui/hold_button"), window.Find("Content"));
    int fired = 0;
    button.DelayTime = 1;
    button.OnClickCallback = [&] { ++fired; };
    game.Wait(0.3f);

    // Two holds of 0.6 seconds exceed the delay of 1 together but not singly: letting go starts
    // the count again. The long hold afterwards lasts for two delays and still fires once.
    game.Hold(button.GetObject(), 0.6f);
    game.Hold(button.GetObject(), 0.6f);
    EXPECT_EQ(fired, 0);
    game.Hold(button.GetObject(), 2.5f);
    EXPECT_EQ(fired, 1);
}

TEST_F(Windows, TypingShowsNeitherHalfACharacterNorAPieceOfATag) {
    auto& label = Instantiate<TextLocalizeController>(Prefab("ui/label"));
    int ended = 0;
    label.DisplayText("a<color=ember>🔥</color>火", [&] { ++ended; });
    // Comes while the first text is still being typed and must be dropped, even though it asks for
    // no delay.
    label.DisplayText("ignored", 0.0f);

    std::vector<std::string> seen;
    for (; label.IsDisplaying(); game.Step()) {
        // Notes a text only when it differs from the last one, so the result does not depend on
        // how many frames each character takes.
        if (seen.empty() || seen.back() != label.MainText->ShownText()) seen.push_back(label.MainText->ShownText());
    }
    EXPECT_THAT(seen, testing::ElementsAre("", "a", "a🔥", "a🔥火"));
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace cinder
