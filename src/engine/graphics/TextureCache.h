#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Pixels.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Vessa::Engine {

/// Makes textures when they are first drawn, and drops those drawn longest ago when it grows too large.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

    /// None for flat colour and for a picture that cannot be read.
    SDL_Texture* Fetch(const TextureKey& key);
    /// Starts decoding a large picture on another thread; true once drawing it would not stall a frame.
    bool Prefetch(const Sprite& sprite);
    void EndFrame();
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

    Entry& Upload(const TextureKey& key, const Pixels& pixels);
    SDL_Texture* FetchGlyphs();

    SDL_Renderer* _renderer;
    std::map<TextureKey, Entry> _entries;
    std::map<TextureKey, std::future<Pixels>> _decoding;
    std::int64_t _bytes = 0;
    std::int64_t _frame = 0;
};

}  // namespace Vessa::Engine
