// Measures the game against its budgets. Fails when a figure is over; on a busy machine the times mean little.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "figures.h"
#include "measure.h"

int main(int argc, char** argv) {
    using namespace cinder;
    // The runs come before anything is drawn, so that the rasteriser's memory does not hide their growth.
    const std::vector<std::pair<std::string, void (*)()>> groups = {
        {"start", MeasureStart},     {"runs", MeasureRuns},       {"floors", MeasureFloors}, {"frames", MeasureFrames},
        {"loading", MeasureLoading}, {"drawing", MeasureDrawing}, {"text", MeasureText},     {"idle", MeasureIdle}};
    std::vector<std::string> chosen;
    for (const auto& group : groups) chosen.push_back(group.first);
    bool showsTitle = false;
    std::vector<std::string> idle;

    CLI::App commandLine("Prints each figure of speed and size beside its budget.", "bench");
    commandLine.add_option("GROUP", chosen, "Measure these alone")->check(CLI::IsMember(chosen));
    commandLine.add_flag(TITLE_FLAG, showsTitle)->group("");
    commandLine.add_option(IDLE_FLAG, idle)->expected(4)->group("");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (showsTitle) {
            ShowTitle();
            return 0;
        }
        if (!idle.empty()) {
            ShowIdle(idle[0], idle[1], std::stof(idle[2]), idle[3] == "1");
            return 0;
        }
        for (const auto& [name, measure] : groups) {
            if (std::ranges::count(chosen, name) > 0) measure();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 2;
    }
    return IsAnyOver() ? 1 : 0;
}
