#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
class xml_document;
}  // namespace pugi

namespace engine {

// One element of a parsed document; an empty node answers empty texts and no children. Valid while its
// document lives.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(pugi::xml_node_struct* node) : node(node) {}

    explicit operator bool() const { return node != nullptr; }
    std::string Name() const;
    // Every text inside the element, its descendants' included, in document order (entities decoded).
    std::string InnerText() const;
    // The attribute's value; empty when the element has none of that name.
    std::string Attribute(std::string_view name) const;
    bool HasAttribute(std::string_view name) const;
    // The first child element of that name.
    XmlNode Child(std::string_view name) const;
    // The child elements of that name, or every child element when `name` is empty.
    std::vector<XmlNode> Children(std::string_view name = {}) const;
    // The elements a path of element names separated by "/" reaches from here (an XPath expression
    // also serves); an invalid expression gives an error line and none.
    std::vector<XmlNode> SelectNodes(std::string_view path) const;

private:
    pugi::xml_node_struct* node = nullptr;
};

// An XML document read from text.
class XmlDocument {
public:
    // Deepest nesting of elements a document may have: deeper ones are refused, so that no walk over a
    // hostile document can run out of stack.
    static constexpr int kMaxDepth = 64;

    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    // Parses `text`, replacing what the document held. A malformed text leaves the document empty and
    // writes the error line "XML parse error in <source>: <parser's message> at offset <n>"; false then.
    // So does a document nested deeper than kMaxDepth: "<source>: nested deeper than 64 elements; refused".
    bool Parse(std::string_view text, std::string_view source = "text");
    bool Loaded() const { return loaded; }
    // The path selection from the document itself ("localizationData/localization").
    std::vector<XmlNode> SelectNodes(std::string_view path) const;
    XmlNode DocumentElement() const;

private:
    XmlNode Root() const;
    std::unique_ptr<pugi::xml_document> document;
    bool loaded = false;
};

}  // namespace engine
