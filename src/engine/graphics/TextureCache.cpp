#include "engine/graphics/TextureCache.h"

#include <algorithm>

#include <SDL.h>

#include "engine/text/FontLibrary.h"

namespace Vessa::Engine {
namespace {

using Kind = TextureKey::Kind;

constexpr std::int64_t BUDGET_BYTES = std::int64_t{80} << 20;

Pixels Prepare(TextureKey key) {
    Pixels pixels = key.sprite->file.empty() ? Pixels::FromBytes(key.sprite->encoded)
                                             : Pixels::FromFile(key.sprite->file);
    if (pixels.data.empty()) Log::Error("The picture {} cannot be read", key.sprite->file);
    pixels.Premultiply();
    for (int i = 0; i < key.halvings; ++i) pixels.Halve();
    if (key.kind == Kind::greyscale) pixels.Desaturate();
    if (key.kind == Kind::silhouette) pixels.Whiten();
    return pixels;
}

bool IsReady(const std::future<Pixels>& decoding) {
    return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void TextureCache::Destroy::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Fetch(const TextureKey& key) {
    if (key.kind == Kind::flat) return nullptr;
    if (key.kind == Kind::glyphs) return FetchGlyphs();
    Entry* entry = Lookup(_entries, key);
    if (!entry) {
        auto decoding = _decoding.extract(key);
        entry = &Upload(key, decoding ? decoding.mapped().get() : Prepare(key));
    }
    entry->lastUsed = _frame;
    return entry->texture.get();
}

SDL_Texture* TextureCache::FetchGlyphs() {
    const TextureKey key{.kind = Kind::glyphs};
    GlyphAtlas& atlas = FontLibrary::Get().atlas;
    const auto [top, bottom] = atlas.TakeChangedRows();
    Entry* entry = Lookup(_entries, key);
    if (!entry) {
        entry = &Upload(key, atlas.pixels);
    } else if (top < bottom) {
        const SDL_Rect rows{0, top, atlas.pixels.width, bottom - top};
        SDL_UpdateTexture(entry->texture.get(), &rows, &atlas.pixels.At(0, top), atlas.pixels.Pitch());
    }
    entry->lastUsed = _frame;
    return entry->texture.get();
}

bool TextureCache::Prefetch(const Sprite& sprite) {
    const TextureKey key{&sprite, Kind::picture};
    if (!IsLarge(sprite) || _entries.contains(key)) return true;
    if (!_decoding.contains(key)) _decoding[key] = std::async(std::launch::async, Prepare, key);
    return false;
}

TextureCache::Entry& TextureCache::Upload(const TextureKey& key, const Pixels& pixels) {
    Entry& entry = _entries[key];
    entry.lastUsed = _frame;
    if (pixels.data.empty()) return entry;
    entry.texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          pixels.width, pixels.height));
    SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.data.data(), pixels.Pitch());
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.bytes = std::int64_t{pixels.Pitch()} * pixels.height;
    _bytes += entry.bytes;
    return entry;
}

void TextureCache::EndFrame() {
    // One a frame, since uploading a large picture takes a while too.
    const auto decoded =
        std::ranges::find_if(_decoding, [](const auto& each) { return IsReady(each.second); });
    if (decoded != _decoding.end()) {
        Upload(decoded->first, decoded->second.get());
        _decoding.erase(decoded);
    }
    while (_bytes > BUDGET_BYTES) {
        const auto oldest =
            std::ranges::min_element(_entries, {}, [](const auto& each) { return each.second.lastUsed; });
        if (oldest->second.lastUsed == _frame) break;
        _bytes -= oldest->second.bytes;
        _entries.erase(oldest);
    }
    ++_frame;
}

}  // namespace Vessa::Engine
