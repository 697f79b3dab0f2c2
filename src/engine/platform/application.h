#pragma once

#include <functional>
#include <string>

namespace cinder {

// The running program, as the game sees it. All of it needs an Engine.
class Application {
public:
    // The loop ends after this frame.
    static void Quit();
    // Runs whenever the player leaves: the loop ends, however it was asked to, or the system sends the program to
    // the background, where it may be ended without a word.
    static void OnLeaving(std::function<void()> leave);
    // Opens an http or https address in the player's browser. Anything else is refused with a warning.
    static void OpenUrl(const std::string& url);
    static void SetFullScreen(bool isFullScreen);
    // Where this run keeps the player's files.
    static const std::string& DataFolder();
};

}  // namespace cinder
