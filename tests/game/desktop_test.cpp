#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "core/data/save_load_manager.h"
#include "core/data/store_keys.h"
#include "core/hub/game_manager.h"
#include "engine/base/json.h"
#include "engine/base/screen.h"
#include "engine/base/strings.h"
#include "engine/storage/encrypted_store.h"
#include "engine/storage/preference_store.h"
#include "rules/run/play_record.h"
#include "rules/run/team_record.h"
#include "rules/sheets/localize_data.h"
#include "rules/sheets/settings.h"
#include "rules/units/hero_record.h"
#include "support/engine/bytes_read.h"
#include "support/engine/scoped_environment.h"
#include "support/game/game.h"

// The tests of the executable itself: a real window, a real pointer and keyboard, and real time.
namespace cinder {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A shell command running beside the test, which it never outlives.
class Process {
public:
    explicit Process(const std::string& command) {
        const std::string line = "exec " + command;
        _id = fork();
        if (_id < 0) throw std::runtime_error("cannot start " + command);
        if (_id > 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        _exit(127);
    }
    ~Process() { Stop(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The command's own, since the shell gives its place to it.
    pid_t Id() const { return _id; }

    bool IsRunning() {
        if (int status; !_status && waitpid(_id, &status, WNOHANG) == _id) _status = status;
        return !_status;
    }

    // Nothing while it runs, or when a signal ended it.
    std::optional<int> ExitCode() {
        if (IsRunning() || !WIFEXITED(*_status)) return std::nullopt;
        return WEXITSTATUS(*_status);
    }

    // As a crash or the system would end it, with no chance to tidy up.
    void Kill() {
        kill(_id, SIGKILL);
        while (IsRunning()) std::this_thread::sleep_for(20ms);
    }

    // Asks it to end, and says whether it then did so by itself and with success.
    bool Stop() {
        if (!IsRunning()) return false;
        kill(_id, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        for (; IsRunning(); std::this_thread::sleep_for(20ms)) {
            if (std::chrono::steady_clock::now() > deadline) kill(_id, SIGKILL);
        }
        return _status == 0;
    }

private:
    pid_t _id;
    std::optional<int> _status;
};

class Desktop : public testing::Test {
protected:
    // The window is shrunk to this share of the canvas, which a software rasteriser draws quickly.
    static constexpr float SCALE = 0.25f;

    // The machine's speed is unknown, so input that is harmless to repeat is repeated until it has had its effect.
    bool Repeat(const std::function<void()>& act, const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        for (; !isDone(); std::this_thread::sleep_for(100ms)) {
            if (std::chrono::steady_clock::now() > deadline || (game && !game->IsRunning())) return false;
            act();
        }
        return true;
    }
    bool Await(const std::function<bool()>& isDone) {
        return Repeat([] {}, isDone);
    }

    bool StartDisplay() {
        // The server picks a free number, and prints it once it is ready.
        server.emplace(fmt::format("Xvfb -displayfd 1 -screen 0 600x1100x24 -nolisten tcp -noreset -fbdir '{}' >'{}'",
                                   folder.Path(), folder / "display"));
        if (!Await([&] { return Contents(folder / "display").ends_with('\n'); })) return false;
        display.emplace("DISPLAY", fmt::format(":{}", std::stoi(Contents(folder / "display"))).c_str());
        return true;
    }

    // In English, whatever the machine's language, unless `environment` sets LANG. What the graphics driver keeps to
    // the end looks leaked; the headless tests look for the game's own leaks.
    std::string GameCommand(std::string_view log, std::string_view environment = "SDL_VIDEODRIVER=x11",
                            std::string_view data = "data") const {
        return fmt::format("env {} {} SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '{}' --data-dir '{}' 2>'{}'",
                           environment, environment.find("LANG=") == std::string_view::npos ? "LANG=en_GB.UTF-8" : "",
                           CINDER_EXECUTABLE, folder / data, folder / log);
    }

    bool StartGame() {
        game.emplace(GameCommand("log"));
        return Await([&] { return Saved().has_value(); }) &&
               OnWindow(fmt::format("windowsize %1 {} {} windowfocus %1", 1080 * SCALE, 1920 * SCALE));
    }

    // The process whose window the window manager has made active.
    static pid_t ActiveProcess() {
        const std::unique_ptr<FILE, int (*)(FILE*)> active(
            popen("xdotool getactivewindow getwindowpid 2>/dev/null", "r"), pclose);
        char line[32] = {};
        return active && fgets(line, sizeof line, active.get()) ? ParseInt(Trim(line)).value_or(0) : 0;
    }

    // Message boxes among them.
    static std::set<std::string> VisibleWindows() {
        std::set<std::string> windows;
        const std::unique_ptr<FILE, int (*)(FILE*)> list(popen("xdotool search --onlyvisible --class '.*'", "r"),
                                                         pclose);
        for (char line[64]; list && fgets(line, sizeof line, list.get());) windows.emplace(Trim(line));
        return windows;
    }

    static bool OnWindow(const std::string& commands) {
        const std::string& title = Settings::Current().productName;
        return std::system(fmt::format("xdotool search --onlyvisible --name '^{}$' {}", title, commands).c_str()) == 0;
    }
    static void Click(Vec2 point) {
        OnWindow(fmt::format("mousemove --window %1 {:.0f} {:.0f} mousedown 1 sleep 0.1 mouseup 1", point.x * SCALE,
                             (1920 - point.y) * SCALE));
    }
    static void Press(std::string_view key) {
        EXPECT_EQ(std::system(fmt::format("xdotool keydown {0} sleep 0.1 keyup {0}", key).c_str()), 0);
    }

    // Read from a copy, so as not to disturb the game. One caught in mid-write reads as nothing.
    std::optional<PlayRecord> Saved() const {
        const TempFolder copy;
        std::error_code ignored;
        std::filesystem::copy(folder / "data", copy.Path(), ignored);
        PreferenceStore preferences(copy.Path());
        const StoredText saved = EncryptedStore(preferences, Settings::Current().password).Read(SavedGameKey());
        if (saved.State != EntryState::Found) return std::nullopt;
        return FromJson<PlayRecord>(saved.Text);
    }
    std::function<bool()> HasSaved(std::function<bool(const PlayRecord&)> holds) const {
        return [this, holds] {
            const std::optional<PlayRecord> saved = Saved();
            return saved && holds(*saved);
        };
    }

    size_t ColoursOnScreen() const {
        const std::string screen = Contents(folder / "Xvfb_screen0");
        // The pixels are the end of the file, after a header and a colour table.
        constexpr size_t PIXEL = 4, BYTES = 600 * 1100 * PIXEL;
        const std::string_view pixels = std::string_view(screen).substr(screen.size() - BYTES);
        std::set<std::string_view> colours;
        for (size_t at = 0; at < BYTES; at += PIXEL) colours.insert(pixels.substr(at, PIXEL));
        return colours.size();
    }

    std::string GameLog() const { return Contents(folder / "log"); }
    // Every file of it, end to end.
    std::string DataBytes() const {
        std::string bytes;
        for (const auto& file : std::filesystem::directory_iterator(folder / "data")) {
            if (file.is_regular_file()) bytes += Contents(file.path());
        }
        return bytes;
    }

    static std::string WindowSize() {
        const std::string& title = Settings::Current().productName;
        const std::string command = fmt::format("xdotool search --onlyvisible --name '^{}$' getwindowgeometry", title);
        std::string output;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            for (char buffer[256]; fgets(buffer, sizeof buffer, pipe);) output += buffer;
            pclose(pipe);
        }
        const size_t at = output.find("Geometry: ");
        return at == std::string::npos ? "" : output.substr(at + 10, output.find('\n', at) - at - 10);
    }
    // Presses a button at its place in a window of that size, where the game would draw it.
    static void ClickInWindowOf(Vec2 windowSize, Vec2 pixel) {
        OnWindow(fmt::format("mousemove --window %1 {:.0f} {:.0f} mousedown 1 sleep 0.1 mouseup 1", pixel.x,
                             windowSize.y - pixel.y));
    }

    TempFolder folder;
    std::optional<Process> server;
    std::optional<ScopedEnvironment> display;
    std::optional<Process> game;
};

Vec2 PlaceOfAgreeButton() {
    Game rehearsal;
    rehearsal.Boot();
    rehearsal.Press("TouchArea");
    rehearsal.WaitUntilTappable("Agree");
    return rehearsal.PointOn("Agree");
}

// The pixel, from the lower left, at which a button of the title's settings window stands in a window of that size.
Vec2 PlaceOfSetting(Vec2 windowSize, std::string_view button) {
    // The executable is built as the tests are, and a debug build shows the developer tools in the same window.
#ifdef NDEBUG
    constexpr bool IS_DEBUG_BUILD = false;
#else
    constexpr bool IS_DEBUG_BUILD = true;
#endif
    Game rehearsal({.engine = {.windowSize = windowSize}, .isDebugBuild = IS_DEBUG_BUILD});
    rehearsal.Boot();
    rehearsal.WaitUntilTappable("TouchArea");
    rehearsal.PressKey(Key::Escape);
    // The rows above it are all there once the game has loaded.
    rehearsal.WaitUntilTappable("Account");
    return Screen::Viewport().min + rehearsal.PointOn(button) * Screen::PixelsPerUnit();
}

// Full screen is only asked for: a window manager carries it out, and without one the game must do it itself. Either
// way the game lays itself out for the size that the window really has.
class FullScreen : public Desktop, public testing::WithParamInterface<bool> {};

TEST_P(FullScreen, FillsTheDisplayAndGoesBackToTheWindow) {
    const Vec2 display{600, 1100}, window{1080 * SCALE, 1920 * SCALE};
    const Vec2 fullScreen = PlaceOfSetting(window, "FullScreen"), windowed = PlaceOfSetting(display, "Windowed");
    const Vec2 agree = PlaceOfAgreeButton();
    ASSERT_TRUE(StartDisplay());
    std::optional<Process> manager;
    if (GetParam()) manager.emplace("openbox");
    ASSERT_TRUE(StartGame()) << GameLog();
    ASSERT_TRUE(Repeat([&] { Click(agree); }, HasSaved(&PlayRecord::PrivacyPolicy))) << GameLog();

    // Pressed twice, the key would close the settings again, so it waits for the title to have settled.
    std::this_thread::sleep_for(3s);
    Press("Escape");
    ASSERT_TRUE(Repeat([&] { ClickInWindowOf(window, fullScreen); }, [] { return WindowSize() == "600x1100"; }))
        << GameLog();
    EXPECT_TRUE(Repeat([&] { ClickInWindowOf(display, windowed); }, [] { return WindowSize() == "270x480"; }))
        << WindowSize();
    EXPECT_TRUE(game->Stop()) << GameLog();
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAWindowManager, FullScreen, testing::Bool(),
                         [](const auto& info) { return info.param ? "UnderAWindowManager" : "OnABareServer"; });

TEST_F(Desktop, TheExecutableGoesFromTheTitleIntoTheDungeonWalksAndQuits) {
    const Vec2 agree = PlaceOfAgreeButton();
    ASSERT_TRUE(StartDisplay());
    ASSERT_TRUE(StartGame()) << GameLog();

    // The first click, wherever it falls, brings up the question.
    ASSERT_TRUE(Repeat([&] { Click(agree); }, HasSaved(&PlayRecord::PrivacyPolicy))) << GameLog();
    ASSERT_TRUE(Repeat([] { Press("Return"); },
                       HasSaved([](const PlayRecord& play) { return play.SceneName == SceneName::Dungeon; })))
        << GameLog();

    // Return reads the prologue away. Straight ahead is a door, and going through a door saves.
    std::optional<PlayRecord> arrived;
    ASSERT_TRUE(Await([&] { return (arrived = Saved()).has_value(); }));
    const Cell start = arrived->DungeonRecord->GetCurrentGrid();
    const auto readAndWalk = [] {
        Press("Return");
        Press("w");
    };
    ASSERT_TRUE(Repeat(readAndWalk, HasSaved([&](const PlayRecord& play) {
                           return play.DungeonRecord->GetCurrentGrid().y > start.y;
                       })))
        << GameLog();
    EXPECT_GT(ColoursOnScreen(), 1000u);

    EXPECT_TRUE(game->Stop()) << GameLog();
    EXPECT_THAT(GameLog(), Not(HasSubstr("[Error]")));
}

// The title's settings button, and the account button of the window that it opens, which in a debug build such as
// the tests' has more buttons.
std::pair<Vec2, Vec2> PlacesOfAccountButtons() {
    Game rehearsal({.isDebugBuild = true});
    rehearsal.Boot();
    const Vec2 settings = rehearsal.PointOn("SettingsButton");
    rehearsal.Press("SettingsButton");
    rehearsal.WaitUntilTappable("Account");
    return {settings, rehearsal.PointOn("Account")};
}

// The account id is stored before it is shown, so one that could not be shown would stop every later start.
TEST_F(Desktop, TheAccountScreenShowsAFlagStoredAsTheId) {
    const std::pair<Vec2, Vec2> buttons = PlacesOfAccountButtons();
    constexpr std::string_view FLAGS = "🇯🇵🇺🇸";
    ASSERT_TRUE(PreferenceStore(folder / "data").SetString(ACCOUNT_ID_KEY, std::string(FLAGS)));
    ASSERT_TRUE(StartDisplay());
    ASSERT_TRUE(StartGame()) << GameLog();

    const auto openAccount = [&] {
        Click(buttons.first);
        std::this_thread::sleep_for(1s);
        Click(buttons.second);
    };
    ASSERT_TRUE(Repeat(openAccount, [&] {
        return GameLog().find(fmt::format("UniqueID: {}", FLAGS)) != std::string::npos;
    })) << GameLog();
    std::this_thread::sleep_for(2s);
    ASSERT_TRUE(game->IsRunning()) << GameLog();
    EXPECT_GT(ColoursOnScreen(), 100u);
    EXPECT_TRUE(game->Stop()) << GameLog();
    EXPECT_THAT(GameLog(), Not(HasSubstr("[Error]")));
}

std::string ShippedText(std::string_view key, SystemLanguage language) {
    for (const LocalizeParams* params : LocalizeData::Instance().DataList()) {
        if (params->ID() == key) return ReplaceAll(params->GetTranslation(language), "<c>", ",");
    }
    return "no text " + std::string(key);
}
std::string EnglishText(std::string_view key) {
    return ShippedText(key, SystemLanguage::English);
}
std::string JapaneseText(std::string_view key) {
    return ShippedText(key, SystemLanguage::Japanese);
}

// Before there is a window: the user's data folder is a fresh one, so that nothing made in it goes unseen.
TEST_F(Desktop, SettingsThatCannotBeReadOrWouldMisplaceTheDataEndTheGameWithTheFileAndTheReason) {
    const std::string home = folder / "home";
    const std::pair<std::string, const char*> cases[] = {
        {"/dev/zero", "not a regular file"},
        {folder.Write("large.yaml", std::string(2 << 20, '#')), "larger than"},
        {folder.Write("outside.yaml", "productName: ../Elsewhere"), "product name"},
        {folder.Write("empty.yaml", "productName: ''"), "product name"},
    };
    for (const auto& [file, reason] : cases) {
        Process copy(
            fmt::format("env HOME='{0}' XDG_DATA_HOME='{0}/data' SDL_VIDEODRIVER=offscreen "
                        "ASAN_OPTIONS=detect_leaks=0 '{1}' --settings '{2}' 2>'{3}'",
                        home, CINDER_EXECUTABLE, file, folder / "errors"));
        ASSERT_TRUE(Await([&] { return !copy.IsRunning(); })) << file;
        EXPECT_EQ(copy.ExitCode(), 1) << file;
        EXPECT_THAT(Contents(folder / "errors"), AllOf(HasSubstr(file), HasSubstr(reason)));
        EXPECT_FALSE(std::filesystem::exists(home)) << file;
    }
}

TEST_F(Desktop, ASecondCopyOnTheSameDataFolderWritesNothingAndAKilledFirstOneKeepsNoneOut) {
    const std::string notice = "cinderdeep: " + EnglishText("AlreadyOpen_INFO") + "\n";
    ASSERT_TRUE(StartDisplay());
    Process manager("openbox");
    ASSERT_TRUE(StartGame()) << GameLog();
    const std::string saved = DataBytes();

    // Without a display it can only say so on its error stream.
    Process blind(GameCommand("blind", "-u DISPLAY SDL_VIDEODRIVER=x11"));
    ASSERT_TRUE(Await([&] { return !blind.IsRunning(); }));
    EXPECT_EQ(blind.ExitCode(), 1);
    EXPECT_EQ(Contents(folder / "blind"), notice);

    // With one it brings the open copy, which may have been lost behind another window, to the front, and ends.
    Process other(GameCommand("other", "SDL_VIDEODRIVER=x11", "other"));
    ASSERT_TRUE(Await([&] { return ActiveProcess() == other.Id(); }));
    Process second(GameCommand("second"));
    ASSERT_TRUE(Await([&] { return !second.IsRunning(); }));
    EXPECT_EQ(second.ExitCode(), 1);
    EXPECT_EQ(Contents(folder / "second"), notice);
    EXPECT_TRUE(Await([&] { return ActiveProcess() == game->Id(); })) << ActiveProcess();
    EXPECT_TRUE(DataBytes() == saved) << "the second copy wrote to the data folder";
    EXPECT_TRUE(game->IsRunning());

    // The system takes the lock away from a copy that is killed, and the next one saves as it starts.
    game->Kill();
    game.emplace(GameCommand("log"));
    EXPECT_TRUE(Await([&] { return DataBytes() != saved && Saved().has_value(); })) << GameLog();
    EXPECT_TRUE(game->Stop()) << GameLog();
}

// Saved games that the headless game prepares in the executable's data folder, as a player would have left them.
class Careers : public Desktop {
protected:
    std::string Data() const { return folder / "data"; }
    void Prepare(const std::function<void()>& arrange) const {
        Game rehearsal({.engine = {.dataFolder = Data()}});
        rehearsal.OpenStage();
        arrange();
    }
    // A hero on her floor with the tutorials behind her, saved as if on the title, so that the dungeon's own save
    // tells when it is up. Gives the souls banked.
    int PrepareRunInDungeon(const std::function<void()>& arrange) const {
        Game rehearsal({.engine = {.dataFolder = Data()}});
        rehearsal.Boot();
        PlayRecord& play = GameManager::PlayRecord();
        play.PrivacyPolicy = play.IsPrologue = true;
        play.Review = -5;
        using enum TutorialType;
        play.TutorialList = {Move1, Search, Door, Survive1, Survive3, Survive4, Battle1, Reward, Ladder, Junk};
        rehearsal.Press("TouchArea");
        rehearsal.Press("StartButton");
        rehearsal.WaitForScene(SceneName::Dungeon);
        GameManager::TeamRecord().SetSoul(40);
        arrange();
        GameManager::PlayRecord().SceneName = SceneName::Title;
        EXPECT_TRUE(SaveLoadManager::Instance().SaveData(GameManager::PlayRecord()));
        return GameManager::PlayRecord().Soul;
    }
    bool EnterTheDungeon() {
        if (!StartDisplay()) return false;
        game.emplace(GameCommand("log"));
        return Await([] {
                   return OnWindow(fmt::format("windowsize %1 {} {} windowfocus %1", 1080 * SCALE, 1920 * SCALE));
               }) &&
               Repeat([] { Press("Return"); },
                      HasSaved([](const PlayRecord& play) { return play.SceneName == SceneName::Dungeon; }));
    }
    // Without a display, which the game does not need for its data folder.
    std::string Offscreen(std::string_view log) const {
        return GameCommand(log, "-u DISPLAY SDL_VIDEODRIVER=offscreen");
    }
    std::string Refusal(std::string_view log, std::string_view language = "") {
        Process refused(GameCommand(log, fmt::format("-u DISPLAY SDL_VIDEODRIVER=offscreen {}", language)));
        EXPECT_TRUE(Await([&] { return !refused.IsRunning(); }));
        EXPECT_EQ(refused.ExitCode(), 1);
        return Contents(folder / log);
    }
};

TEST_F(Careers, TheExecutableLeavesAGameOfANewerDataVersionAsItIs) {
    Prepare([] {
        GameManager::PlayRecord().Soul = 77;
        SaveLoadManager::Instance().SaveData(GameManager::PlayRecord());
        PreferenceStore::Current().SetInt(PlayDataVersionKey, CURRENT_VERSION + 1);
    });
    const std::string before = DataBytes();
    EXPECT_EQ(Refusal("newer"), "cinderdeep: " + EnglishText("NewerSave_INFO") + "\n");
    EXPECT_EQ(Refusal("newer-ja", "LANG=ja_JP.UTF-8"), "cinderdeep: " + JapaneseText("NewerSave_INFO") + "\n");
    EXPECT_TRUE(DataBytes() == before) << "the newer game was touched";
}

// A game that ends while the game-over screen is up, as a crash or a power cut would end it, leads to the result.
TEST_F(Careers, TheExecutableKilledOnTheGameOverScreenResumesAtTheResult) {
    const int banked =
        PrepareRunInDungeon([] { GameManager::HeroRecord().SurvivalStatus()[ToInt(SurvivalStatus::Hunger)] = -50; });
    ASSERT_TRUE(EnterTheDungeon()) << GameLog();
    // Only walking: nothing here would lead on from the game-over screen.
    int step = 0;
    ASSERT_TRUE(Repeat([&] { Press(++step % 2 ? "w" : "s"); },
                       HasSaved([](const PlayRecord& play) { return play.SceneName == SceneName::Result; })))
        << GameLog();
    // The screen comes two seconds after the fall.
    std::this_thread::sleep_for(4s);
    game->Kill();

    // The title leads to the result, which banks the run's souls.
    game.emplace(GameCommand("again"));
    EXPECT_TRUE(Repeat([] { Press("Return"); }, HasSaved([&](const PlayRecord& play) { return play.Soul > banked; })))
        << Contents(folder / "again");
    EXPECT_TRUE(game->Stop());
}

// Closing loses nothing that the settings' Save would have kept; a kill still loses what it must.
TEST_F(Careers, TheExecutableSavesAsItIsAskedToEnd) {
    PrepareRunInDungeon([] {});
    ASSERT_TRUE(EnterTheDungeon()) << GameLog();
    const int facing = Saved()->DungeonRecord->CurrentDirection();
    std::this_thread::sleep_for(1s);
    Press("d");
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(Saved()->DungeonRecord->CurrentDirection(), facing) << "a turn is no reason to save";
    EXPECT_TRUE(game->Stop()) << GameLog();
    EXPECT_EQ(Saved()->DungeonRecord->CurrentDirection(), (facing + 1) % 4);
}

// A career set aside on purpose stays aside, however much more it holds.
TEST_F(Careers, TheExecutableKeepsTheCareerInPlayOverOneReplacedByARestore) {
    Prepare([] {
        SaveLoadManager& gate = SaveLoadManager::Instance();
        GameManager::PlayRecord().Soul = 77;
        gate.SaveData(GameManager::PlayRecord());
        PlayRecord richer = GameManager::PlayRecord();
        richer.Soul = 5000;
        gate.AdoptDownloadedGame(richer);
        gate.BringBack(DamagedGameKey(1));
    });
    const std::string before = DataBytes();
    Process game(Offscreen("log"));
    // The title saves once it has loaded.
    ASSERT_TRUE(Await([&] { return DataBytes() != before && Saved(); })) << GameLog();
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(Saved()->Soul, 77);
    EXPECT_TRUE(game.Stop()) << GameLog();
}

// However many games have been set aside, a start reads only those that may come back.
TEST_F(Careers, TheExecutableReadsNoSetAsideGameThatCannotComeBack) {
    const auto bytesReadByStart = [&] {
        const std::string before = DataBytes();
        Process game(Offscreen("log"));
        // The title saves once it has loaded, and reads its music whole at a moment of its own.
        EXPECT_TRUE(Await([&] { return DataBytes() != before && Saved(); })) << GameLog();
        long read = -1;
        EXPECT_TRUE(Await([&] {
            std::this_thread::sleep_for(1s);
            return std::exchange(read, BytesReadByProcess(game.Id())) == read;
        }));
        EXPECT_TRUE(game.Stop()) << GameLog();
        return read;
    };
    Prepare([] { SaveLoadManager::Instance().SaveData(GameManager::PlayRecord()); });
    const long bare = bytesReadByStart();
    Prepare([] {
        SaveLoadManager& gate = SaveLoadManager::Instance();
        for (int n = 0; n < 10; ++n) {
            PreferenceStore::Current().SetBytes(SavedGameKey(), std::string(1 << 20, static_cast<char>(n)));
            gate.SetAside(SetAsideReason::Download, NewCareer());
        }
        gate.SaveData(GameManager::PlayRecord());
    });
    EXPECT_LT(bytesReadByStart() - bare, 1 << 20);
}

// The claim is on the data file itself, so an odd folder beside it keeps no second copy in.
TEST_F(Careers, TheExecutableKeepsASecondCopyOutWhereTheOldLockFileCannotBeMade) {
    std::filesystem::create_directories(std::filesystem::path(Data()) / PreferenceStore::LOCK_FILE_NAME);
    Process first(Offscreen("log"));
    ASSERT_TRUE(Await([&] { return Saved().has_value(); })) << GameLog();
    const std::string saved = DataBytes();
    EXPECT_THAT(Refusal("second"), HasSubstr(EnglishText("AlreadyOpen_INFO")));
    EXPECT_TRUE(DataBytes() == saved) << "the second copy wrote to the data folder";
    EXPECT_TRUE(first.Stop()) << GameLog();
}

}  // namespace
}  // namespace cinder
