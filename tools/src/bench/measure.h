#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace cinder {

// By the clock on the wall.
double MillisecondsOf(const std::function<void()>& work);
std::vector<double> TimesOf(int count, const std::function<void()>& work);
double Percentile(std::vector<double> samples, int percent);

// A field of /proc/self/status, such as "VmRSS".
double Megabytes(std::string_view field);

struct Budget {
    double limit;
    std::string_view unit;
    bool isLeast = false;
};

// Prints the figure's line.
void Report(std::string_view name, double value, Budget budget, std::string_view remark = {});
bool IsAnyOver();

}  // namespace cinder
