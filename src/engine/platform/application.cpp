/*
 * Passes the game's calls on to the current Engine, and throws through Engine::Current() when
 * there is none. Quit and OnLeaving only leave something for the engine to find later.
 */
#include "engine/platform/application.h"

#include "engine/base/log.h"
#include "engine/platform/backend.h"

namespace cinder {

void Application::Quit() {
    Engine::Current()._requests.hasQuit = true;
}

void Application::OnLeaving(std::function<void()> leave) {
    // Replaces the callback set before, so one at most is run.
    Engine::Current()._onLeaving = std::move(leave);
}

void Application::OpenUrl(const std::string& url) {
    // The system's opener would as readily run a program that the text names.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        return Log::Warning("'{}' is not a web address", url);
    }
    Engine& engine = Engine::Current();
    // Recorded before the back end acts, so that Requests() shows it even when a headless one
    // ignores the call.
    engine._requests.openedUrls.push_back(url);
    engine._backend->OpenUrl(url);
}

void Application::SetFullScreen(bool isFullScreen) {
    Engine& engine = Engine::Current();
    engine._requests.fullScreenChanges.push_back(isFullScreen);
    engine._backend->SetFullScreen(isFullScreen);
}

const std::string& Application::DataFolder() {
    return Engine::Current().Options().dataFolder;
}

}  // namespace cinder
