#pragma once
// Authored data as read from a content file, before any component sees it: a scalar, a list or a map,
// each knowing the file and line it came from so that every complaint can point there.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    Node() = default;
    static Node Scalar(std::string text, std::string file = {}, int line = 0);
    static Node List(std::string file = {}, int line = 0);
    static Node Map(std::string file = {}, int line = 0);

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsScalar() const { return kind_ == Kind::Scalar; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }

    /// "file:line", for messages.
    std::string where() const;
    const std::string& file() const { return file_; }
    int line() const { return line_; }

    /// Scalar access; throws ContentError (with where()) when the node is not a scalar of that form.
    const std::string& text() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;

    /// List access.
    const std::vector<Node>& items() const;
    void Push(Node n);

    /// Map access, in authored order. Find returns null when absent.
    const std::vector<std::pair<std::string, Node>>& members() const;
    const Node* Find(const std::string& key) const;
    const Node& At(const std::string& key) const;  ///< throws when absent
    void Set(const std::string& key, Node n);      ///< adds, or replaces in place
    void Erase(const std::string& key);

    /// Throws ContentError "file:line: message".
    [[noreturn]] void Fail(const std::string& message) const;

private:
    Kind kind_ = Kind::Null;
    std::string text_;
    std::vector<Node> items_;
    std::vector<std::pair<std::string, Node>> members_;
    std::string file_;
    int line_ = 0;
};

}  // namespace engine
