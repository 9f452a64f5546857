/*
 * Parses a content file and reports faults with the line they stand on. The constructor checks the
 * encoding, parses a private copy in place, then rejects a wrong root, elements after the root and
 * repeated attributes. Elements read typed values from the resulting tree and pass their failures
 * back to the document. Positions come from pointers: a name lies in the buffer at the same offset
 * as in the original text.
 */
#include "content/xml/Document.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "content/xml/ContentError.h"
#include "foundation/Text.h"

namespace Vessa::XML {

int Element::Int(const char* attribute) const {
    if (!Has(attribute)) return 0;
    if (const auto number = Utility::ParseInt(String(attribute))) return *number;
    Fail(attribute, "is not a whole number");
}

float Element::Float(const char* attribute) const {
    if (!Has(attribute)) return 0;
    if (const auto number = Utility::ParseFloat(String(attribute))) return *number;
    Fail(attribute, "is not a number");
}

bool Element::Bool(const char* attribute) const {
    // String gives empty text both for an absent attribute and for an empty one, so Has separates
    // them: absent reads as false, while an empty value fails.
    const std::string value = String(attribute);
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0" || !Has(attribute)) return false;
    Fail(attribute, "is neither true nor false");
}

std::vector<Element> Element::Children(const char* name) const {
    std::vector<Element> children;
    for (const pugi::xml_node child : _node.children(name)) children.emplace_back(*_document, child);
    return children;
}

void Element::Fail(const char* attribute, std::string_view problem) const {
    // An absent attribute has no name to point at, so the element's own name supplies the line.
    const char* place = Has(attribute) ? _node.attribute(attribute).name() : _node.name();
    _document->FailAt(place,
                      fmt::format("<{}> {}=\"{}\" {}", _node.name(), attribute, String(attribute), problem));
}

void Element::FailEnum(const char* attribute, Core::EnumNames names) const {
    Fail(attribute, fmt::format("is not one of: {}", fmt::join(names, ", ")));
}

Document::Document(std::string_view asset, std::string_view text, std::string_view rootName)
    : _asset(asset), _text(text), _buffer(text) {
    if (const auto offset = Utility::FindInvalidUtf8(text)) FailAtOffset(*offset, "the text is not UTF-8");

    // Stating UTF-8 keeps the parser from converting the text into a buffer of its own, which
    // would break the offsets that FailAt takes from name pointers.
    const pugi::xml_parse_result parsed =
        _xml.load_buffer_inplace(_buffer.data(), _buffer.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        FailAtOffset(static_cast<std::size_t>(parsed.offset),
                     fmt::format("malformed XML ({})", parsed.description()));
    }

    const pugi::xml_node root = _xml.document_element();
    if (root.name() != rootName) {
        FailAt(root.name(), fmt::format("the root element is <{}> instead of <{}>", root.name(), rootName));
    }
    // The parser lets the next two faults pass, and either would silently hide part of the file.
    for (pugi::xml_node stray = root.next_sibling(); stray; stray = stray.next_sibling()) {
        if (stray.type() != pugi::node_element) continue;
        FailAt(stray.name(), fmt::format("<{}> stands outside the root element", stray.name()));
    }
    RejectRepeatedAttributes();
}

void Document::RejectRepeatedAttributes() {
    _xml.find_node([this](pugi::xml_node node) {
        std::set<std::string_view> seen;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!seen.insert(attribute.name()).second)
                Element(*this, node).Fail(attribute.name(), "is given twice");
        }
        // A true result would end the search at this node; false sends it on through the whole
        // tree.
        return false;
    });
}

// The name must be the pointer that the parsed tree returns. A copy of the same characters lies
// outside the buffer and would give a meaningless offset.
void Document::FailAt(const char* name, std::string_view problem) const {
    FailAtOffset(static_cast<std::size_t>(name - _buffer.data()), problem);
}

void Document::FailAtOffset(std::size_t offset, std::string_view problem) const {
    const auto line = std::ranges::count(_text.substr(0, offset), '\n') + 1;
    throw ContentError(fmt::format("{}.xml, line {}: {}", _asset, line, problem));
}

}  // namespace Vessa::XML
