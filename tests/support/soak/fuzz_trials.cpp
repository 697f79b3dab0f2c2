/*
 * Feeds the game spoilt sheets, saved games and server answers, and fails when it throws, gets
 * stuck or ends up with a saved game that its own check refuses. Sheets and saved games are
 * mangled before a game starts on them, and then a monkey that puts up with logged errors plays
 * on. Server answers are mangled while one game runs, and are drawn in by tapping through the
 * account screen. The random choices come from dice seeded with the trial's number, so a seed
 * repeats its trial.
 */
#include "core/data/save_load_manager.h"
#include "core/data/store_keys.h"
#include "engine/base/content.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "engine/storage/preference_store.h"
#include "rules/run/play_record.h"
#include "rules/run/saved_game.h"
#include "support/game/account_player.h"
#include "support/soak/mangle.h"
#include "support/soak/monkey.h"
#include "support/soak/situation.h"
#include "support/soak/trials.h"

namespace cinder {
namespace {

constexpr int MOVES_ON_MANGLED_INPUT = 100;
// Up to 16 batches of 3 changes, 48 in all, can gather in one saved game. A batch is kept or
// dropped as a whole.
constexpr int BATCHES_OF_CHANGES = 16;
constexpr int CHANGES_IN_BATCH = 3;

bool IsSoundGame(std::string_view json) {
    try {
        // Only a DataError counts as a refusal. Any other exception goes on to the caller, since
        // the reader should meet bad text with nothing else.
        return ReadSavedGame(json) != nullptr;
    } catch (const DataError&) {
        return false;
    }
}

// The table's shipped sheet stays as it is, and the version sheet names a mangled one in its place.
void PlayOnMangledSheet(uint32_t seed) {
    constexpr const char* SHEETS[] = {"Game", "Item", "Dungeon", "Enemy", "Skill", "Localize", "Root", "Condition"};
    TrialDice dice(seed);
    const char* name = SHEETS[seed % std::size(SHEETS)];
    std::string sheet = Content::Read(fmt::format("sheets/{}.csv", name));
    // The count starts at 0, 1 or 2 and runs down to 0, so the sheet is mangled one to three
    // times.
    for (int i = dice.Below(3); i >= 0; --i) sheet = MangleSheet(sheet, dice);
    const std::string versions = Content::Read("sheets/DBVer.csv");

    const TempContent content;
    content.Write("sheets/Mangled.csv", sheet);
    // The quotes belong to the text that is looked for, so a longer name that merely contains this
    // one is left alone.
    content.Write("sheets/DBVer.csv", ReplaceAll(versions, fmt::format("\"{}\"", name), "\"Mangled\""));
    Game game({.seed = seed});
    BootInto(game, SituationNumber(seed), dice);
    Monkey(game, dice.Seed(), Monkey::Expect::Alive).Play(MOVES_ON_MANGLED_INPUT);
}

// Start-up may well stop at a dialog, and then the title must bear the monkey without tables or a saved game.
void StartOnMangledVersions(uint32_t seed) {
    TrialDice dice(seed);
    const std::string versions = MangleSheet(Content::Read("sheets/DBVer.csv"), dice);
    const TempContent content;
    content.Write("sheets/DBVer.csv", versions);
    Game game({.seed = seed});
    World::Current().LoadScene(NameOf(SceneName::Title));
    game.WaitUntil([&] { return game.IsIn(SceneName::Title) || game.IsShown("Dialog"); }, Game::WATCHDOG_SECONDS,
                   "the title or a dialog");
    Monkey(game, dice.Seed(), Monkey::Expect::Alive).Play(MOVES_ON_MANGLED_INPUT);
}

// Keeps each batch of changes that the check lets through, so that one resumed game tries many.
std::string MangleWithinCheck(const PlayRecord& play, TrialDice& dice, std::string& changes) {
    // The accepted document starts as the honest game and only ever moves to a state that passed
    // the check. What the changes were is added to the caller's text in the same step, so that a
    // failure lists just those that were played.
    Node accepted = Codec<PlayRecord>::Write(play);
    for (int i = 0; i < BATCHES_OF_CHANGES; ++i) {
        Node changed = accepted;
        std::string change;
        for (int j = 0; j < CHANGES_IN_BATCH; ++j) change += "\n  " + MangleDocument(changed, dice);
        const std::string json = WriteJson(changed);
        if (IsSoundGame(json)) {
            accepted = std::move(changed);
            changes += change;
        } else {
            // The result is not needed. The call shows that lasting progress can be read from a
            // refused game without an exception.
            ReadLastingProgress(json);
        }
    }
    const std::string json = WriteJson(accepted);
    // Random bytes may pass the check or fail it, but must raise nothing except a DataError. The
    // game that is returned has not had its bytes mangled.
    IsSoundGame(MangleBytes(json, dice));
    return json;
}

void ResumeMangledGame(uint32_t seed) {
    // Battle stands here twice, so two seeds in five save in the middle of one: those that leave 0
    // or 2 when divided by 5.
    constexpr Situation SAVED_IN[] = {Situation::Battle, Situation::Facing, Situation::Battle, Situation::Dungeon,
                                      Situation::Result};
    TrialDice dice(seed);
    const TempFolder device;
    // Both games below use this folder. The inner block ends the first before the second starts
    // from what it left there.
    const GameOptions options{.engine = {.dataFolder = device.Path()}, .seed = seed};
    std::string changes;
    {
        Game game(options);
        BootInto(game, SAVED_IN[seed % std::size(SAVED_IN)], dice);
        Monkey(game, dice.Seed(), Monkey::Expect::Flawless).Play(dice.Below(20));
        // Without this, a check that refuses honest games would drop every batch, and the trial
        // would pass having tried nothing.
        if (!IsSoundGame(ToJson(GameManager::PlayRecord()))) throw TrialFailure("an honest game fails the check");
        const std::string json = MangleWithinCheck(GameManager::PlayRecord(), dice, changes);
        // Written with the game's own key and password, so that the second game reads it as its
        // own save.
        EncryptedStore(PreferenceStore::Current(), SaveLoadManager::PASSWORD()).Write(SavedGameKey(), json);
    }
    try {
        Game game(options);
        game.Boot();
        GameManager::PlayRecord().PrivacyPolicy = true;
        game.Press("TouchArea");
        game.Wait(1);
        game.Press("StartButton");
        Monkey(game, dice.Seed(), Monkey::Expect::Alive).Play(MOVES_ON_MANGLED_INPUT);
    } catch (const std::exception& error) {
        // Each change begins with a line break and two spaces, so the list stands indented below
        // the message.
        throw TrialFailure(error.what() + changes);
    }
}

// Damage can be done at three depths: in the saved game, in the answer around it and in the raw
// bytes. About one answer in nine goes out with none of it and status 200: 1/2 x 1/3 x 4/5 x 5/6.
WebResponse MangledAnswer(TrialDice& dice) {
    Node savedGame = Codec<PlayRecord>::Write(GameManager::PlayRecord());
    if (dice.OneIn(2)) MangleDocument(savedGame, dice);

    // Doubled braces come out of the formatting as single ones. The saved game is put in
    // afterwards as a text node, so that WriteJson escapes its quotes.
    Node answer = ParseJson(fmt::format(
        R"({{"statusCode": "{}", "result": {{"id": "12345678", "data": "", "interval": 60, "reportno": 7}}}})",
        dice.Pick(std::array{"0", "0", "0", "200", "300"})));
    *answer.Find("result")->Find("data") = Node(WriteJson(savedGame));
    for (int i = dice.Below(3); i > 0; --i) MangleDocument(answer, dice);

    const std::string body = WriteJson(answer);
    const int status = dice.OneIn(6) ? dice.Pick(std::array{201, 204, 302, 404, 500}) : 200;
    return {status, dice.OneIn(5) ? MangleBytes(body, dice) : body};
}

// Does whatever the account screen offers on the way to its next request.
void AdvanceAccountScreen(AccountPlayer& game, TrialDice& dice) {
    std::vector<const char*> offered;
    game.WaitUntil(
        [&] {
            // The list is filled anew at each check, because the line below strikes out what
            // cannot be tapped at that moment. The last filling is what the tap at the end picks
            // from.
            offered = {"SettingsButton", "SettingsWindow/Account", "AccountDialog/Yes", "AccountDialog/Ok",
                       "OpenCloudSave",  "Upload/Button",          "Download/Button"};
            std::erase_if(offered, [&](const char* path) { return !game.CanTap(path); });
            return !offered.empty();
        },
        Game::WATCHDOG_SECONDS, "the account screen to go on");
    if (game.CanTap("PassField")) {
        game.Fill("PassField", "4321");
        game.Fill("IDField", "12345678");
    }
    game.Tap(dice.Pick(offered));
}

}  // namespace

void FuzzSheets(uint32_t seed, int sheets) {
    for (uint32_t next = seed; next < seed + sheets; ++next) {
        // One seed in nine goes to the version sheet. Since 9 and the 8 sheets of the other trial
        // share no factor, no sheet is always passed over: seed 72 skips the first one, but seed
        // 80 plays on it.
        next % 9 == 0 ? StartOnMangledVersions(next) : PlayOnMangledSheet(next);
    }
}

void FuzzSavedGames(uint32_t seed, int games) {
    for (int i = 0; i < games; ++i) ResumeMangledGame(seed + i);
}

void FuzzServerAnswers(uint32_t seed, int answers) {
    constexpr int MAX_TAPS_TO_REQUEST = 20;
    TrialDice dice(seed);
    TestServer server(ACCOUNT_KEY);
    AccountPlayer game(server, {.seed = seed});
    game.Boot();
    for (int i = 0; i < answers; ++i) {
        // Made from the game's present record and set before any tap, so that the request which
        // the taps bring about meets this answer.
        server.AnswerWith(MangledAnswer(dice));
        // TakeRequests also empties the record, so a request ends the wait for one answer only.
        for (int taps = 0; server.TakeRequests().empty(); ++taps) {
            if (taps == MAX_TAPS_TO_REQUEST) throw TrialFailure("the account screen makes no more requests");
            AdvanceAccountScreen(game, dice);
            // The answer has to be dealt with before the next tap, and before the checks below
            // look at what it did.
            game.WaitUntilGone("WaitScreen");
        }
        // The record in memory and the stored text are checked separately, since an answer might
        // spoil either one alone.
        if (GameManager::PlayRecord().FindFault() ||
            !IsSoundGame(SaveLoadManager::Instance().Read(SavedGameKey()).Text)) {
            throw TrialFailure("an answer has spoilt the saved game");
        }
    }
}

}  // namespace cinder
