/*
 * Loads pictures as tightly packed RGBA rows and reworks them in place. Both loaders go through
 * Decode, which gives an empty picture on failure, and the later passes leave an empty picture
 * empty. Premultiply must run once and before Halve, because averaging straight colours would let
 * invisible pixels tint the edges of visible ones.
 */
#include "engine/graphics/Pixels.h"

#include <algorithm>
#include <cstring>

#include <SDL_image.h>

namespace Vessa::Engine {
namespace {

Pixels Decode(SDL_RWops* source) {
    SDL_Surface* surface = source ? IMG_Load_RW(source, 1) : nullptr;
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_FreeSurface(std::exchange(surface, SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)));
    }
    if (!surface) return {};

    Pixels pixels{surface->w, surface->h};
    pixels.data.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    // Rows are copied one by one because the surface's pitch may include padding, which data has
    // no room for.
    for (std::ptrdiff_t y = 0; y < pixels.height; ++y) {
        std::memcpy(&pixels.At(0, static_cast<int>(y)),
                    static_cast<std::byte*>(surface->pixels) + y * surface->pitch, pixels.Pitch());
    }
    SDL_FreeSurface(surface);
    return pixels;
}

}  // namespace

Pixels Pixels::FromFile(const std::string& path) {
    return Decode(SDL_RWFromFile(path.c_str(), "rb"));
}

Pixels Pixels::FromBytes(std::string_view bytes) {
    return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

void Pixels::Premultiply() {
    for (Rgba& pixel : data) {
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * pixel[3] + 127) / 255);
    }
}

void Pixels::Halve() {
    Pixels half{(width + 1) / 2, (height + 1) / 2};
    half.data.resize(static_cast<std::size_t>(half.width) * half.height);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // An odd last column or row counts twice: width 5 gives 3, and x = 2 reads column 4
            // both times.
            const int right = std::min(2 * x + 1, width - 1);
            const int below = std::min(2 * y + 1, height - 1);
            for (int i = 0; i < 4; ++i) {
                const int sum =
                    At(2 * x, 2 * y)[i] + At(right, 2 * y)[i] + At(2 * x, below)[i] + At(right, below)[i];
                half.At(x, y)[i] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    *this = std::move(half);
}

void Pixels::Desaturate() {
    for (Rgba& pixel : data) {
        // The weights add up to 256, so white stays exactly 255 after the shift.
        const auto grey = static_cast<std::uint8_t>((77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8);
        pixel = {grey, grey, grey, pixel[3]};
    }
}

void Pixels::Whiten() {
    for (Rgba& pixel : data) pixel.fill(pixel[3]);
}

}  // namespace Vessa::Engine
