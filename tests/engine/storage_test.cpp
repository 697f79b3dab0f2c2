/*
 * Tries the preference store and the encrypted store on top of it against restarts, full disks,
 * killed processes, damaged files and a second user of the folder. Each test works on real files
 * in its own temporary folder and calls Restart to see what reached the disk rather than what is
 * in memory. Some values are kept in a second file beside the store's own, and several tests check
 * that the two never disagree. Writes report failure by returning false, while opening a folder
 * that is in use throws. Two tests fork, and their children never return to the test framework.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/base/content.h"
#include "engine/base/strings.h"
#include "engine/storage/encrypted_store.h"
#include "engine/storage/preference_store.h"
#include "support/engine/bytes_read.h"
#include "support/engine/full_disk.h"
#include "support/engine/temp_folder.h"

namespace cinder {
namespace {

using namespace std::string_literals;

class Storage : public testing::Test {
protected:
    // emplace destroys the old store before it builds the new one, so the folder is given up
    // before it is claimed again. If opening throws, the optional is left empty.
    void Restart() { store.emplace(folder.Path()); }
    // Made from the current store on each call, so it follows a Restart.
    EncryptedStore Vault(const char* password = "password123") { return {*store, password}; }

    // Declared before the store, which needs its path and must be gone before the folder is.
    TempFolder folder;
    std::optional<PreferenceStore> store{folder.Path()};
};

TEST_F(Storage, ValuesKeepTheirTypeAcrossARestart) {
    // Quotes and SQL in a key have to be taken as plain text.
    const std::string key = "'); DROP TABLE preferences; --";
    EXPECT_TRUE(store->SetString(key, "雪\0の下"s));
    // Looks like a number but must come back with its zeros.
    store->SetString("digits", "007");
    store->SetInt("int", -7);
    // A whole number stored as a float must still be read as a float.
    store->SetFloat("whole", 1);
    store->SetFloat("float", 0.1f);
    store->SetBytes("bytes", "\xff\0\x01"s);
    // An empty value is not the same as a missing one.
    store->SetBytes("no bytes", "");
    store->SetInt("gone", 1);
    store->Delete("gone");
    Restart();

    EXPECT_EQ(store->GetString(key), "雪\0の下"s);
    EXPECT_EQ(store->GetString("digits"), "007");
    EXPECT_EQ(store->GetInt("int"), -7);
    EXPECT_EQ(store->GetFloat("whole"), 1);
    EXPECT_EQ(store->GetFloat("float"), 0.1f);
    EXPECT_EQ(store->GetBytes("bytes"), "\xff\0\x01"s);
    EXPECT_EQ(store->GetBytes("no bytes"), "");
    EXPECT_FALSE(store->Has("gone"));
    // An entry of another type counts as missing and gives the fallback, even where the text could
    // be read as a number.
    EXPECT_EQ(store->GetInt("digits", 5), 5);
}

TEST_F(Storage, OnAFullDiskATransactionChangesNothing) {
    store->SetString("a", "earlier");
    store->SetString("b", "earlier");
    {
        // Ends with this block, so the checks after it run with room on the disk again. The
        // 200,000 bytes written to b exceed the 65,536 granted here.
        const FullDisk full(64 << 10);
        EXPECT_FALSE(store->Transaction([&] {
            store->Delete("a");
            // Within a transaction, reads already see its own writes.
            EXPECT_FALSE(store->Has("a"));
            store->SetString("b", std::string(200'000, 'x'));
        }));
    }
    // Read before the restart, so the values in memory must have been rolled back as well as those
    // on the disk.
    EXPECT_EQ(store->GetString("a") + store->GetString("b"), "earlierearlier");
    EXPECT_TRUE(store->SetInt("c", 1));
    Restart();
    EXPECT_EQ(store->GetString("a") + store->GetString("b"), "earlierearlier");
    EXPECT_EQ(store->GetInt("c"), 1);
}

// Also where the transaction spans the store's file and the file of kept values.
TEST_F(Storage, AKillInTheMiddleOfWritingLeavesOneWholeTransaction) {
    // One byte repeated, chosen by the round, so a filler from another round, or a mix of two,
    // cannot match the number stored with it.
    const auto filler = [](int round) { return std::string(150'000, static_cast<char>(round)); };
    for (const bool isKeptOnDisk : {false, true}) {
        SCOPED_TRACE(isKeptOnDisk ? "kept on the disk" : "in the store's file");
        const auto write = [&](int round) {
            store->Transaction([&] {
                store->SetInt("round", round);
                store->SetBytes("filler", filler(round));
                if (isKeptOnDisk) store->KeepOnDisk("filler");
            });
        };
        write(0);
        // The growing delay makes the kill fall at different points, from opening the store to the
        // middle of later rounds.
        for (int milliseconds = 1; milliseconds <= 30; ++milliseconds) {
            // Closed before the fork, since the child needs the folder for itself and must not
            // inherit an open store.
            store.reset();
            const pid_t writer = fork();
            ASSERT_GE(writer, 0);
            if (writer == 0) {
                // The child goes on writing from the last round on the disk until it is killed,
                // and so never gets back to the test.
                Restart();
                while (true) write(store->GetInt("round") + 1);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            kill(writer, SIGKILL);
            // The folder is free again only when the child is really gone, so opening must wait
            // for this.
            waitpid(writer, nullptr, 0);
            Restart();
            ASSERT_TRUE(store->GetBytes("filler") == filler(store->GetInt("round")));
            ASSERT_EQ(store->IsKeptOnDisk("filler"), isKeptOnDisk);
        }
    }
}

TEST_F(Storage, OneStoreAtATimeHasTheFolderAndAKilledOneGivesItUp) {
    store->SetInt("a", 1);
    const std::string before = folder.AllBytes();
    EXPECT_THROW({ PreferenceStore second(folder.Path()); }, StoreInUse);
    // Being turned away must not change a single byte of the files.
    EXPECT_EQ(folder.AllBytes(), before);

    store.reset();
    // The child sends one byte once its store is open. Without this signal the parent might open
    // the folder first.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        Restart();
        // _exit leaves without running the cleanup that the child inherited from the test.
        if (write(ready[1], "!", 1) != 1) _exit(1);
        while (true) pause();
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    EXPECT_THROW(Restart(), StoreInUse);
    // No destructor runs after this signal, so the claim has to be one that the system releases
    // with the process.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    Restart();
    EXPECT_TRUE(store->SetInt("a", 2));
    close(ready[0]);
    close(ready[1]);
}

// The claim is on the file itself: neither a folder where the earlier releases' lock file would go nor a damaged file
// that is put aside leaves the folder to a second store. A copy of an earlier release is kept out by its own lock.
TEST_F(Storage, TheClaimHoldsWhateverStandsBesideTheFile) {
    namespace fs = std::filesystem;
    store.reset();
    fs::remove(folder / PreferenceStore::LOCK_FILE_NAME);
    // The lock file cannot be created now, and the store must open and hold its claim regardless.
    fs::create_directory(folder / PreferenceStore::LOCK_FILE_NAME);
    Restart();
    EXPECT_THROW({ PreferenceStore second(folder.Path()); }, StoreInUse);

    store.reset();
    fs::remove(folder / PreferenceStore::LOCK_FILE_NAME);
    // The damaged file is put aside during opening, so the claim has to pass to the new file that
    // takes its place.
    folder.Write(PreferenceStore::FILE_NAME, std::string(5000, '?'));
    Restart();
    EXPECT_TRUE(store->WasDamaged());
    EXPECT_THROW({ PreferenceStore second(folder.Path()); }, StoreInUse);

    store.reset();
    // Plays the part of an earlier release by taking its lock on its lock file. Closing the
    // descriptor gives the lock up.
    const int earlierRelease = open((folder / PreferenceStore::LOCK_FILE_NAME).c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(flock(earlierRelease, LOCK_EX | LOCK_NB), 0);
    EXPECT_THROW(Restart(), StoreInUse);
    close(earlierRelease);
    Restart();
    EXPECT_TRUE(store->SetInt("a", 1));
}

TEST_F(Storage, KeysAreListedByTheirStartWithTheWritesOfATransaction) {
    for (const char* key : {"save.2", "save.1", "saved", "other"}) store->SetInt(key, 1);
    store->Transaction([&] {
        store->Delete("save.1");
        store->SetInt("save.3", 1);
        // Pending writes count, deleted keys are left out, and the full stop in the prefix
        // excludes "saved".
        EXPECT_THAT(store->KeysStartingWith("save."), testing::ElementsAre("save.2", "save.3"));
    });
    // The keys come sorted by their bytes, where a full stop goes before a letter.
    EXPECT_THAT(store->KeysStartingWith("save"), testing::ElementsAre("save.2", "save.3", "saved"));
}

TEST_F(Storage, WhatIsDeletedOrReplacedLeavesNoTrace) {
    // The secret stands at both ends of a long value, so clearing only its beginning would be
    // noticed.
    store->SetString("deleted", "first secret" + std::string(20'000, '.') + "first secret");
    store->SetString("replaced", "second secret, which is the longer text");
    // Proves that the search finds the text while it is there, without which the last check would
    // mean nothing.
    ASSERT_TRUE(Contains(folder.AllBytes(), "secret"));
    store->Delete("deleted");
    // The new value is far shorter, so the rest of the old text has to be wiped as well.
    store->SetString("replaced", "-");
    EXPECT_FALSE(Contains(folder.AllBytes(), "secret"));
}

// Each of a different letter, so that any of them can be looked for in the files.
std::string KeptValue(int n) {
    // Goes from a for 0 to z for 25.
    return std::string(300'000, static_cast<char>('a' + n));
}

TEST_F(Storage, AValueKeptOnTheDiskIsReadOnlyWhenAskedForAndGoesWithoutATrace) {
    ASSERT_TRUE(store->Transaction([&] {
        for (int n = 0; n < 10; ++n) {
            store->SetBytes(fmt::format("aside.{}", n), KeptValue(n));
            store->KeepOnDisk(fmt::format("aside.{}", n));
        }
    }));
    // A key that does not exist cannot be kept on the disk.
    EXPECT_FALSE(store->KeepOnDisk("absent"));
    store.reset();
    const long before = BytesReadByProcess();
    Restart();
    // Less than a single kept value of 300,000 bytes, while ten of them lie on the disk.
    EXPECT_LT(BytesReadByProcess() - before, 100'000) << "the kept values were read at opening";

    EXPECT_THAT(store->KeysStartingWith("aside."), testing::SizeIs(10));
    EXPECT_EQ(store->GetBytes("aside.3"), KeptValue(3));
    EXPECT_EQ(store->GetString("aside.3"), "") << "bytes read as text";
    // Renaming brings the value back into the store's own file, as the check after the restart
    // shows.
    EXPECT_TRUE(store->Rename("aside.3", "back"));
    EXPECT_TRUE(store->Delete("aside.4"));
    // Replacing a kept value with a number must also remove the old bytes from the second file.
    EXPECT_TRUE(store->SetInt("aside.5", 5));
    Restart();
    EXPECT_FALSE(store->IsKeptOnDisk("back"));
    EXPECT_EQ(store->GetBytes("back"), KeptValue(3));
    EXPECT_FALSE(store->Has("aside.4"));
    EXPECT_EQ(store->GetInt("aside.5"), 5);
    EXPECT_TRUE(store->IsKeptOnDisk("aside.6"));
    // Long values are split among pages.
    const std::string files = folder.AllBytes();
    EXPECT_TRUE(Contains(files, KeptValue(6).substr(0, 1000)));
    // Deleted and replaced values must be gone from the files, not just from the list of keys.
    for (const int n : {4, 5}) EXPECT_FALSE(Contains(files, KeptValue(n).substr(0, 1000))) << n;
}

// A rename that finds nothing to move fails all that was written with it: the two files never part.
TEST_F(Storage, AWriteToBothFilesReachesBothOrNeither) {
    store->SetBytes("kept", KeptValue(0));
    store->KeepOnDisk("kept");
    store->SetString("saved", "earlier");
    {
        // Leaves no room at all, so the transaction fails however little it writes.
        const FullDisk full(0);
        EXPECT_FALSE(store->Transaction([&] {
            // Moves one value out of the second file while another goes in, so both files have to
            // change together.
            store->Rename("kept", "saved");
            store->SetBytes("kept 2", KeptValue(1));
            store->KeepOnDisk("kept 2");
        }));
    }
    EXPECT_FALSE(store->Transaction([&] {
        // Would succeed alone and overwrite "saved", and must be undone because the next rename
        // fails.
        store->Rename("kept", "saved");
        store->Rename("absent", "kept");
    }));
    Restart();
    EXPECT_EQ(store->GetString("saved"), "earlier");
    EXPECT_EQ(store->GetBytes("kept"), KeptValue(0));
    EXPECT_FALSE(store->Has("kept 2"));
}

// A damaged file of kept values costs only those values, and never the store; a damaged store file takes its kept
// values along, since the new one lists none of them.
TEST_F(Storage, ADamagedFileOfKeptValuesIsPutAsideWhenItIsNextWritten) {
    const std::string garbage(5000, '?');
    const std::string kept = folder / PreferenceStore::KEPT_FILE_NAME;
    // The suffix counts up with each file put aside, so earlier ones are not overwritten. That
    // makes the order of these cases matter.
    const std::pair<std::string, std::function<std::string(const std::string&)>> damages[] = {
        {".damaged", [&](const std::string&) { return garbage; }},
        // The header still reads, and the first write meets the fault.
        {".damaged2", [](std::string sound) { return sound.replace(4096, 8192, 8192, '\xff'); }},
    };
    for (const auto& [suffix, damage] : damages) {
        SCOPED_TRACE(suffix);
        store->SetBytes("kept", KeptValue(0));
        store->KeepOnDisk("kept");
        // Closed first, so the file is complete when it is read and nobody writes to it while it
        // is being replaced.
        store.reset();
        const std::string damaged = damage(ReadFile(kept).value());
        folder.Write(PreferenceStore::KEPT_FILE_NAME, damaged);
        Restart();
        EXPECT_FALSE(store->WasDamaged());
        // The store's file still lists the key, but the value itself cannot be read, which gives
        // nullopt rather than an empty text.
        EXPECT_TRUE(store->Has("kept"));
        EXPECT_EQ(store->GetBytes("kept"), std::nullopt);
        // The first write after the damage puts the bad file aside and begins a new one.
        EXPECT_TRUE(store->SetBytes("new", KeptValue(1)) && store->KeepOnDisk("new"));
        EXPECT_EQ(ReadFile(kept + suffix), damaged);
        Restart();
        EXPECT_EQ(store->GetBytes("new"), KeptValue(1));
    }

    store.reset();
    folder.Write(PreferenceStore::FILE_NAME, garbage);
    Restart();
    EXPECT_TRUE(store->WasDamaged());
    // Checked before anything is written: here opening alone puts the kept file aside, with the
    // value of the last round still in it.
    EXPECT_TRUE(Contains(ReadFile(kept + ".damaged3").value_or(""), KeptValue(1).substr(0, 1000)));
    EXPECT_TRUE(store->SetBytes("new", KeptValue(2)) && store->KeepOnDisk("new"));
}

// An earlier release puts a damaged store file aside alone. The values kept beside it are still that file's, and the
// new one, which lists none of them, must write over none.
TEST_F(Storage, ValuesKeptForAFilePutAsideAloneAreNeverWrittenOver) {
    store->SetBytes("aside", KeptValue(0));
    store->KeepOnDisk("aside");
    store.reset();
    // Moved by hand, which leaves the kept file behind without the store file that lists its
    // values.
    std::filesystem::rename(folder / PreferenceStore::FILE_NAME, folder / "preferences.db.damaged");
    Restart();
    EXPECT_FALSE(store->Has("aside"));
    // The same key is used again on purpose, as this is where an old value could be overwritten.
    EXPECT_TRUE(store->SetBytes("aside", KeptValue(1)) && store->KeepOnDisk("aside"));
    const std::optional<std::string> earlier = ReadFile(folder / PreferenceStore::KEPT_FILE_NAME + ".damaged");
    EXPECT_TRUE(Contains(earlier.value_or(""), KeptValue(0).substr(0, 1000)));
    Restart();
    EXPECT_EQ(store->GetBytes("aside"), KeptValue(1));
}

TEST_F(Storage, AFolderThatCannotBeMadeFailsEveryWrite) {
    // A folder cannot be made below a regular file, so the store opens without a place to write.
    store.emplace(folder.Write("a file", "") + "/data");
    EXPECT_FALSE(store->SetInt("a", 1));
    EXPECT_FALSE(Vault().Write("a", "text"));
    // A write that failed must not remain in memory either.
    EXPECT_FALSE(store->Has("a"));
}

TEST_F(Storage, ADamagedFileIsKeptAndTheStoreStartsAfresh) {
    // Long enough to spread over several pages, so the file can be halved or spoiled in the
    // middle.
    store->SetString("a", std::string(20'000, 'x'));
    const std::string sound = ReadFile(folder / PreferenceStore::FILE_NAME).value();
    // Pure garbage, a file cut in half, and one whose first 4096 bytes are sound and the next 4096
    // spoiled.
    const std::pair<std::string, std::string> cases[] = {
        {".damaged", std::string(5000, '?')},
        {".damaged2", sound.substr(0, sound.size() / 2)},
        {".damaged3", std::string(sound).replace(4096, 4096, 4096, '\xff')},
    };
    for (const auto& [suffix, bytes] : cases) {
        SCOPED_TRACE(suffix);
        store.reset();
        const std::string path = folder.Write(PreferenceStore::FILE_NAME, bytes);
        Restart();
        EXPECT_TRUE(store->WasDamaged());
        EXPECT_TRUE(ReadFile(path + suffix) == bytes);
        EXPECT_TRUE(store->SetInt("b", 1));
        Restart();
        // The damage is reported once, by the store that found it. The next start finds a sound
        // file.
        EXPECT_FALSE(store->WasDamaged());
    }
}

TEST_F(Storage, AnEncryptedTextComesBackAndIsNotInTheFile) {
    EXPECT_EQ(Vault().Read("save").State, EntryState::Absent);
    ASSERT_TRUE(Vault().Write("save", "forty souls"));
    const auto firstBytes = store->GetBytes("save");
    Vault().Write("save", "forty souls");
    EXPECT_NE(store->GetBytes("save"), firstBytes) << "a nonce was used twice";
    Vault().Write("empty", "");
    Restart();

    EXPECT_EQ(Vault().Read("save").Text, "forty souls");
    // An empty text is still an entry and must not be taken for a missing one.
    EXPECT_EQ(Vault().Read("empty").State, EntryState::Found);
    EXPECT_FALSE(Contains(folder.AllBytes(), "souls"));
    EXPECT_FALSE(Contains(folder.AllBytes(), "password123"));
}

TEST_F(Storage, AnEncryptedEntryThatWasMeddledWithIsDamaged) {
    Vault().Write("save", "forty souls");
    const std::string entry = store->GetBytes("save").value();
    // A wrong password cannot be told from spoiled bytes, so both give the same state.
    EXPECT_EQ(Vault("another1234").Read("save").State, EntryState::Damaged);
    store->SetBytes("copy", entry);
    // The key is part of what is checked, so an entry copied to another key does not read there.
    EXPECT_EQ(Vault().Read("copy").State, EntryState::Damaged);

    // An empty entry, one cut off early, one a byte short and one a byte too long. Even the empty
    // one is Damaged and not Absent, since the key exists.
    std::vector<std::string> changed = {"", entry.substr(0, 20), entry.substr(0, entry.size() - 1), entry + 'x'};
    // In the salt, the nonce, the text and the tag.
    for (const size_t place : {size_t{0}, size_t{16}, size_t{30}, entry.size() - 1})
        changed.emplace_back(entry)[place] ^= 1;
    for (const std::string& bytes : changed) {
        store->SetBytes("save", bytes);
        EXPECT_EQ(Vault().Read("save").State, EntryState::Damaged);
    }
}

TEST_F(Storage, AnEntryMovedAsideReadsAgainOnceItIsMovedBack) {
    Vault().Write("save", "forty souls");
    Vault().Write("taken", "");
    // The target exists, if only with an empty text, and a move never overwrites.
    EXPECT_FALSE(Vault().MoveAside("save", "taken"));
    // Moving needs no right password, so an entry that cannot be read can still be put aside.
    EXPECT_TRUE(Vault("another1234").MoveAside("save", "aside"));
    Restart();
    EXPECT_FALSE(Vault().Has("save"));
    // Under its new key the entry fails the check, since it was encrypted for "save".
    EXPECT_EQ(Vault().Read("aside").State, EntryState::Damaged);
    // Given the key it was written under, the same entry reads without being moved back.
    EXPECT_EQ(Vault().ReadAside("aside", "save").Text, "forty souls");
    EXPECT_TRUE(Vault().MoveAside("aside", "save"));
    EXPECT_EQ(Vault().Read("save").Text, "forty souls");
}

}  // namespace
}  // namespace cinder
