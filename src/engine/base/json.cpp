#include "engine/base/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

namespace cinder {
namespace {

// With float as its number type, the library writes the shortest text that reads back as the same 32 bits.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, int64_t, uint64_t, float>;

// The whole number that a JSON number written with a fraction or an exponent stands for exactly ("10.0", "1.0e0",
// "1e2", "-0.0"), as other tools write integers. Nothing when it has a fraction or lies beyond 64 bits; the text has
// already passed the parser, so its form is JSON's.
std::optional<int64_t> ExactInteger(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative) text.remove_prefix(1);
    const size_t exponentAt = text.find_first_of("eE");
    long exponent = 0;
    if (exponentAt != text.npos) {
        std::string_view digits = text.substr(exponentAt + 1);
        if (digits.starts_with('+')) digits.remove_prefix(1);
        // An exponent too long to read is far beyond any integer, or makes a fraction.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc{}) {
            return std::nullopt;
        }
        text = text.substr(0, exponentAt);
    }
    const size_t point = text.find('.');
    std::string digits(text.substr(0, point));
    if (point != text.npos) {
        digits += text.substr(point + 1);
        exponent -= static_cast<long>(text.size() - point - 1);
    }
    // The value is digits x 10^exponent. Trailing zeros of the digits only move the exponent.
    while (exponent < 0 && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return 0;
    if (exponent < 0 || exponent > 19 || digits.size() + exponent > 19) return std::nullopt;
    digits.append(exponent, '0');
    uint64_t magnitude = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    const uint64_t limit = isNegative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    if (magnitude > limit) return std::nullopt;
    return isNegative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

// Whether the text is one number as JSON writes it: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view text) {
    const auto digits = [&] {
        const size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
        text.remove_prefix(count);
        return count;
    };
    if (text.starts_with('-')) text.remove_prefix(1);
    if (text.starts_with('0')) {
        text.remove_prefix(1);
    } else if (digits() == 0) {
        return false;
    }
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        if (digits() == 0) return false;
    }
    if (text.starts_with('e') || text.starts_with('E')) {
        text.remove_prefix(1);
        if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
        if (digits() == 0) return false;
    }
    return text.empty();
}

// The library refuses a number beyond the range of float, though it is sound JSON. Such a number is written over with
// a zero and spaces for the library, and its place among the document's numbers is kept, so that the builder can put
// it back as an infinity, which no field takes. Strings are passed over; the rest of the text the library checks.
struct OutsizedNumbers {
    std::string text;
    // Places in the order of the document's numbers, each with whether it is negative; ascending.
    std::vector<std::pair<size_t, bool>> places;
};

std::optional<OutsizedNumbers> FindOutsizedNumbers(std::string_view text) {
    std::optional<OutsizedNumbers> found;
    size_t count = 0;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                if (text[at] == '\\') ++at;
            }
            ++at;
            continue;
        }
        const size_t length = std::min(text.find_first_not_of("+-.0123456789eE", at), text.size()) - at;
        if (length == 0) {
            ++at;
            continue;
        }
        const std::string number(text.substr(at, length));
        if (IsJsonNumber(number)) {
            // The library reads a number with strtof too, and the game keeps the C locale, so both see the same.
            if (std::isinf(std::strtof(number.c_str(), nullptr))) {
                if (!found) found = OutsizedNumbers{std::string(text), {}};
                found->places.emplace_back(count, number.starts_with('-'));
                found->text.replace(at, length, "0" + std::string(length - 1, ' '));
            }
            ++count;
        }
        at += length;
    }
    return found;
}

// Builds nodes straight from the parser's events, which is what lets it refuse deep nesting before it is built.
class NodeBuilder final : public nlohmann::json_sax<Json> {
public:
    Node root;

    explicit NodeBuilder(std::span<const std::pair<size_t, bool>> outsized = {}) : _outsized(outsized) {}

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add({value}); }
    bool number_integer(int64_t value) override { return AddNumber({value}); }
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? AddNumber({static_cast<int64_t>(value)})
                                             : AddNumber({static_cast<float>(value)});
    }
    // A whole number stays one, whatever its form: a float would round it from eight digits on.
    bool number_float(float value, const std::string& text) override {
        const std::optional<int64_t> whole = ExactInteger(text);
        return whole ? AddNumber({*whole}) : AddNumber({value});
    }
    bool string(std::string& value) override { return Add({std::move(value)}); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open({Node::Map{}}); }
    bool start_array(size_t) override { return Open({Node::List{}}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& key) override {
        _open.back().AsMap().push_back({std::move(key), {}});
        return true;
    }
    // The library's own message quotes the text, which may hold a secret.
    bool parse_error(size_t position, const std::string&, const Json::exception&) override {
        throw DataError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    static constexpr size_t MAX_DEPTH = 64;

    bool AddNumber(Node number) {
        if (!_outsized.empty() && _outsized.front().first == _numbers) {
            const float infinity = std::numeric_limits<float>::infinity();
            number = {_outsized.front().second ? -infinity : infinity};
            _outsized = _outsized.subspan(1);
        }
        ++_numbers;
        return Add(std::move(number));
    }

    bool Add(Node node) {
        if (_open.empty()) {
            root = std::move(node);
        } else if (_open.back().IsList()) {
            _open.back().AsList().push_back(std::move(node));
        } else {
            _open.back().AsMap().back().value = std::move(node);
        }
        return true;
    }

    bool Open(Node node) {
        if (_open.size() == MAX_DEPTH) throw DataError("JSON nested too deeply");
        _open.push_back(std::move(node));
        return true;
    }

    bool Close() {
        Node finished = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(finished));
    }

    std::vector<Node> _open;
    std::span<const std::pair<size_t, bool>> _outsized;
    size_t _numbers = 0;
};

struct ToLibrary {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& scalar) const { return scalar; }
    Json operator()(const Node::Plain& plain) const { return plain.text; }
    // JSON has no word for these, and the null that the library writes would not read back.
    Json operator()(float number) const { return std::isfinite(number) ? number : 0.0f; }
    Json operator()(const Node::List& list) const {
        Json::array_t array;
        array.reserve(list.size());
        for (const Node& item : list) array.push_back(std::visit(*this, item.Get()));
        return array;
    }
    Json operator()(const Node::Map& map) const {
        Json result = Json::object();
        // Appending to the underlying vector skips the search for an equal key; field names are distinct.
        Json::object_t::Container& entries = result.get_ref<Json::object_t&>();
        entries.reserve(map.size());
        for (const auto& [key, value] : map) entries.emplace_back(key, std::visit(*this, value.Get()));
        return result;
    }
};

}  // namespace

Node ParseJson(std::string_view text) {
    // The library would take it for the end of the text, and pass over whatever follows.
    if (text.find('\0') != std::string_view::npos) throw DataError("malformed JSON: it holds a zero byte");
    const std::optional<OutsizedNumbers> outsized = FindOutsizedNumbers(text);
    if (!outsized) {
        NodeBuilder builder;
        Json::sax_parse(text, &builder);
        return std::move(builder.root);
    }
    NodeBuilder builder(outsized->places);
    Json::sax_parse(outsized->text, &builder);
    return std::move(builder.root);
}

std::string WriteJson(const Node& node) {
    return std::visit(ToLibrary{}, node.Get()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace cinder
