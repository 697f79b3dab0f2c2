/*
 * Exercises saving across restarts. Start ends the running game and opens another on the same data
 * folder, so what the new game knows has come from the store. Between starts the tests damage,
 * reseal or replace stored entries, then check which game is in play, which ones lie aside under
 * numbered keys, and why. A set-aside record names its own career and the career that stood in for
 * it, and a game returns through that link. The last tests cover the switch for automatic saves
 * and a disk that refuses them.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "core/data/save_load_manager.h"
#include "core/data/store_keys.h"
#include "core/windows/info_manager.h"
#include "engine/base/content.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/storage/preference_store.h"
#include "rules/run/play_record.h"
#include "rules/run/team_record.h"
#include "rules/sheets/localize_data.h"
#include "support/engine/bytes_read.h"
#include "support/engine/file_permissions.h"
#include "support/engine/full_disk.h"
#include "support/game/game.h"

namespace cinder {
namespace {

struct Saving : testing::Test {
    // Without a folder of its own, a start uses the fixture's folder and therefore finds what the
    // previous start left there.
    void Start(GameOptions options = {}) {
        game.reset();
        if (options.engine.dataFolder.empty()) options.engine.dataFolder = folder.Path();
        game.emplace(options).OpenStage();
    }

    // A game with 77 souls in the bank, on floor 1.
    void StartAndSaveProgress() {
        Start();
        GameManager::PlayRecord().Soul = 77;
        GameManager::TeamRecord().MoveFloor();
        // A failed ASSERT here ends this helper alone, and the calling test carries on.
        ASSERT_TRUE(SaveLoadManager::Instance().SaveData(GameManager::PlayRecord()));
    }

    static EncryptedStore Store() { return {PreferenceStore::Current(), SaveLoadManager::PASSWORD()}; }
    // Decrypts the saved game, replaces every occurrence of the text and encrypts it again under
    // the right password. The damage thus passes decryption and is met when the JSON is read.
    static void EditSavedGame(std::string_view from, std::string_view to) {
        Store().Write(SavedGameKey(), ReplaceAll(Store().Read(SavedGameKey()).Text, from, to));
    }
    bool Tells(std::string_view key) {
        game->Wait(0.3f);
        return game->ShowsText(LocalizeData::GetLocalize(key));
    }

    // The game as the store would keep it in play, sealed under that password.
    static std::string Sealed(const PlayRecord& play, const std::string& password = SaveLoadManager::PASSWORD()) {
        // Borrows the slot of the game in play: its bytes are remembered, the given game is
        // written there and read back in sealed form, and the old bytes are restored. If the slot
        // was empty, nothing is put back and the sealed game stays in it.
        PreferenceStore& preferences = PreferenceStore::Current();
        const std::optional<std::string> inPlay = preferences.GetBytes(SavedGameKey());
        EncryptedStore(preferences, password).Write(SavedGameKey(), ToJson(play));
        std::string sealed = *preferences.GetBytes(SavedGameKey());
        if (inPlay) preferences.SetBytes(SavedGameKey(), *inPlay);
        return sealed;
    }
    static PlayRecord WithSouls(int souls) {
        // This is a copy, so the live record keeps its own count. The tests tell games apart by
        // their number of souls.
        PlayRecord play = GameManager::PlayRecord();
        play.Soul = souls;
        return play;
    }
    static SetAsideRecord RecordOf(int n) {
        return SaveLoadManager::Instance().SetAsideRecordOf(DamagedGameKey(n)).value();
    }
    static CareerRecord InPlay() { return SaveLoadManager::Instance().CareerInPlay(); }

    // Members are destroyed in reverse order, so the game ends before the folder it writes to.
    TempFolder folder;
    std::optional<Game> game;
};

TEST_F(Saving, TheNextStartResumesAndNothingIsReadableOnDisk) {
    StartAndSaveProgress();
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        const std::string bytes = ReadFile(file.path()).value();
        // The second string is a field name from the saved JSON; finding it in a file would mean
        // that the game was stored as plain text.
        for (const std::string& secret : {SaveLoadManager::PASSWORD(), std::string("_teamRecords")}) {
            EXPECT_FALSE(Contains(bytes, secret)) << file;
        }
    }
    Start();
    EXPECT_EQ(GameManager::PlayRecord().Soul, 77);
    EXPECT_EQ(GameManager::TeamRecord().Floor(), 1);
    EXPECT_FALSE(game->IsShown("Dialog"));
}

TEST_F(Saving, AGameThatCannotBeUsedIsSetAsideAndWhatLastsIsKept) {
    // Damage to the whole game costs everything, so the souls fall to 0. Damage confined to the
    // run costs the run alone: the floor goes back to 0 and the 77 souls stay.
    struct Damage {
        const char* name;
        void (*apply)();
        int souls;
        const char* notice;
    };
    // The first row cannot be decrypted and the second decrypts to broken JSON. The last two are
    // sound JSON in which the floor has the wrong type or an impossible value.
    const Damage damages[] = {
        {"bytes", [] { PreferenceStore::Current().SetBytes(SavedGameKey(), "rubbish"); }, 0, "SaveDamaged_INFO"},
        {"syntax", [] { EditSavedGame("}", ""); }, 0, "SaveDamaged_INFO"},
        {"a type in the run", [] { EditSavedGame("\"_floor\":1", "\"_floor\":[]"); }, 77, "RunDamaged_INFO"},
        {"a value in the run", [] { EditSavedGame("\"_floor\":1", "\"_floor\":900"); }, 77, "RunDamaged_INFO"},
    };
    // The rounds share one folder, so the set-aside games pile up under the numbers 1 to 4.
    int number = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each damaged round ends on floor 0, so moving on reaches floor 1 again, which is the
        // text that the edits look for.
        StartAndSaveProgress();
        damage.apply();
        // The bytes are taken before the restart, to show that the set-aside copy is exactly what
        // was found.
        const auto damaged = PreferenceStore::Current().GetBytes(SavedGameKey());

        Start();
        EXPECT_TRUE(Tells(damage.notice));
        EXPECT_EQ(GameManager::PlayRecord().Soul, damage.souls);
        EXPECT_EQ(GameManager::TeamRecord().Floor(), 0);
        EXPECT_EQ(PreferenceStore::Current().GetBytes(DamagedGameKey(++number)), damaged);
    }
}

// However many games have been set aside, a start reads only those that may come back.
TEST_F(Saving, AStartReadsNoSetAsideGameThatCannotComeBack) {
    const auto bytesReadByStart = [&] {
        // The old game is ended before counting begins, so that what it reads while closing is
        // left out.
        game.reset();
        const long before = BytesReadByProcess();
        Start();
        return BytesReadByProcess() - before;
    };
    StartAndSaveProgress();
    // This first start is not counted, so that reads which happen once do not raise the baseline.
    bytesReadByStart();
    const long bare = bytesReadByStart();
    // Each round puts 1 MiB of unreadable bytes in the saved game's slot and sets them aside as
    // replaced by a download, a reason for which a game does not return.
    for (int n = 0; n < 10; ++n) {
        PreferenceStore::Current().SetBytes(SavedGameKey(), std::string(1 << 20, static_cast<char>(n)));
        SaveLoadManager::Instance().SetAside(SetAsideReason::Download, NewCareer());
    }
    ASSERT_THAT(SaveLoadManager::Instance().SetAsideGameKeys(), testing::SizeIs(10));
    // The loop has moved the stored game aside, so the record still in memory is saved again to
    // give the next start something to resume.
    ASSERT_TRUE(SaveLoadManager::Instance().SaveData(GameManager::PlayRecord()));
    // The margin is the size of one set-aside game, 1,048,576 bytes, so reading even one of the
    // ten in full would fail here.
    EXPECT_LT(bytesReadByStart() - bare, 1 << 20);
    EXPECT_EQ(GameManager::PlayRecord().Soul, 77);
}

// Also a start at which the game in play cannot be read, as under a wrong password, and is set aside in its turn.
TEST_F(Saving, AStartThatSetsAGameAsideReadsNoSetAsideGameThatCannotComeBack) {
    const auto bytesReadByStartOnAnUnreadableGame = [&] {
        // A game sealed under another password looks unreadable to the start, which makes every
        // call set one more aside.
        PreferenceStore::Current().SetBytes(SavedGameKey(), Sealed(WithSouls(5), "another1234"));
        game.reset();
        const long before = BytesReadByProcess();
        Start();
        EXPECT_TRUE(Tells("SaveDamaged_INFO"));
        return BytesReadByProcess() - before;
    };
    StartAndSaveProgress();
    SaveLoadManager::Instance().SetAside(SetAsideReason::Download, NewCareer());
    bytesReadByStartOnAnUnreadableGame();
    const long bare = bytesReadByStartOnAnUnreadableGame();
    for (int n = 0; n < 10; ++n) {
        PreferenceStore::Current().SetBytes(SavedGameKey(), std::string(1 << 20, static_cast<char>(n)));
        SaveLoadManager::Instance().SetAside(SetAsideReason::Download, NewCareer());
    }
    // The small unreadable games left by these calls may come back and may be read; the margin has
    // room for them but not for one of the large ones.
    EXPECT_LT(bytesReadByStartOnAnUnreadableGame() - bare, 1 << 20);
}

TEST_F(Saving, AGameThatReadsIsPlayedWhateverItsVersionEntrySaysAndTheEntryIsMended) {
    // These changes touch the version entry alone. The game itself still reads, and that decides
    // that it is played, without a dialog.
    const std::pair<const char*, void (*)()> entries[] = {
        {"missing", [] { PreferenceStore::Current().Delete(PlayDataVersionKey); }},
        {"text", [] { PreferenceStore::Current().SetString(PlayDataVersionKey, "1"); }},
        {"fraction", [] { PreferenceStore::Current().SetFloat(PlayDataVersionKey, 1.5f); }},
        {"older", [] { PreferenceStore::Current().SetInt(PlayDataVersionKey, 0); }},
    };
    for (const auto& [name, change] : entries) {
        SCOPED_TRACE(name);
        StartAndSaveProgress();
        // Every round resumes the game of the one before and moves on a floor, so the expected
        // floor is read here rather than fixed at 1.
        const int floor = GameManager::TeamRecord().Floor();
        change();
        Start();
        EXPECT_EQ(GameManager::PlayRecord().Soul, 77);
        EXPECT_EQ(GameManager::TeamRecord().Floor(), floor);
        // The entry must be a whole number again: text or a fraction left in place would not
        // satisfy this.
        EXPECT_EQ(PreferenceStore::Current().FindInt(PlayDataVersionKey), CURRENT_VERSION);
        EXPECT_FALSE(game->IsShown("Dialog"));
    }
}

TEST_F(Saving, AGameOfANewerDataVersionIsNeverWrittenOver) {
    StartAndSaveProgress();
    PreferenceStore::Current().SetInt(PlayDataVersionKey, CURRENT_VERSION + 1);
    const auto newer = PreferenceStore::Current().GetBytes(SavedGameKey());

    Start();
    EXPECT_TRUE(Tells("NewerSave_INFO"));
    // A direct save, an automatic save and a download are tried in turn, followed by another
    // start. The stored bytes and the version entry must come through all of them unchanged, and
    // nothing may be set aside.
    EXPECT_FALSE(SaveLoadManager::Instance().SaveData(GameManager::PlayRecord()));
    SaveLoadManager::Instance().AutoSave(GameManager::PlayRecord());
    EXPECT_FALSE(SaveLoadManager::Instance().AdoptDownloadedGame(GameManager::PlayRecord()));
    Start();
    EXPECT_EQ(PreferenceStore::Current().GetBytes(SavedGameKey()), newer);
    EXPECT_EQ(PreferenceStore::Current().FindInt(PlayDataVersionKey), CURRENT_VERSION + 1);
    EXPECT_TRUE(SaveLoadManager::Instance().SetAsideGameKeys().empty());
}

TEST_F(Saving, AGameOfAnOlderDataVersionThatCannotBeReadIsSetAsideWithItsLayout) {
    StartAndSaveProgress();
    // Without its closing braces the game no longer reads. That is what sets it aside, since an
    // older version number on a readable game is simply brought up to date.
    EditSavedGame("}", "");
    PreferenceStore::Current().SetInt(PlayDataVersionKey, CURRENT_VERSION - 1);
    PreferenceStore::Current().SetString("saveData", "older layout");
    const auto older = PreferenceStore::Current().GetBytes(SavedGameKey());

    Start();
    EXPECT_TRUE(Tells("SaveDamaged_INFO"));
    EXPECT_EQ(GameManager::PlayRecord().Soul, 0);
    EXPECT_EQ(PreferenceStore::Current().GetBytes(DamagedGameKey(1)), older);
    // The reason tells a game of another data version from one that was unreadable under the
    // current version.
    EXPECT_EQ(SaveLoadManager::Instance().SetAsideRecordOf(DamagedGameKey(1))->reason, SetAsideReason::OtherVersion);
    EXPECT_EQ(PreferenceStore::Current().GetString("saveData"), "older layout");
    EXPECT_EQ(PreferenceStore::Current().FindInt(PlayDataVersionKey), CURRENT_VERSION);
}

// Each career keeps its account id, and only a game that could not be read comes back, once, for the career put in
// its place; one replaced on purpose never does.
TEST_F(Saving, OnlyAGameThatCouldNotBeReadComesBackAndOnlyForTheCareerPutInItsPlace) {
    StartAndSaveProgress();
    SaveLoadManager::Instance().SetAccountID("first");
    PreferenceStore::Current().SetBytes(SavedGameKey(), Sealed(WithSouls(77), "another1234"));
    Start();
    EXPECT_TRUE(Tells("SaveDamaged_INFO"));
    const CareerRecord standIn = InPlay();
    EXPECT_EQ(RecordOf(1).career.account, "first");
    EXPECT_EQ(RecordOf(1).standIn, standIn.id);
    EXPECT_FALSE(PreferenceStore::Current().Has(ACCOUNT_ID_KEY)) << "the new career took the first one's id";
    SaveLoadManager::Instance().SetAccountID("second");

    // The first reads again, and so does a game set aside for another career in play.
    PreferenceStore& preferences = PreferenceStore::Current();
    preferences.SetBytes(DamagedGameKey(1), Sealed(WithSouls(77)));
    preferences.SetBytes(DamagedGameKey(2), Sealed(WithSouls(5000)));
    StoreSetAsideRecord(preferences, DamagedGameKey(2),
                        {.reason = SetAsideReason::Unreadable, .career = NewCareer(), .standIn = NewCareer().id});
    Start();
    EXPECT_TRUE(Tells("SaveRestored_INFO"));
    EXPECT_EQ(GameManager::PlayRecord().Soul, 77);
    EXPECT_EQ(PreferenceStore::Current().GetString(ACCOUNT_ID_KEY), "first");
    EXPECT_EQ(RecordOf(3).reason, SetAsideReason::Restore);
    EXPECT_EQ(RecordOf(3).career.id, standIn.id);
    EXPECT_EQ(RecordOf(3).career.account, "second");
    // The keys come newest first, and number 1 is gone because that game is in play again.
    EXPECT_THAT(SaveLoadManager::Instance().SetAsideGameKeys(),
                testing::ElementsAre(DamagedGameKey(3), DamagedGameKey(2)));

    // Once only, and a download sets the career in play aside for good.
    Start();
    EXPECT_FALSE(game->IsShown("Dialog"));
    EXPECT_EQ(GameManager::PlayRecord().Soul, 77);
    const CareerRecord restored = InPlay();
    ASSERT_TRUE(SaveLoadManager::Instance().AdoptDownloadedGame(WithSouls(1)));
    SaveLoadManager::Instance().SetAccountID("downloaded");
    // The new number is 4 although 1 is free, so numbers are not filled in again.
    EXPECT_EQ(RecordOf(4).reason, SetAsideReason::Download);
    EXPECT_EQ(RecordOf(4).career.id, restored.id);
    EXPECT_EQ(RecordOf(4).career.account, "first");
    // Game 2 now names the restored career, but the download has taken that career's place, so the
    // link leads nowhere and the next start changes nothing.
    StoreSetAsideRecord(PreferenceStore::Current(), DamagedGameKey(2),
                        {.reason = SetAsideReason::Unreadable, .career = NewCareer(), .standIn = restored.id});
    Start();
    EXPECT_FALSE(game->IsShown("Dialog"));
    EXPECT_EQ(GameManager::PlayRecord().Soul, 1);
    EXPECT_EQ(PreferenceStore::Current().GetString(ACCOUNT_ID_KEY), "downloaded");
}

// One stood in for the other, and the career in play for the second: both come back, in turn, and each game that gives
// way stays aside for good.
TEST_F(Saving, AGameThatStoodInForAnotherBringsThatOneBackInItsTurn) {
    StartAndSaveProgress();
    const CareerRecord first = NewCareer(), second = NewCareer();
    PreferenceStore& preferences = PreferenceStore::Current();
    preferences.SetBytes(DamagedGameKey(1), Sealed(WithSouls(100)));
    StoreSetAsideRecord(preferences, DamagedGameKey(1),
                        {.reason = SetAsideReason::Unreadable, .career = first, .standIn = second.id});
    preferences.SetBytes(DamagedGameKey(2), Sealed(WithSouls(200)));
    StoreSetAsideRecord(preferences, DamagedGameKey(2),
                        {.reason = SetAsideReason::Unreadable, .career = second, .standIn = InPlay().id});
    // A single start follows the whole chain. The career in play gives way to the second (200
    // souls) and becomes number 3; the second then gives way to the first (100 souls) and becomes
    // number 4. The game with fewer souls ends up in play, so the amount held does not decide.
    Start();
    EXPECT_TRUE(Tells("SaveRestored_INFO"));
    EXPECT_EQ(GameManager::PlayRecord().Soul, 100);
    EXPECT_EQ(InPlay().id, first.id);
    EXPECT_EQ(RecordOf(3).reason, SetAsideReason::Restore);
    EXPECT_EQ(RecordOf(4).reason, SetAsideReason::Restore);
    EXPECT_EQ(RecordOf(4).career.id, second.id);
}

// The downloaded game is played only once it is stored, and a career that gives way keeps its account id even while
// the store cannot be written.
TEST_F(Saving, NoCareerTakesAnothersAccountWhenTheStoreCannotBeWritten) {
    StartAndSaveProgress();
    SaveLoadManager::Instance().SetAccountID("first");
    {
        // While this object lives the disk takes no more data. The download must then fail as a
        // whole: the old game stays, nothing is set aside and the account id is unchanged.
        const FullDisk full(0);
        EXPECT_FALSE(SaveLoadManager::Instance().AdoptDownloadedGame(WithSouls(1)));
    }
    Start();
    EXPECT_EQ(GameManager::PlayRecord().Soul, 77);
    EXPECT_TRUE(SaveLoadManager::Instance().SetAsideGameKeys().empty());
    EXPECT_EQ(SaveLoadManager::Instance().AccountID(), "first");

    PreferenceStore::Current().SetBytes(SavedGameKey(), Sealed(WithSouls(77), "another1234"));
    // The old game is ended while the disk still takes writes, so that only the new start meets
    // the full disk.
    game.reset();
    {
        const FullDisk full(0);
        Start();
        EXPECT_EQ(SaveLoadManager::Instance().AccountID(), "") << "the new career would upload under the old id";
    }
    // With room on the disk again, the new career gets its own id, and the record of the
    // unreadable game still carries the first one.
    EXPECT_TRUE(SaveLoadManager::Instance().SetAccountID("mine"));
    EXPECT_EQ(RecordOf(1).career.account, "first");
    EXPECT_EQ(PreferenceStore::Current().GetString(ACCOUNT_ID_KEY), "mine");
}

// An earlier release kept no record of why, and brought back any game that held more than the one in play.
TEST_F(Saving, GamesSetAsideByAnEarlierReleaseComeBackOnlyIfTheyCouldNotBeRead) {
    StartAndSaveProgress();
    PreferenceStore& preferences = PreferenceStore::Current();
    preferences.SetString(ACCOUNT_ID_KEY, "shared");
    // Removing the career entry makes the store look as the earlier release left it. Neither
    // set-aside game has a record, so the start must work out a reason for each: number 1 cannot
    // be read, while number 2 can, and so does not return despite its 5000 souls.
    preferences.Delete(CareerKey());
    preferences.SetBytes(DamagedGameKey(1), Sealed(WithSouls(900), "another1234"));
    preferences.SetBytes(DamagedGameKey(2), Sealed(WithSouls(5000)));
    Start();
    EXPECT_FALSE(game->IsShown("Dialog"));
    EXPECT_EQ(GameManager::PlayRecord().Soul, 77);
    EXPECT_EQ(RecordOf(2).reason, SetAsideReason::Unknown);
    EXPECT_EQ(RecordOf(1).reason, SetAsideReason::Unreadable);
    EXPECT_EQ(RecordOf(1).standIn, InPlay().id);
    EXPECT_EQ(InPlay().account, "shared");
    // That release kept them in memory, and this one moves them to the disk.
    for (const int n : {1, 2}) EXPECT_TRUE(PreferenceStore::Current().IsKeptOnDisk(DamagedGameKey(n))) << n;

    PreferenceStore::Current().SetBytes(DamagedGameKey(1), Sealed(WithSouls(900)));
    Start();
    EXPECT_TRUE(Tells("SaveRestored_INFO"));
    EXPECT_EQ(GameManager::PlayRecord().Soul, 900);
    EXPECT_EQ(PreferenceStore::Current().GetString(ACCOUNT_ID_KEY), "shared");
}

// As the earlier release would have, where the game in play cannot be read when this one first starts.
TEST_F(Saving, AGameSetAsideByAnEarlierReleaseComesBackForAGameInPlayThatCannotBeRead) {
    StartAndSaveProgress();
    PreferenceStore& preferences = PreferenceStore::Current();
    preferences.Delete(CareerKey());
    preferences.SetBytes(DamagedGameKey(1), Sealed(WithSouls(900)));
    // Unlike the test above, the game in play is the one that fails to read, so the readable
    // set-aside game takes its place.
    preferences.SetBytes(SavedGameKey(), Sealed(WithSouls(5), "another1234"));
    Start();
    EXPECT_TRUE(Tells("SaveRestored_INFO"));
    EXPECT_EQ(GameManager::PlayRecord().Soul, 900);
}

TEST_F(Saving, TheSwitchStopsAutomaticSavesOnly) {
    Start({.isDebugBuild = true, .settings = "systemData: {isDebug: true, dontAutoSave: true}"});
    // A fresh start would otherwise have stored a game by now. The version entry is written all
    // the same, and an explicit save still goes through.
    EXPECT_FALSE(Store().Has(SavedGameKey()));
    EXPECT_TRUE(PreferenceStore::Current().Has(PlayDataVersionKey));
    SaveLoadManager::Instance().SaveData(GameManager::PlayRecord());
    EXPECT_TRUE(Store().Has(SavedGameKey()));
}

TEST_F(Saving, AFailedSaveSaysWhatIsWrongOnceInAScene) {
    namespace fs = std::filesystem;
    struct Obstacle {
        const char* name;
        // On a folder where a game was saved.
        std::function<void(const fs::path&)> place;
        const char* notice;
        bool isDiskFull = false;
    };
    // For the full disk there is nothing to place beforehand; its flag makes the test limit the
    // disk once the game is running. The other rows change the folder or the file between two
    // starts.
    const Obstacle obstacles[] = {
        {"a full disk", [](const fs::path&) {}, "SaveFailed_INFO", true},
        {"a read-only folder",
         [](const fs::path& data) {
             // The journal that a write needs could then not be made.
             fs::remove(data / "preferences.db-journal");
             fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
         },
         "SaveForbidden_INFO"},
        {"a read-only file",
         [](const fs::path& data) { fs::permissions(data / "preferences.db", fs::perms::owner_read); },
         "SaveForbidden_INFO"},
        {"a folder in the file's place",
         [](const fs::path& data) {
             fs::remove(data / "preferences.db");
             fs::create_directory(data / "preferences.db");
         },
         "SaveForbidden_INFO"},
    };
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        const fs::path data = folder / obstacle.name;
        // An ordinary first start creates the database, and ending the game releases it before the
        // obstacle is put in place.
        Start({.engine = {.dataFolder = data}});
        game.reset();
        obstacle.place(data);
        {
            // A process run as root passes over permission bits, so without this scope the
            // read-only cases could be written to after all.
            const ObeyingFilePermissions asAPlayer;
            Start({.engine = {.dataFolder = data}});
            std::optional<FullDisk> full;
            if (obstacle.isDiskFull) full.emplace(0);
            GameManager::PlayRecord().Soul = 5;
            // Both saves fail, yet a single dialog may appear.
            SaveLoadManager::Instance().AutoSave(GameManager::PlayRecord());
            SaveLoadManager::Instance().AutoSave(GameManager::PlayRecord());
            EXPECT_TRUE(Tells(obstacle.notice));
            EXPECT_EQ(game->FindAll("Dialog").size(), 1);
            game.reset();
        }
        // Write permission on the folder is given back so that its contents can be deleted when
        // the test cleans up.
        fs::permissions(data, fs::perms::owner_all);
    }
}

}  // namespace
}  // namespace cinder
