#include "engine/base/yaml.h"

#include <yaml-cpp/yaml.h>

#include <set>
#include <unordered_set>

#include "engine/base/content.h"

namespace cinder {
namespace {

// Also ends an alias that contains itself.
constexpr int MAX_DEPTH = 96;
// An alias is copied wherever it stands, so a few lines of aliases of aliases can stand for billions of nodes. The
// largest content file makes some thousands.
constexpr size_t MAX_NODES = 200'000;
constexpr size_t MAX_FILE_BYTES = 4 << 20;
// Nor may a long text, aliased a few thousand times, stand for gigabytes. This is some times the largest file.
constexpr size_t MAX_TEXT_BYTES = 4 * MAX_FILE_BYTES;

const std::string* Intern(const std::string& fileName) {
    static std::set<std::string> names;
    return &*names.insert(fileName).first;
}

class Converter {
public:
    explicit Converter(const std::string* file) : _file(file) {}

    Node Convert(const YAML::Node& source, int depth) {
        const Node::Origin origin{_file, source.Mark().line + 1};
        if (depth > MAX_DEPTH) Node({}, origin).Fail("nested too deeply");
        if (++_nodes > MAX_NODES) Node({}, origin).Fail(fmt::format("more than {} values, aliases counted", MAX_NODES));
        if (source.IsMap()) return ConvertMap(source, origin, depth);
        if (source.IsScalar()) {
            SpendText(source.Scalar(), origin);
            return {Node::Plain{source.Scalar()}, origin};
        }
        if (!source.IsSequence()) return {{}, origin};

        Node::List items;
        for (const YAML::Node& item : source) items.push_back(Convert(item, depth + 1));
        return {std::move(items), origin};
    }

private:
    Node ConvertMap(const YAML::Node& source, Node::Origin origin, int depth) {
        Node result(Node::Map{}, origin);
        Node merged(Node::Map{});
        // The keys live in the source document, which outlasts this call.
        std::unordered_set<std::string_view> keys;
        for (const auto& entry : source) {
            const std::string& key = entry.first.Scalar();
            SpendText(key, origin);
            Node value = Convert(entry.second, depth + 1);
            // An empty value has the place of whatever comes next.
            if (value.IsNull()) value = Node({}, {_file, entry.first.Mark().line + 1});
            if (!keys.insert(key).second) value.Fail(fmt::format("'{}' is given twice", key));
            if (key == "<<") {
                merged = std::move(value);
            } else {
                result.AsMap().push_back({key, std::move(value)});
            }
        }
        for (Node::Entry& entry : merged.AsMap()) {
            // The merged map's own keys are distinct already.
            if (!keys.contains(entry.key)) result.AsMap().push_back(std::move(entry));
        }
        return result;
    }

    void SpendText(const std::string& text, const Node::Origin& origin) {
        _textBytes += text.size();
        if (_textBytes > MAX_TEXT_BYTES) {
            Node({}, origin).Fail(fmt::format("more than {} bytes of text, aliases counted", MAX_TEXT_BYTES));
        }
    }

    const std::string* _file;
    size_t _nodes = 0;
    size_t _textBytes = 0;
};

}  // namespace

Node ParseYaml(const std::string& text, const std::string& fileName) {
    try {
        return Converter(Intern(fileName)).Convert(YAML::Load(text), 0);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

Node LoadYaml(std::string_view contentPath) {
    const std::string path(contentPath);
    const std::optional<std::string> file = Content::Find(path);
    if (!file) throw DataError(fmt::format("{}: no such content file", path));
    return ParseYaml(ReadBoundedFile(*file, MAX_FILE_BYTES), path);
}

}  // namespace cinder
