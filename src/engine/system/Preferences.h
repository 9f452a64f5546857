#pragma once

#include <string>
#include <string_view>

#include "engine/core/Namespace.h"

/// Settings kept in the data directory. They are written by `Save` and when the program ends.
namespace Vessa::Engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void Save();

}  // namespace Vessa::Engine::Preferences
