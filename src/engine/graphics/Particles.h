#pragma once

#include <cstdint>
#include <string_view>

#include "engine/graphics/Graphic.h"

namespace Vessa::Engine {

struct ParticleEffect;

/// Plays a particle effect around its node, from the start whenever it is enabled; docs/scenes.md gives
/// the format. It works in the world and on a canvas.
class Particles : public Graphic {
public:
    /// An unknown effect is a logged error.
    explicit Particles(std::string_view effect);

    /// Destroys the node once the last particle is gone.
    bool destroyWhenDone = false;

    void Play();
    /// Emits no more; the living particles fly on.
    void Stop();
    bool IsAlive() const;

    void OnEnable() override { Play(); }
    void Update() override;
    void Draw(Brush& brush) override;

private:
    const ParticleEffect* _effect;
    std::uint64_t _seed = 0;
    double _startedAt = 0;
    double _stoppedAt = 0;
};

}  // namespace Vessa::Engine
