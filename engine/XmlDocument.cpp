/*
 * Wraps pugixml so that callers see only XmlNode handles and strings. Parse loads a text into the
 * owned pugi document, checks its nesting, and leaves either a usable tree or an empty document.
 * Queries start at the document node or its root element and hand out handles that hold a bare
 * pointer into that tree. Another Parse rebuilds the tree, so handles taken before it must not be
 * used after it.
 */
#include "engine/XmlDocument.h"

#include <pugixml.hpp>

#include "engine/Log.h"

namespace engine {

namespace {
pugi::xml_node Node(pugi::xml_node_struct* node) {
    return pugi::xml_node(node);
}

// The texts below `node` in document order, walked without recursion (through the parent links).
void AppendText(const pugi::xml_node& node, std::string& out) {
    // For <a>x<b>y</b>z</a> the walk takes x, steps to b, goes down to y, climbs back to b and
    // moves on to z, giving "xyz". An empty node has no first child, so nothing is appended.
    pugi::xml_node at = node.first_child();
    while (at && at != node) {
        if (at.type() == pugi::node_pcdata || at.type() == pugi::node_cdata) out += at.value();
        if (at.type() == pugi::node_element && at.first_child()) {
            at = at.first_child();
            continue;
        }
        while (at != node && !at.next_sibling()) at = at.parent();
        // The climb stopped either at `node`, which ends the walk, or at a node that has a next
        // sibling.
        if (at != node) at = at.next_sibling();
    }
}

// Whether elements nest deeper than `limit` below the document, walked without recursion.
bool DeeperThan(const pugi::xml_node& document, int limit) {
    int depth = 0;
    pugi::xml_node at = document.first_child();
    if (at) depth = 1;
    while (at && at != document) {
        // The root element has depth 1, so with a limit of 64 an element at depth 65 is refused,
        // while a text inside the 64th element is not counted.
        if (depth > limit && at.type() == pugi::node_element) return true;
        if (at.first_child()) {
            at = at.first_child();
            ++depth;
            continue;
        }
        while (at != document && !at.next_sibling()) {
            at = at.parent();
            --depth;
        }
        // A sibling sits at the same depth, so only going down and climbing change the counter.
        if (at != document) at = at.next_sibling();
    }
    return false;
}
}  // namespace

std::string XmlNode::Name() const {
    return Node(node).name();
}

std::string XmlNode::InnerText() const {
    std::string out;
    AppendText(Node(node), out);
    return out;
}

std::string XmlNode::Attribute(std::string_view name) const {
    // pugixml wants a terminated string and a string_view need not be one, hence the copy, here
    // and in the lookups below.
    return Node(node).attribute(std::string(name).c_str()).value();
}

bool XmlNode::HasAttribute(std::string_view name) const {
    return static_cast<bool>(Node(node).attribute(std::string(name).c_str()));
}

XmlNode XmlNode::Child(std::string_view name) const {
    return XmlNode(Node(node).child(std::string(name).c_str()).internal_object());
}

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
    std::vector<XmlNode> out;
    for (pugi::xml_node child : Node(node).children())
        if (child.type() == pugi::node_element && (name.empty() || name == child.name()))
            out.emplace_back(child.internal_object());
    return out;
}

std::vector<XmlNode> XmlNode::SelectNodes(std::string_view path) const {
    std::vector<XmlNode> out;
    if (!node) return out;
    try {
        // An XPath expression can also select attributes; those results carry no node and are
        // skipped.
        for (const pugi::xpath_node& found : Node(node).select_nodes(std::string(path).c_str()))
            if (found.node()) out.emplace_back(found.node().internal_object());
    } catch (const pugi::xpath_exception& e) {
        Debug::LogError("XML path '" + std::string(path) + "' is not valid: " + e.what());
    }
    return out;
}

XmlDocument::XmlDocument() : document(std::make_unique<pugi::xml_document>()) {}
// Destructor and moves are defined here because deleting the owned xml_document needs its complete
// type, which the header only declares.
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

bool XmlDocument::Parse(std::string_view text, std::string_view source) {
    // A moved-from document has lost its pugi object; parsing into it makes a new one.
    if (!document) document = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
    loaded = static_cast<bool>(result);
    if (!loaded) {
        // After an error pugixml keeps what it had read so far; the reset drops that partial tree.
        document->reset();
        Debug::LogError("XML parse error in " + std::string(source) + ": " + result.description() +
                        " at offset " + std::to_string(result.offset));
    } else if (DeeperThan(*document, kMaxDepth)) {
        loaded = false;
        document->reset();
        Debug::LogError(std::string(source) + ": nested deeper than " + std::to_string(kMaxDepth) +
                        " elements; refused");
    }
    return loaded;
}

XmlNode XmlDocument::Root() const {
    // This is the document node above the root element, so a selection path begins with the root
    // element's own name.
    return document ? XmlNode(document->internal_object()) : XmlNode();
}

std::vector<XmlNode> XmlDocument::SelectNodes(std::string_view path) const {
    return Root().SelectNodes(path);
}

XmlNode XmlDocument::DocumentElement() const {
    return document ? XmlNode(document->document_element().internal_object()) : XmlNode();
}

}  // namespace engine
