#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/game_components.h"
#include "core/data/play_record_loader.h"
#include "core/hub/game_manager.h"
#include "engine/base/build.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/alert.h"
#include "engine/platform/application.h"
#include "engine/platform/engine.h"
#include "engine/scene/world.h"
#include "engine/storage/preference_store.h"
#include "rules/run/scene_name.h"
#include "rules/sheets/localize_data.h"
#include "rules/sheets/settings.h"

namespace {

using namespace cinder;

struct Arguments {
    std::string settingsFile;
    std::string dataFolder;
    bool wantsVersion = false;
};

// A shipped text, for when there is no engine to say which language the game speaks.
std::string ShippedText(std::string_view key, SystemLanguage language) {
    for (const LocalizeParams* params : LocalizeData::Instance().DataList()) {
        if (params->ID() == key) return ReplaceAll(params->GetTranslation(language), "<c>", ",");
    }
    return std::string(key);
}

// Why this copy plays nothing in its data folder. It has changed nothing there, and must say so before it goes.
void TellWhyNotPlayed(std::string_view key) {
    const std::string line = ShippedText(key, UsersLanguage());
    fmt::print(stderr, "cinderdeep: {}\n", line);
    // Some desktops draw message boxes in fonts without Japanese, so the English line follows any other.
    const std::string english = ShippedText(key, SystemLanguage::English);
    ShowAlert(Settings::Current().productName, line == english ? line : line + "\n" + english);
}

// The data folder's saved game was made by a newer release, which this one must not write over.
struct SavedByNewerRelease {};

void Play(const Arguments& arguments) {
    if (!arguments.settingsFile.empty()) Settings::Load(arguments.settingsFile);
    const Settings& settings = Settings::Current();
    if (arguments.wantsVersion) return fmt::print("{} {}\n", settings.productName, settings.version);

    if (Build::IsDebug()) Log::SetConsoleLevel(LogType::Message);
    RegisterGameComponents();
    Engine engine({.title = settings.productName, .dataFolder = arguments.dataFolder});
    if (IsSavedByNewerRelease()) throw SavedByNewerRelease();
    // Closing, quitting and the system's signal to end all lose no play since the last save.
    Application::OnLeaving([] {
        if (GameManager* hub = GameManager::FindInstance()) hub->SaveOnLeaving();
    });
    World::Current().LoadScene(NameOf(SceneName::Title));
    engine.Run();
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App commandLine("A dungeon under the snow, and one small warm light.", "cinderdeep");
    commandLine.add_flag("--version", arguments.wantsVersion, "Print the version and exit");
    commandLine.add_option("--settings", arguments.settingsFile, "Read these settings over the shipped ones")
        ->type_name("FILE");
    commandLine
        .add_option("--data-dir", arguments.dataFolder, "Keep the saved game here, not in the user's data folder")
        ->type_name("DIR");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Play(arguments);
        return 0;
    } catch (const StoreInUse& error) {
        // The player most likely lost sight of the copy that is open: it comes to the front in place of a message,
        // which the desktop might draw behind it, in a font without Japanese.
        if (error.Holder != 0 && BringForwardWindowsOf(error.Holder)) {
            fmt::print(stderr, "cinderdeep: {}\n", ShippedText("AlreadyOpen_INFO", UsersLanguage()));
        } else {
            TellWhyNotPlayed("AlreadyOpen_INFO");
        }
        return 1;
    } catch (const StoreUnclaimable& error) {
        fmt::print(stderr, "cinderdeep: {}\n", error.what());
        TellWhyNotPlayed("FolderUnclaimable_INFO");
        return 1;
    } catch (const SavedByNewerRelease&) {
        TellWhyNotPlayed("NewerSave_INFO");
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "cinderdeep: {}\n", error.what());
        return 1;
    }
}
