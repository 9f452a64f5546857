#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <pugixml.hpp>

#include "content/EnumNames.h"

namespace Vessa::XML {

class Document;

/// An element of a content file, whose attributes are read as typed values. An absent attribute gives
/// the type's zero; one that does not parse throws a `ContentError` that says where it is.
class Element {
public:
    Element(const Document& document, pugi::xml_node node) : _document(&document), _node(node) {}

    bool Has(const char* attribute) const { return !_node.attribute(attribute).empty(); }
    std::string String(const char* attribute) const { return _node.attribute(attribute).value(); }
    int Int(const char* attribute) const;
    /// For the numbers where 0, written or left out, asks for a default.
    int IntOr(const char* attribute, int fallback) const {
        const int value = Int(attribute);
        return value != 0 ? value : fallback;
    }
    float Float(const char* attribute) const;
    bool Bool(const char* attribute) const;

    template <class T>
    T Enum(const char* attribute) const {
        if (!Has(attribute)) return T{};
        if (const auto value = Core::ParseEnum<T>(String(attribute))) return *value;
        FailEnum(attribute, NamesOf(T{}));
    }

    std::string Text() const { return _node.text().get(); }
    /// The first child of that name. A missing one reads as an element with nothing in it.
    Element Child(const char* name) const { return {*_document, _node.child(name)}; }
    std::vector<Element> Children(const char* name) const;

    /// Converts each child of that name, in document order.
    template <class Convert>
    auto Map(const char* name, Convert convert) const {
        std::vector<std::invoke_result_t<Convert, const Element&>> converted;
        for (const Element& child : Children(name)) converted.push_back(convert(child));
        return converted;
    }

    /// Rejects the attribute's value; `problem` reads on from it, as in "is not a whole number".
    [[noreturn]] void Fail(const char* attribute, std::string_view problem) const;

private:
    [[noreturn]] void FailEnum(const char* attribute, Core::EnumNames names) const;

    const Document* _document;
    pugi::xml_node _node;
};

/// A parsed content file.
class Document {
public:
    /// Throws `ContentError` unless `text`, which must outlive the document, is well-formed UTF-8 XML
    /// with the root element `rootName`.
    Document(std::string_view asset, std::string_view text, std::string_view rootName);

    Element Root() const { return {*this, _xml.document_element()}; }

    /// Throws the `ContentError` for a fault at `name`, the name of one of its nodes or attributes.
    [[noreturn]] void FailAt(const char* name, std::string_view problem) const;

private:
    [[noreturn]] void FailAtOffset(std::size_t offset, std::string_view problem) const;
    void RejectRepeatedAttributes();

    std::string_view _asset;
    std::string_view _text;
    std::string _buffer;  // Parsed in place, so that a name's address tells where it stands in the text.
    pugi::xml_document _xml;
};

}  // namespace Vessa::XML
