/*
 * Keeps the textures that frames draw within a memory budget. Load walks a draw list, starts
 * decoding what is absent and uploads what has finished on the calling thread, while Find only
 * looks up what is there. A picture's key sits in _decoding until its upload moves it to _entries.
 * Entries are stamped with the frame that last wanted them, which is how Trim picks the oldest.
 */
#include "engine/graphics/TextureCache.h"

#include <algorithm>

#include <SDL.h>

#include "engine/text/FontLibrary.h"

namespace Vessa::Engine {
namespace {

using Kind = TextureKey::Kind;

constexpr std::int64_t BUDGET_BYTES = std::int64_t{96} << 20;

// Runs on a decoding thread, so it works from the key alone and leaves the cache's maps untouched.
// The sprite is held by pointer and must outlive the task.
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

}  // namespace

void TextureCache::Destroy::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void TextureCache::Load(const DrawList& list, std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    ++_frame;
    bool complete = true;
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.texture.kind == Kind::glyphs) UploadGlyphs();
        if (batch.texture.sprite) complete &= Want(batch.texture);
    }

    // Pictures that are only prefetched are not waited for. Uploading takes time as well, so what is
    // left at the deadline stays for the next frame.
    bool uploaded = false;
    for (auto decoding = _decoding.begin(); decoding != _decoding.end();) {
        // The deadline is tested only after one upload, so a frame that finds a finished picture
        // makes progress even with no patience left.
        if (uploaded && Clock::now() > deadline) break;
        if (decoding->second.wait_until(complete ? Clock::now() : deadline) != std::future_status::ready) {
            ++decoding;
            continue;
        }
        Upload(decoding->first, decoding->second.get());
        decoding = _decoding.erase(decoding);
        uploaded = true;
    }
    Trim();
}

SDL_Texture* TextureCache::Find(TextureKey key) const {
    if (const Entry* entry = Lookup(_entries, key)) return entry->texture.get();
    // Searching from zero halvings finds the sharpest level present. This relies on the key order
    // keeping the levels of one picture together, sorted by halvings.
    key.halvings = 0;
    const auto other = _entries.lower_bound(key);
    const bool samePicture =
        other != _entries.end() && other->first.sprite == key.sprite && other->first.kind == key.kind;
    return samePicture ? other->second.texture.get() : nullptr;
}

bool TextureCache::Prefetch(const Sprite& sprite) {
    return !IsLarge(sprite) || Want({&sprite, Kind::picture});
}

bool TextureCache::Want(const TextureKey& key) {
    if (Entry* entry = Lookup(_entries, key)) {
        entry->lastUsed = _frame;
        return true;
    }
    if (!_decoding.contains(key)) _decoding[key] = std::async(std::launch::async, Prepare, key);
    return false;
}

void TextureCache::Upload(const TextureKey& key, const Pixels& pixels) {
    Entry& entry = _entries[key];
    entry.lastUsed = _frame;
    // An unreadable picture keeps an entry without a texture. Want then reports it as present, so
    // it is not decoded again each frame and Load does not wait for it.
    if (pixels.data.empty()) return;
    entry.texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          pixels.width, pixels.height));
    SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.data.data(), pixels.Pitch());
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.bytes = std::int64_t{pixels.Pitch()} * pixels.height;
    _bytes += entry.bytes;
}

void TextureCache::UploadGlyphs() {
    const TextureKey key{.kind = Kind::glyphs};
    GlyphAtlas& atlas = FontLibrary::Get().atlas;
    const auto [top, bottom] = atlas.TakeChangedRows();
    Entry* entry = Lookup(_entries, key);
    // The first upload, or one after Trim dropped the atlas, sends everything. Later ones send
    // only the changed rows: top 10 and bottom 14 send four.
    if (!entry) return Upload(key, atlas.pixels);
    entry->lastUsed = _frame;
    if (top >= bottom) return;
    const SDL_Rect rows{0, top, atlas.pixels.width, bottom - top};
    SDL_UpdateTexture(entry->texture.get(), &rows, &atlas.pixels.At(0, top), atlas.pixels.Pitch());
}

void TextureCache::Trim() {
    while (_bytes > BUDGET_BYTES) {
        const auto oldest =
            std::ranges::min_element(_entries, {}, [](const auto& each) { return each.second.lastUsed; });
        // If even the oldest entry was used in this frame, all were, so the cache stays over its
        // budget rather than drop what is about to be drawn.
        if (oldest->second.lastUsed == _frame) return;
        _bytes -= oldest->second.bytes;
        _entries.erase(oldest);
    }
}

}  // namespace Vessa::Engine
