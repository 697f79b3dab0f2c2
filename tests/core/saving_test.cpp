#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/data/save_load_manager.h"
#include "core/data/store_keys.h"
#include "engine/base/content.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/storage/preference_store.h"
#include "rules/run/play_record.h"
#include "rules/run/team_record.h"
#include "rules/sheets/localize_data.h"
#include "support/game/game.h"

namespace cinder {
namespace {

struct Saving : testing::Test {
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
        ASSERT_TRUE(SaveLoadManager::Instance().SaveData(GameManager::PlayRecord()));
    }

    static EncryptedStore Store() { return {PreferenceStore::Current(), SaveLoadManager::PASSWORD()}; }
    static void EditSavedGame(std::string_view from, std::string_view to) {
        Store().Write(SavedGameKey(), ReplaceAll(Store().Read(SavedGameKey()).Text, from, to));
    }
    bool Tells(std::string_view key) {
        game->Wait(0.3f);
        return game->ShowsText(LocalizeData::GetLocalize(key));
    }

    TempFolder folder;
    std::optional<Game> game;
};

TEST_F(Saving, TheNextStartResumesAndNothingIsReadableOnDisk) {
    StartAndSaveProgress();
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        const std::string bytes = ReadFile(file.path()).value();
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
    struct Damage {
        const char* name;
        void (*apply)();
        int souls;
        const char* notice;
    };
    const Damage damages[] = {
        {"bytes", [] { PreferenceStore::Current().SetBytes(SavedGameKey(), "rubbish"); }, 0, "SaveDamaged_INFO"},
        {"syntax", [] { EditSavedGame("}", ""); }, 0, "SaveDamaged_INFO"},
        {"a type in the run", [] { EditSavedGame("\"_floor\":1", "\"_floor\":[]"); }, 77, "RunDamaged_INFO"},
        {"a value in the run", [] { EditSavedGame("\"_floor\":1", "\"_floor\":900"); }, 77, "RunDamaged_INFO"},
    };
    int number = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        StartAndSaveProgress();
        damage.apply();
        const auto damaged = PreferenceStore::Current().GetBytes(SavedGameKey());

        Start();
        EXPECT_TRUE(Tells(damage.notice));
        EXPECT_EQ(GameManager::PlayRecord().Soul, damage.souls);
        EXPECT_EQ(GameManager::TeamRecord().Floor(), 0);
        EXPECT_EQ(PreferenceStore::Current().GetBytes(DamagedGameKey(++number)), damaged);
    }
}

TEST_F(Saving, TheNewestSetAsideGameThatReadsWithMoreProgressComesBackAndWhatItReplacesIsKept) {
    StartAndSaveProgress();
    struct Copy {
        int souls;
        bool isRunSound = true;
        std::string password = SaveLoadManager::PASSWORD();
    };
    // Set aside in this order. Only the second should come back: not the oldest, nor those that hold less, have a
    // faulty run or need another password.
    const Copy copies[] = {{200}, {300}, {900, false}, {10}, {5000, true, "another1234"}};
    for (const Copy& copy : copies) {
        GameManager::PlayRecord().Soul = copy.souls;
        std::string json = ToJson(GameManager::PlayRecord());
        if (!copy.isRunSound) json = ReplaceAll(json, "\"_floor\":1", "\"_floor\":900");
        EncryptedStore(PreferenceStore::Current(), copy.password).Write(SavedGameKey(), json);
        SaveLoadManager::Instance().MoveSavedGameAside();
    }
    GameManager::PlayRecord().Soul = 77;
    SaveLoadManager::Instance().SaveData(GameManager::PlayRecord());
    std::map<std::string, std::optional<std::string>> expected;
    for (int number = 1; number <= 5; ++number) {
        expected[DamagedGameKey(number)] = PreferenceStore::Current().GetBytes(DamagedGameKey(number));
    }
    expected[DamagedGameKey(6)] = PreferenceStore::Current().GetBytes(SavedGameKey());
    expected[SavedGameKey()] = std::exchange(expected[DamagedGameKey(2)], std::nullopt);

    Start();
    EXPECT_TRUE(Tells("SaveRestored_INFO"));
    EXPECT_EQ(GameManager::PlayRecord().Soul, 300);
    EXPECT_EQ(GameManager::TeamRecord().Floor(), 1);
    for (const auto& [key, bytes] : expected) EXPECT_EQ(PreferenceStore::Current().GetBytes(key), bytes) << key;

    // The one that it replaced holds less, and stays aside.
    Start();
    EXPECT_EQ(GameManager::PlayRecord().Soul, 300);
    EXPECT_FALSE(game->IsShown("Dialog"));
}

TEST_F(Saving, AnotherDataVersionStartsAnewAndDropsTheOldLayout) {
    StartAndSaveProgress();
    PreferenceStore::Current().SetInt(PlayDataVersionKey, 2);
    PreferenceStore::Current().SetString("saveData", "old");
    Start();
    EXPECT_EQ(GameManager::PlayRecord().Soul, 0);
    EXPECT_FALSE(PreferenceStore::Current().Has("saveData"));
    EXPECT_EQ(PreferenceStore::Current().GetInt(PlayDataVersionKey), 1);
}

TEST_F(Saving, TheSwitchStopsAutomaticSavesOnly) {
    Start({.isDebugBuild = true, .settings = "systemData: {isDebug: true, dontAutoSave: true}"});
    EXPECT_FALSE(Store().Has(SavedGameKey()));
    EXPECT_TRUE(PreferenceStore::Current().Has(PlayDataVersionKey));
    SaveLoadManager::Instance().SaveData(GameManager::PlayRecord());
    EXPECT_TRUE(Store().Has(SavedGameKey()));
}

TEST_F(Saving, AFailedSaveIsToldOnceInAScene) {
    Start({.engine = {.dataFolder = "/dev/null/nowhere"}});
    SaveLoadManager::Instance().AutoSave(GameManager::PlayRecord());
    EXPECT_TRUE(Tells("SaveFailed_INFO"));
    EXPECT_EQ(game->FindAll("Dialog").size(), 1);
}

}  // namespace
}  // namespace cinder
