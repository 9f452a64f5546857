#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Math.h"

/// Reading the data under assets/scenes.
namespace Vessa::Engine::Xml {

/// The root element of a file such as "scenes/music.xml", kept for as long as the runtime lives.
/// A missing or malformed file throws.
pugi::xml_node Root(std::string_view path);
/// The root elements of all files in a folder such as "scenes/maps", by file name.
std::vector<pugi::xml_node> Roots(std::string_view folder);

/// "x y", or one number for both.
Vec2 ReadVec2(pugi::xml_attribute attribute, Vec2 fallback = Vec2(0));
/// "#RRGGBB" or "#RRGGBBAA".
Color ReadColor(pugi::xml_attribute attribute, Color fallback = WHITE);
Color ParseColor(std::string_view text);
std::vector<float> ParseNumbers(std::string_view text);
/// Splits at any of the separators and trims; empty pieces are dropped.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " ");

}  // namespace Vessa::Engine::Xml
