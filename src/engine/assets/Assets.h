#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"

namespace Vessa::Engine {

/// A file of assets/, assets/content or assets/strings, addressed by its name without the ending.
struct TextAsset {
    std::string name;
    std::string text;
};

/// Assets by kind and address. The kinds are `Sprite`, `Material`, `Template` and `TextAsset`.
/// What is handed out lives as long as the runtime.
namespace Assets {

/// At once; none for an unknown address.
template <class T>
const T* Find(std::string_view address);
template <>
const Sprite* Find<Sprite>(std::string_view address);
template <>
const Material* Find<Material>(std::string_view address);
template <>
const Template* Find<Template>(std::string_view address);
template <>
const TextAsset* Find<TextAsset>(std::string_view address);

/// For the assets that code names outright: like `Find`, but an unknown address is a logged error.
template <class T>
const T* Get(std::string_view address) {
    const T* asset = Find<T>(address);
    if (!asset) Log::Error("Object not found : '{}'", address);
    return asset;
}

/// Waits while an asset arrives; not at all for one that has arrived before.
Routine Arrival(std::string address, const Sprite* sprite);

/// Asynchronous; none for an unknown address.
template <class T>
Task<const T*> Load(std::string address) {
    const T* asset = Find<T>(address);
    const Sprite* sprite = nullptr;
    if constexpr (std::same_as<T, Sprite>) sprite = asset;
    co_await Arrival(std::move(address), sprite);
    co_return asset;
}

/// A sprite of a PNG or JPEG from outside the game, by default at its own size; none when the bytes are
/// no picture.
const Sprite* DecodeSprite(std::string bytes, Vec2 pivot = Anchor::center,
                           float pixelsPerUnit = PIXELS_PER_UNIT);

/// The clip baked to audio/NAME.ogg; none for an unknown name.
AudioClip* FindClip(std::string_view name);
std::vector<std::string> SpriteAddresses();
std::vector<std::string> ClipNames();

}  // namespace Assets
}  // namespace Vessa::Engine
