/*
 * Offers small text helpers that work on views, and two number parsers that share one template.
 * What Trim and SplitViews return points into the caller's text, so that text must outlive it;
 * Split copies the same pieces into strings. The parsers trim first and report failure as an empty
 * optional.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace cinder {
namespace {

char ToLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so a plus is dropped here. "+-5" keeps its plus
    // and fails; dropping it would let -5 through.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping early means something follows the number, as in "12px", and the whole text is
    // refused.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, ToLower, ToLower);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at position 0 forever, so it leaves the text unchanged.
    // Inserted text is not searched again: "aaa" with "aa" replaced by "a" gives "aa".
    for (size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t found; !separator.empty() && (found = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    const std::vector<std::string_view> pieces = SplitViews(text, separator);
    return {pieces.begin(), pieces.end()};
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> number = ParseNumber<float>(text);
    // std::from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace cinder
