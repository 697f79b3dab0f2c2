#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "core/data/save_load_manager.h"
#include "rules/run/play_record.h"
#include "support/engine/full_disk.h"
#include "support/game/arrange.h"
#include "support/soak/trial_dice.h"
#include "support/soak/trials.h"

namespace cinder {
namespace {

constexpr int LARGE_FLOOR = 10;
constexpr int MAX_MICROSECONDS_TO_KILL = 30'000;
constexpr int MAX_DISK_BYTES = 1 << 20;

// A device with a saved game deep in a run. Its saves differ only in their number, which is kept as the banked souls.
class SavingDevice {
public:
    explicit SavingDevice(uint32_t seed) {
        Game game({.engine = {.dataFolder = _folder.Path()}, .seed = seed});
        game.OpenStage();
        MakeVeteran();
        EnterFloor(game, LARGE_FLOOR);
        Save(0);
        _firstSave = ToJson(GameManager::PlayRecord());
    }

    const TempFolder& Folder() const { return _folder; }

    std::unique_ptr<Game> SwitchOn() const {
        auto game = std::make_unique<Game>(GameOptions{.engine = {.dataFolder = _folder.Path()}});
        game->OpenStage();
        return game;
    }

    static bool Save(int number) {
        GameManager::PlayRecord().Soul = number;
        return SaveLoadManager::Instance().SaveData(GameManager::PlayRecord());
    }

    void ExpectToLoad(int earliest, int latest) const {
        const auto game = SwitchOn();
        const int number = std::exchange(GameManager::PlayRecord().Soul, 0);
        if (ToJson(GameManager::PlayRecord()) != _firstSave) throw TrialFailure("the saved game was lost or changed");
        if (number < earliest || number > latest) {
            throw TrialFailure(fmt::format("save {} was loaded after save {} had been made", number, earliest));
        }
    }

private:
    TempFolder _folder;
    std::string _firstSave;
};

// Writes the number of each finished save to `reports`.
[[noreturn]] void SaveUntilKilled(const SavingDevice& device, int reports) noexcept {
    // A killed process cannot remove its temporary files, so they go where the parent will.
    setenv("TMPDIR", device.Folder().Path().c_str(), true);
    const auto game = device.SwitchOn();
    int number = GameManager::PlayRecord().Soul;
    while (write(reports, &number, sizeof number) > 0 && SavingDevice::Save(++number)) {
    }
    _exit(1);
}

// Gives the number of the last save that is known to have finished.
int KillSaver(const SavingDevice& device, std::chrono::microseconds delay) {
    int reports[2];
    const pid_t saver = pipe(reports) == 0 ? fork() : -1;
    if (saver < 0) throw TrialFailure("no process could be started");
    if (saver == 0) {
        close(reports[0]);
        SaveUntilKilled(device, reports[1]);
    }
    close(reports[1]);

    int number = 0;
    const auto readReport = [&] { return read(reports[0], &number, sizeof number) > 0; };
    // Timed from the end of its first save, which is slower than the rest.
    if (readReport() && readReport()) std::this_thread::sleep_for(delay);
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    while (readReport()) {
    }
    close(reports[0]);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw TrialFailure("the saving process failed by itself");
    return number;
}

}  // namespace

void KillWhileSaving(uint32_t seed, int kills) {
    TrialDice dice(seed);
    const SavingDevice device(seed);
    for (int i = 0; i < kills; ++i) {
        const int finished = KillSaver(device, std::chrono::microseconds(dice.Below(MAX_MICROSECONDS_TO_KILL)));
        device.ExpectToLoad(finished, finished + 1);
    }
}

void SaveOnFullDisk(uint32_t seed, int disks) {
    constexpr int SAVES = 4;
    TrialDice dice(seed);
    const SavingDevice device(seed);
    int number = 0;
    int lastSaved = 0;
    for (int i = 0; i < disks; ++i) {
        {
            const auto game = device.SwitchOn();
            // The first disk has no room at all; the others fill up in the middle of some save.
            const FullDisk full(i == 0 ? 0 : dice.Below(MAX_DISK_BYTES));
            for (int save = 0; save < SAVES; ++save) {
                if (SavingDevice::Save(++number)) lastSaved = number;
            }
            if (i == 0 && lastSaved != 0) throw TrialFailure("a save without any room was reported to have worked");
            if (lastSaved != number) game->WaitUntilShown("Dialog");
        }
        device.ExpectToLoad(lastSaved, lastSaved);
    }
}

}  // namespace cinder
