#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"

/// Loads assets by address, and builds the addresses of content icons.
namespace Vessa::AssetBundleSystem {

/// A missing asset is a logged error and gives null.
template <class T>
Task<const T*> Load(std::string name) {
    const T* asset = co_await Assets::Load<T>(name);
    if (!asset) Log::Error("Object not found : '{}'", name);
    co_return asset;
}

/// Instantiates the template under `parent` and gives its `Cinematic` component: null when it has
/// none or the parent has gone meanwhile. A missing template is logged and thrown.
template <class Cinematic>
Task<Cinematic*> LoadCinematic(std::string name, Handle<Node> parent) {
    const Template* recipe = co_await Load<Template>(name);
    if (!recipe) throw std::runtime_error("The cinematic " + name + " cannot be loaded");
    if (!parent) co_return nullptr;
    co_return recipe->Instantiate(*parent).Get<Cinematic>();
}

inline std::string GetFriendPath(std::string_view name) {
    return "friend_" + std::string(name);
}

inline std::string GetPowerPath(std::string_view name) {
    return "shop_" + std::string(name);
}

inline std::string GetMemoryBonusPath(std::string_view name) {
    return "bonus_" + std::string(name);
}

inline std::string GetMedalIconDayPath(std::string_view name) {
    return "medal_icon_day_" + std::string(name);
}

inline std::string GetHintPath(int id) {
    return "hint_" + std::to_string(id);
}

}  // namespace Vessa::AssetBundleSystem
