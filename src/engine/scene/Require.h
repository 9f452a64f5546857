#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/scene/Node.h"

namespace Vessa::Engine {

/// A component that a template has to supply: like `Node::Get`, but a missing one throws.
template <class T>
T& Require(const Node& node) {
    if (T* found = node.Get<T>()) return *found;
    throw std::runtime_error(node.Path() + " lacks a component that its template has to give it");
}

/// The same on the first descendant of that name.
template <class T>
T& Require(const Node& node, std::string_view descendantName) {
    return Require<T>(node.Require(descendantName));
}

}  // namespace Vessa::Engine
