#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cinder {

// Text or a document that cannot be read as what it should be. The message says where.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value of a JSON or YAML document. Maps keep their order. YAML does not say what a scalar is, so one stays Plain
// until a field asks for it as a number, a switch or a text; JSON's scalars are what they were written as.
class Node {
public:
    struct Entry;
    using List = std::vector<Node>;
    using Map = std::vector<Entry>;
    struct Plain {
        std::string text;
    };
    struct Origin {
        const std::string* file = nullptr;  // lives for the process
        int line = 0;
    };
    using Value = std::variant<std::monostate, bool, int64_t, float, std::string, Plain, List, Map>;

    Node();
    Node(Value value);
    Node(Value value, Origin origin);
    Node(const Node&);
    Node(Node&&) noexcept;
    Node& operator=(const Node&);
    Node& operator=(Node&&) noexcept;
    ~Node();

    const Value& Get() const { return _value; }
    const Origin& Where() const { return _origin; }
    bool IsNull() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    // Each fails when the node is something else.
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsText() const;
    const List& AsList() const;
    List& AsList();
    const Map& AsMap() const;
    Map& AsMap();

    // Null when this is no map or lacks the key.
    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key);
    // Fails when the key is missing.
    const Node& At(std::string_view key) const;

    // Throws a DataError that names this node's file and line, when it has them.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Value _value;
    Origin _origin;
};

struct Node::Entry {
    std::string key;
    Node value;
};

}  // namespace cinder
