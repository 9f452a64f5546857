#pragma once

#include <string>
#include <string_view>

#include "engine/core/Namespace.h"

namespace Vessa::Engine::Utf8 {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
/// Upper-cases everything but the markup tags of `Text`.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace Vessa::Engine::Utf8
