#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/language.h"
#include "engine/base/vectors.h"

namespace cinder {

class Backend;
class PreferenceStore;

// The machine lacks something that the engine needs, such as a display. The message is one line for the player.
struct PlatformError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct EngineOptions {
    // No window and no sound device; time passes by fixed steps.
    bool isHeadless = false;
    // Names the window, the default data folder and what the device id is made for.
    std::string title = "Cinderdeep";
    // Empty for the user's own data folder.
    std::string dataFolder;
    // In pixels. A real window is shrunk to fit the desktop.
    Vec2 windowSize{540, 960};
    // Pixels that a notch or a system bar covers.
    float topInset = 0;
    float bottomInset = 0;
    // In place of the device's. Headless, the device's is English.
    std::optional<SystemLanguage> language;
    // Headless only: draws every frame to its end, as a window does, for measuring.
    bool drawsEveryFrame = false;
    // For measuring: frames a second that Run keeps to, in place of the display's rate.
    std::optional<float> frameRate;
};

// What the game has asked of the platform.
struct PlatformRequests {
    std::vector<std::string> openedUrls;
    std::vector<bool> fullScreenChanges;
    bool hasQuit = false;
};

// Owns the world and every service, and runs the frames. There is one at a time, and another may follow it.
class Engine {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60;
    static constexpr float MOST_FRAMES_A_SECOND = 60;
    // After a longer stall the game goes on from where it stood.
    static constexpr float LONGEST_FRAME_SECONDS = 0.1f;

    // Throws a PlatformError when there is no display or no OpenGL ES 3 for a window, and StoreInUse, before it has
    // opened a window or written anything, while another engine has the data folder.
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    // Input and pointer events; start callbacks; updates; routines; animators; layout; drawing; freeing.
    void Frame(float seconds = FRAME_SECONDS);
    // Frames in real time, as many a second as the display shows and 60 at most, until the game or the player quits.
    void Run();
    // What Run keeps to now.
    float FrameRate() const;
    // Draws things as they stand into a PNG file.
    void SavePng(const std::string& path);

    const EngineOptions& Options() const { return _options; }
    const PlatformRequests& Requests() const { return _requests; }

private:
    friend class Application;
    friend class Device;
    struct Systems;

    void Draw();

    void Leave();

    EngineOptions _options;
    PlatformRequests _requests;
    std::function<void()> _onLeaving;
    // Taken first and given up last, since holding it is what makes the folder this engine's.
    std::unique_ptr<PreferenceStore> _preferences;
    std::unique_ptr<Backend> _backend;
    std::unique_ptr<Systems> _systems;
};

}  // namespace cinder
