#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cinder {

std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
// ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Both keep empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator);

// The whole text must be the number; a sign and surrounding white space are allowed. Nothing that is out of range
// or not finite is a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Lets a map with string keys be searched by a view.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace cinder
