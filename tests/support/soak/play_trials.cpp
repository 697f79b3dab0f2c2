/*
 * Has an automatic player play whole runs, fails on any logged error and prints how the runs
 * ended. First runs each get a new game, while a career stays in one game, whose record carries
 * over from run to run, until every ending has been reached. Each finished run goes into a tally,
 * which is printed at the end.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <map>

#include "rules/run/play_record.h"
#include "support/game/player/test_player.h"
#include "support/soak/trials.h"

namespace cinder {
namespace {

class RunTally {
public:
    void Add(const RunReport& run) {
        ++_runs;
        // The least starts at the largest int, so the first run always replaces it.
        _leastSouls = std::min(_leastSouls, run.souls);
        // A run that reached an ending is left out of the floors and causes, so deaths and endings
        // add up to the number of runs.
        if (run.ending) {
            ++_endings[fmt::format("{} ({})", *run.ending, run.cause)];
        } else {
            ++_floors[run.floor];
            ++_causes[run.cause];
        }
    }

    int Runs() const { return _runs; }

    void Print(std::string_view title) const {
        fmt::print("{}: {} runs, each banking {} souls or more\n  died on floor {}\n  died of {}\n  endings {}\n",
                   title, _runs, _leastSouls, _floors, _causes, _endings);
    }

private:
    int _runs = 0;
    int _leastSouls = std::numeric_limits<int>::max();
    std::map<int, int> _floors;
    std::map<std::string, int> _causes;
    std::map<std::string, int> _endings;
};

RunReport PlayCleanRun(Game& game, RootEventCode goal) {
    const RunReport run = TestPlayer(game, goal).PlayRun();
    if (!game.Errors().empty()) throw TrialFailure("an error was logged: " + game.Errors().front());
    return run;
}

}  // namespace

void PlayFirstRuns(uint32_t seed, int runs) {
    RunTally tally;
    for (int run = 0; run < runs; ++run) {
        // Seeds do not overlap between calls with the same number of runs: with 10 runs, seed 3
        // uses 30 to 39 and seed 4 begins at 40.
        Game game({.seed = seed * runs + run});
        TestPlayer::Hurry(game);
        game.Boot();
        tally.Add(PlayCleanRun(game, RootEventCode::A));
    }
    tally.Print(fmt::format("first-runs {}", seed));
}

void PlayCareer(uint32_t seed, int careers) {
    using enum RootEventCode;
    constexpr int MOST_RUNS = 150;
    for (int career = 0; career < careers; ++career) {
        Game game({.seed = seed * careers + career});
        TestPlayer::Hurry(game);
        game.Boot();
        RunTally tally;
        // From the shallowest ending to the deepest.
        for (const RootEventCode goal : {A, E, B, D, F, C, G}) {
            // An ending already reached while another was the goal needs no further run.
            while (!std::ranges::count(CurrentGame::Play().EndingList, goal)) {
                // The tally spans the career, so the 150 runs are shared by all seven goals.
                if (tally.Runs() == MOST_RUNS) throw TrialFailure(fmt::format("ending {} was never reached", goal));
                tally.Add(PlayCleanRun(game, goal));
            }
        }
        tally.Print(fmt::format("careers {}", seed));
    }
}

}  // namespace cinder
