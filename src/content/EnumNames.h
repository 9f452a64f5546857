#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace Vessa::Core {

/// The names under which an enumeration is written in content and save files, in value order.
/// An enumeration takes part by declaring `EnumNames NamesOf(TheEnum)`; the lists are in EnumNames.cpp.
using EnumNames = std::span<const std::string_view>;

/// The written name of `value`; empty for a number outside the enumeration.
template <class Enum>
std::string_view NameOf(Enum value) {
    const EnumNames names = NamesOf(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view{};
}

/// The value written exactly as `name`, if there is one.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const EnumNames names = NamesOf(Enum{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace Vessa::Core
