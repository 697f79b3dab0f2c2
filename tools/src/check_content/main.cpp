// Loads all content and lists what is wrong with it, by file and row.

#include <CLI/CLI.hpp>

#include "checks.h"
#include "engine/base/content.h"
#include "support/engine/driver.h"

namespace cinder {
namespace {

// Runs the checks in turn and lets them write into one Findings, whose sorted set decides the
// order of the output.
Findings CheckEverything() {
    const Driver engine;  // texts follow its language
    const auto checkTextKeys = [](Findings& findings) { CheckTextKeys(findings, CINDER_TEST_DIR "/../src"); };
    Findings findings;
    // The plus turns the lambda into a plain function pointer, so that the list has a single type.
    // This works only while the lambda captures nothing.
    for (void (*check)(Findings&) : {CheckSheets, CheckItems, CheckSkills, CheckConditions, CheckMonsters, CheckFloors,
                                     CheckEvents, CheckTemplates, +checkTextKeys}) {
        // A DataError ends only the check that threw it. What that check had found stays, and the
        // next ones still run.
        try {
            check(findings);
        } catch (const DataError& error) {
            findings.Add("cannot be read", "{}", error.what());
        }
    }
    return findings;
}

}  // namespace
}  // namespace cinder

int main(int argc, char** argv) {
    std::string overlay;
    CLI::App app("Lists what is wrong with the game's content.");
    app.add_option("--overlay", overlay, "A folder of content that is searched before the game's");
    CLI11_PARSE(app, argc, argv);

    // Must precede CheckEverything, which starts reading content.
    cinder::Content::SetOverlay(overlay);
    const cinder::Findings findings = cinder::CheckEverything();
    for (const std::string& line : findings.Lines()) fmt::print("{}\n", line);
    fmt::print("Faults in the content: {}\n", findings.Lines().size());
    // The exit code lets a calling script tell a run with faults from one without.
    return findings.Lines().empty() ? 0 : 1;
}
