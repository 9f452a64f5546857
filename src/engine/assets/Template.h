#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace pugi {
class xml_node;
}

namespace Vessa::Engine {

/// A recipe for a node and everything under it, written in code or read from XML (docs/scenes.md).
struct Template {
    std::string name;
    /// Fills a fresh node that is still inactive, so that components wake with everything in place.
    std::function<void(Node&)> build;

    Node& Instantiate(Node& parent) const;
};

namespace Templates {

/// Makes a template loadable by its name.
void Register(Template recipe);
/// Teaches the XML format an element. `build` runs on the enclosing node once that node's children exist.
void RegisterElement(std::string element, std::function<void(Node&, const pugi::xml_node&)> build);
/// Applies the attributes and children of a `<node>` element to a node.
void Build(Node& node, const pugi::xml_node& description);
/// Instantiates the template at an address; an unknown one throws.
Node& Instantiate(std::string_view address, Node& parent);

}  // namespace Templates
}  // namespace Vessa::Engine
