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
    const std::string value = String(attribute);
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0" || !Has(attribute)) return false;
    Fail(attribute, "is neither true nor false");
}

std::vector<Element> Element::Children(const char* name) const {
    std::vector<Element> children;
    for (const pugi::xml_node child : node_.children(name)) children.emplace_back(*document_, child);
    return children;
}

void Element::Fail(const char* attribute, std::string_view problem) const {
    const char* place = Has(attribute) ? node_.attribute(attribute).name() : node_.name();
    document_->FailAt(place,
                      fmt::format("<{}> {}=\"{}\" {}", node_.name(), attribute, String(attribute), problem));
}

void Element::FailEnum(const char* attribute, Core::EnumNames names) const {
    Fail(attribute, fmt::format("is not one of: {}", fmt::join(names, ", ")));
}

Document::Document(std::string_view asset, std::string_view text, std::string_view rootName)
    : asset_(asset), text_(text), buffer_(text) {
    if (const auto offset = Utility::FindInvalidUtf8(text)) FailAtOffset(*offset, "the text is not UTF-8");

    const pugi::xml_parse_result parsed =
        xml_.load_buffer_inplace(buffer_.data(), buffer_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        FailAtOffset(static_cast<std::size_t>(parsed.offset),
                     fmt::format("malformed XML ({})", parsed.description()));
    }

    const pugi::xml_node root = xml_.document_element();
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
    xml_.find_node([this](pugi::xml_node node) {
        std::set<std::string_view> seen;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!seen.insert(attribute.name()).second)
                Element(*this, node).Fail(attribute.name(), "is given twice");
        }
        return false;
    });
}

void Document::FailAt(const char* name, std::string_view problem) const {
    FailAtOffset(static_cast<std::size_t>(name - buffer_.data()), problem);
}

void Document::FailAtOffset(std::size_t offset, std::string_view problem) const {
    const auto line = std::ranges::count(text_.substr(0, offset), '\n') + 1;
    throw ContentError(fmt::format("{}.xml, line {}: {}", asset_, line, problem));
}

}  // namespace Vessa::XML
