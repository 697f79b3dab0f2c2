#pragma once

#include "engine/platform/engine.h"

namespace cinder {

class AudioOutput;
class InputSystem;

// All that differs between a game in a window and one without.
class Backend {
public:
    virtual ~Backend() = default;

    // Passes on what has happened since the last call. False when the player has closed the window.
    virtual bool PollEvents(InputSystem& input) = 0;
    // Whether the system has begun to send the program to the background since the last call.
    virtual bool TakeBackgrounding() { return false; }
    // Makes sure that there is a GL context to draw with, which then lasts as long as the back end.
    virtual void PrepareToDraw() = 0;
    virtual void Present() = 0;

    virtual std::unique_ptr<AudioOutput> OpenAudio() = 0;
    virtual SystemLanguage Language() const = 0;
    // Frames a second that the display shows; 0 where it does not say.
    virtual float RefreshRate() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetFullScreen(bool isFullScreen) = 0;
};

std::unique_ptr<Backend> MakeDesktopBackend(const EngineOptions& options);
std::unique_ptr<Backend> MakeHeadlessBackend(const EngineOptions& options);

}  // namespace cinder
