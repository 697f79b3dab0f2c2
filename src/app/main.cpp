#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/game_components.h"
#include "engine/base/build.h"
#include "engine/base/log.h"
#include "engine/platform/engine.h"
#include "engine/scene/world.h"
#include "rules/run/scene_name.h"
#include "rules/sheets/settings.h"

namespace {

using namespace cinder;

struct Arguments {
    std::string settingsFile;
    std::string dataFolder;
    bool wantsVersion = false;
};

void Play(const Arguments& arguments) {
    if (!arguments.settingsFile.empty()) Settings::Load(arguments.settingsFile);
    const Settings& settings = Settings::Current();
    if (arguments.wantsVersion) return fmt::print("{} {}\n", settings.productName, settings.version);

    if (Build::IsDebug()) Log::SetConsoleLevel(LogType::Message);
    RegisterGameComponents();
    Engine engine({.title = settings.productName, .dataFolder = arguments.dataFolder});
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
    } catch (const std::exception& error) {
        fmt::print(stderr, "cinderdeep: {}\n", error.what());
        return 1;
    }
}
