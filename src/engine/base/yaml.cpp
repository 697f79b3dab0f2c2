#include "engine/base/yaml.h"

#include <yaml-cpp/yaml.h>

#include <set>

#include "engine/base/content.h"

namespace cinder {
namespace {

// Also ends an alias that contains itself.
constexpr int MAX_DEPTH = 96;

const std::string* Intern(const std::string& fileName) {
    static std::set<std::string> names;
    return &*names.insert(fileName).first;
}

Node Convert(const YAML::Node& source, const std::string* file, int depth);

Node ConvertMap(const YAML::Node& source, Node::Origin origin, int depth) {
    Node result(Node::Map{}, origin);
    Node merged(Node::Map{});
    for (const auto& entry : source) {
        const std::string& key = entry.first.Scalar();
        Node value = Convert(entry.second, origin.file, depth + 1);
        // An empty value has the place of whatever comes next.
        if (value.IsNull()) value = Node({}, {origin.file, entry.first.Mark().line + 1});
        if (result.Find(key)) value.Fail(fmt::format("'{}' is given twice", key));
        if (key == "<<") {
            merged = std::move(value);
        } else {
            result.AsMap().push_back({key, std::move(value)});
        }
    }
    for (Node::Entry& entry : merged.AsMap()) {
        if (!result.Find(entry.key)) result.AsMap().push_back(std::move(entry));
    }
    return result;
}

Node Convert(const YAML::Node& source, const std::string* file, int depth) {
    const Node::Origin origin{file, source.Mark().line + 1};
    if (depth > MAX_DEPTH) Node({}, origin).Fail("nested too deeply");
    if (source.IsMap()) return ConvertMap(source, origin, depth);
    if (source.IsScalar()) return {Node::Plain{source.Scalar()}, origin};
    if (!source.IsSequence()) return {{}, origin};

    Node::List items;
    for (const YAML::Node& item : source) items.push_back(Convert(item, file, depth + 1));
    return {std::move(items), origin};
}

}  // namespace

Node ParseYaml(const std::string& text, const std::string& fileName) {
    try {
        return Convert(YAML::Load(text), Intern(fileName), 0);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

Node LoadYaml(std::string_view contentPath) {
    return ParseYaml(Content::Read(contentPath), std::string(contentPath));
}

}  // namespace cinder
