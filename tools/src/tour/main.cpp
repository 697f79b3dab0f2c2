// Plays the game offscreen and writes a picture of everything that a player gets to see.

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/net/http_client.h"
#include "support/server/test_server.h"
#include "tourist.h"

namespace cinder {
namespace {

// Goes both to the test server and into the game's settings; the two must agree for the account
// leg to sign in.
constexpr char ACCOUNT_KEY[] = "tourpass123";

// A named walk through part of the game. Legs marked false are walked in English only.
struct Leg {
    std::string name;
    void (*walk)(Tourist&);
    bool isInBothLanguages = true;
};

const Leg LEGS[] = {{"menus", TourMenus},         {"account", TourAccount},    {"endings", TourEndings},
                    {"help", TourHelp},           {"dungeon", TourDungeon},    {"camp", TourCamp},
                    {"battle", TourBattle},       {"world", TourWorld, false}, {"monsters", TourMonsters, false},
                    {"groups", TourGroups, false}};

const std::map<std::string, EngineOptions> SCREENS = {
    {"phone", {}},
    {"tall", {.windowSize = {1080, 2400}, .topInset = 120, .bottomInset = 60}},
    {"wide", {.windowSize = {1280, 720}}}};

// Prints what went wrong, and gives whether all went well.
bool Walk(const Leg& leg, GameOptions options, const std::string& prefix, const TestServer& server) {
    // The settings must be complete before the Tourist is made from them. They are YAML, one entry
    // to a line.
    options.settings = fmt::format("password: {}\naccountServer: {}/", ACCOUNT_KEY, server.Address());
    Tourist game(options, prefix);
    // Lets the client accept the test server's certificate, and has to be in place before the leg
    // walks.
    HttpClient::Current().Options().CaFile = server.CaFile();
    try {
        leg.walk(game);
    } catch (const std::exception& error) {
        // A leg that throws is cut short, but its error joins those gathered so far and the next
        // leg still runs.
        game.Errors().push_back(error.what());
    }
    for (const std::string& error : game.Errors()) fmt::print(stderr, "{}*: {}\n", prefix, error);
    return game.Errors().empty();
}

}  // namespace
}  // namespace cinder

int main(int argc, char** argv) {
    using namespace cinder;
    std::string folder;
    std::string screen = "phone";
    std::vector<std::string> legNames;
    // Starts with every leg, so all are walked unless --only replaces the list.
    for (const Leg& leg : LEGS) legNames.push_back(leg.name);

    CLI::App commandLine("Writes a picture of every scene, window, wall set, facility and monster.", "tour");
    commandLine.add_option("DIR", folder, "Where the pictures go")->required();
    commandLine.add_option("--screen", screen, "540 x 960, 1080 x 2400 with a notch, or 1280 x 720")
        ->check(CLI::IsMember(SCREENS));
    commandLine.add_option("--only", legNames, "Walk these legs alone")->check(CLI::IsMember(legNames));
    CLI11_PARSE(commandLine, argc, argv);

    std::filesystem::create_directories(folder);
    const TestServer server(ACCOUNT_KEY);
    bool isSound = true;
    for (const Leg& leg : LEGS) {
        if (std::ranges::count(legNames, leg.name) == 0) continue;
        GameOptions options{.engine = SCREENS.at(screen)};
        // With &= the walk takes place even after an earlier one failed, which && would skip. For
        // the folder "out", the pictures of "menus" start with "out/en-menus-".
        isSound &= Walk(leg, options, fmt::format("{}/en-{}-", folder, leg.name), server);
        if (!leg.isInBothLanguages) continue;
        // Walk takes its options by value, so only the language differs in the second walk.
        options.engine.language = SystemLanguage::Japanese;
        isSound &= Walk(leg, options, fmt::format("{}/ja-{}-", folder, leg.name), server);
    }
    return isSound ? 0 : 1;
}
