#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace pugi {
class xml_node;
}

namespace Vessa::Engine {

/// The look of a particle effect, as docs/scenes.md describes it.
struct ParticleEffect {
    struct Emitter {
        std::vector<const Sprite*> sprites;
        int burst;
        float rate, duration, delay;
        bool prewarm;
        /// Ranges, as least and most.
        Vec2 life, speed, angle, size, rotation, spin;
        Vec2 area, offset, gravity, sway, fade;
        float drag, endSize;
        Color color, endColor;
        bool align, additive;
    };

    std::vector<Emitter> emitters;

    static ParticleEffect Read(const pugi::xml_node& element);
};

}  // namespace Vessa::Engine
