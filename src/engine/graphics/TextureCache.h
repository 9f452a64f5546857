#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <memory>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Pixels.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Vessa::Engine {

/// Decodes pictures on other threads when they are first wanted, and drops the textures drawn longest ago
/// when it grows too large.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

    /// Gets a frame's textures ready, waiting no longer than `patience`; the rest follow in later frames.
    void Load(const DrawList& list, std::chrono::milliseconds patience);
    /// The texture, or the same picture at another level of detail. None while there is neither.
    SDL_Texture* Find(TextureKey key) const;
    /// Starts decoding a large picture; true once it can be drawn at once.
    bool Prefetch(const Sprite& sprite);
    std::int64_t Bytes() const { return _bytes; }

private:
    struct Destroy {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, Destroy> texture;
        std::int64_t bytes = 0;
        std::int64_t lastUsed = 0;
    };

    /// Marks a texture as in use, or starts decoding it; true when it is there.
    bool Want(const TextureKey& key);
    void Upload(const TextureKey& key, const Pixels& pixels);
    void UploadGlyphs();
    void Trim();

    SDL_Renderer* _renderer;
    std::map<TextureKey, Entry> _entries;
    std::map<TextureKey, std::future<Pixels>> _decoding;
    std::int64_t _bytes = 0;
    std::int64_t _frame = 0;
};

}  // namespace Vessa::Engine
