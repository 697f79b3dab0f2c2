#pragma once

#include <cstdint>
#include <stdexcept>

// Trials of the whole game under ill treatment. The tests run each briefly and tools/soak at length. A seed decides all
// that a trial does, and a trial fails by throwing or by crashing. No other Game may exist meanwhile.
namespace cinder {

struct TrialFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// After each kill of a process that is saving, the next start loads the earlier or the later game, whole.
void KillWhileSaving(uint32_t seed, int kills);
// The next start loads the last game whose saving was reported to have worked.
void SaveOnFullDisk(uint32_t seed, int disks);

// A mangled sheet is refused, or else the game can be played on it.
void FuzzSheets(uint32_t seed, int sheets);
// A mangled saved game is refused, or else it can be resumed and played.
void FuzzSavedGames(uint32_t seed, int games);
// Whatever the account server answers, the screen goes on and the device keeps a sound game.
void FuzzServerAnswers(uint32_t seed, int answers);

// Every exit of every floor of the shipped table can be walked to.
void CheckFloors(uint32_t seed, int floors);

// The test player plays one run from a fresh save, each time. Prints how far it got and what ended the runs.
void PlayFirstRuns(uint32_t seed, int runs);
// It plays on from a fresh save, buying power-ups, until it has seen all seven endings. Prints the same.
void PlayCareer(uint32_t seed, int careers);

// Lets the monkey loose at some point of the game, and then the test player must be able to go on.
// Successive seeds go through the scenes, builds and languages.
void LooseMonkey(uint32_t seed, int sessions);

}  // namespace cinder
