// Runs the trials in rounds, each round in a process of its own, so that a crash or a hang costs only that round.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include "engine/base/log.h"
#include "support/soak/trials.h"

namespace {

using namespace cinder;
using Time = std::chrono::steady_clock;

// Counted by alarm() in the round's own process, whose SIGALRM kills it; the parent then sees a
// round ended by a signal.
constexpr unsigned HANG_SECONDS = 900;

#ifdef __SANITIZE_ADDRESS__
constexpr bool IS_SANITIZED = true;
#else
constexpr bool IS_SANITIZED = false;
#endif

// One kind of trial. A round makes countInRound trials from one seed, so "kills" needs 1'000 / 50
// = 20 rounds for its full count.
struct Section {
    std::string name;
    void (*trial)(uint32_t seed, int count);
    int countInRound;
    // A soak without a time limit goes on until it has done this many.
    int fullCount;
    // Too long to run under the sanitizers. tools/soak starts one build of this program for each kind.
    bool needsSpeed = false;
};

// clang-format off
const Section SECTIONS[] = {
    {"kills",      KillWhileSaving,   50,    1'000},
    {"full-disks", SaveOnFullDisk,    20,    100},
    {"sheets",     FuzzSheets,        1,     300},
    {"saves",      FuzzSavedGames,    1,     300},
    {"answers",    FuzzServerAnswers, 50,    1'000},
    {"floors",     CheckFloors,       5'000, 100'000},
    {"first-runs", PlayFirstRuns,     50,    200, true},
    {"careers",    PlayCareer,        1,     4,   true},
    {"monkeys",    LooseMonkey,       1,     300},
};
// clang-format on

struct Options {
    // Zero means not given, here and for rounds; WantsMore then falls back to the next limit.
    double minutes = 0;
    std::vector<std::string> only;
    uint32_t seed = std::random_device()() % 1'000'000'000;
    int rounds = 0;
    // hardware_concurrency() may answer 0, and at least one job is needed for AwaitRound to have a
    // child to wait for.
    size_t jobs = std::max(1u, std::thread::hardware_concurrency());
};

struct Tally {
    const Section* section;
    int begun = 0;
    int failed = 0;
};

// Runs in the child and must end it: returning would carry the child on into the parent's loop.
// std::exit also flushes the message printed for a failed trial.
[[noreturn]] void PlayRound(const Section& section, uint32_t seed) {
    alarm(HANG_SECONDS);
    // Refused input and failed writes are logged by the thousand; a trial reports the errors that matter.
    Log::SetConsoleLevel(LogType::Exception);
    try {
        section.trial(seed, section.countInRound);
    } catch (const std::exception& error) {
        fmt::print("{} {}: {}\n", section.name, seed, error.what());
        std::exit(1);
    }
    std::exit(0);
}

class Soak {
public:
    explicit Soak(Options options) : _options(std::move(options)) {
        for (const Section& section : SECTIONS) {
            const bool isAskedFor = _options.only.empty() || std::ranges::count(_options.only, section.name) > 0;
            // A sanitized build keeps the sections that don't need speed, and a plain build keeps
            // only those that do. The tallies are all added here, because rounds later hold
            // pointers into this vector and growth would break them.
            if (isAskedFor && section.needsSpeed != IS_SANITIZED) _tallies.push_back({&section});
        }
    }

    // The sections take turns. True when every round passed.
    bool Run() {
        while (std::ranges::any_of(_tallies, [this](const Tally& tally) { return WantsMore(tally); })) {
            for (Tally& tally : _tallies) {
                // Waits for a free place before asking WantsMore, as the time may run out during
                // the wait.
                if (_running.size() >= _options.jobs) AwaitRound();
                if (WantsMore(tally)) BeginRound(tally);
            }
        }
        while (!_running.empty()) AwaitRound();

        // Passes are counted in trials, failures in rounds: 20 rounds of "kills" with one failed
        // print 950 passed and 1 failed.
        for (const auto& [section, begun, failed] : _tallies) {
            fmt::print("{:<12}{:>9} passed{:>6} rounds failed\n", section->name,
                       (begun - failed) * section->countInRound, failed);
        }
        return std::ranges::none_of(_tallies, &Tally::failed);
    }

private:
    struct Round {
        Tally* tally;
        uint32_t seed;
    };

    // A number of rounds goes before a time limit, and that before the full count. For "kills", 19
    // rounds make 950 trials, so a twentieth begins; at 1'000 it stops.
    bool WantsMore(const Tally& tally) const {
        if (_options.rounds > 0) return tally.begun < _options.rounds;
        if (_options.minutes > 0) return Time::now() - _start < std::chrono::duration<double>(_options.minutes * 60);
        return tally.begun * tally.section->countInRound < tally.section->fullCount;
    }

    void BeginRound(Tally& tally) {
        // Every section counts up from the same first seed, so a failed round's seed given to
        // --seed with --rounds 1 brings back that round.
        const uint32_t seed = _options.seed + tally.begun++;
        // Text still in the buffer would be copied by fork and printed by both processes.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child == 0) PlayRound(*tally.section, seed);
        _running[child] = {&tally, seed};
    }

    // Takes whichever child ends first. Call it only while a round is running, since the process
    // ID from wait must be a key of _running.
    void AwaitRound() {
        int status = 0;
        const auto [tally, seed] = _running.extract(wait(&status)).mapped();
        // Zero means a normal exit with code 0; an exit with 1 and a death by signal both count as
        // failures.
        if (status == 0) return;
        ++tally->failed;
        fmt::print("{}; to repeat it: tools/soak --only {} --seed {} --rounds 1\n",
                   WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "Failed", tally->section->name, seed);
    }

    Options _options;
    std::vector<Tally> _tallies;
    std::map<pid_t, Round> _running;
    Time::time_point _start = Time::now();
};

}  // namespace

int main(int argc, char** argv) {
    // Holds the sections that this build leaves out too, so --only accepts the same names in
    // either build.
    std::vector<std::string> names;
    for (const Section& section : SECTIONS) names.push_back(section.name);

    Options options;
    CLI::App commandLine("Tries the whole game at length.", "soak");
    commandLine.add_option("minutes", options.minutes, "Go on for this long, not until each section's full count");
    commandLine.add_option("--only", options.only, "Run these sections")->delimiter(',')->check(CLI::IsMember(names));
    commandLine.add_option("--seed", options.seed, "The first round's seed; each next round takes the next number");
    commandLine.add_option("--rounds", options.rounds, "Run this many rounds of each section");
    commandLine.add_option("--jobs", options.jobs, "Rounds to run at once")->check(CLI::PositiveNumber);
    CLI11_PARSE(commandLine, argc, argv);

    return Soak(std::move(options)).Run() ? 0 : 1;
}
