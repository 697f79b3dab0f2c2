/*
 * Times work, reads the process's memory and prints each figure beside its budget. A figure over
 * its budget also sets a flag that is never cleared, from which the program takes its exit code at
 * the end.
 */
#include "measure.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace cinder {
namespace {

bool isAnyOver = false;

}  // namespace

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<double> TimesOf(int count, const std::function<void()>& work) {
    std::vector<double> times(count);
    std::ranges::generate(times, [&] { return MillisecondsOf(work); });
    return times;
}

double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    // The index is rounded down: of 120 samples, 95 % takes index 113 of the sorted copy. With no
    // samples, at() throws.
    return samples.at((samples.size() - 1) * percent / 100);
}

double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // Skips the colon after the name; stod passes over the blanks and stops at the unit. The
        // system counts in kB, so 2048 gives 2.
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error(fmt::format("the system does not tell the process's {}", field));
}

void Report(std::string_view name, double value, Budget budget, std::string_view remark) {
    // A value equal to the limit is within the budget either way.
    const bool isOver = budget.isLeast ? value < budget.limit : value > budget.limit;
    isAnyOver |= isOver;
    fmt::print("{:<42} {:>8.2f} {:<5}  budget {:>5} {:<5}  {}{}\n", name, value, budget.unit, budget.limit, budget.unit,
               isOver ? "over" : "ok", remark);
    std::fflush(stdout);
}

bool IsAnyOver() {
    return isAnyOver;
}

}  // namespace cinder
