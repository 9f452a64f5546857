/*
 * Reads particle effects from XML and plays them. An effect is a list of emitters, while a
 * Particles component adds a seed and the times of its start and stop. Draw works out from the
 * clock which particle numbers may be in flight and passes each with its age to DrawParticle,
 * which replays its random choices and places the picture. IsAlive answers from the same times,
 * and Update uses it to remove a node that is done.
 */
#include "engine/graphics/Particles.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Random.h"
#include "engine/graphics/DrawList.h"
#include "engine/time/Time.h"

// Particles keep no state: each one's whole flight follows from its number and its age. So an effect
// costs nothing in a frame that is not drawn, and never touches the game's random source.

namespace Vessa::Engine {
namespace {

using Emitter = ParticleEffect::Emitter;

Emitter ReadEmitter(const pugi::xml_node& element) {
    const auto pair = [&](const char* name, Vec2 fallback = Vec2(0)) {
        return Xml::ReadVec2(element.attribute(name), fallback);
    };
    // With no duration given, an emitter with a rate goes on until Stop. By default particles fly
    // in all directions and fade over the last 0.4 of their life.
    Emitter emitter{
        .burst = element.attribute("burst").as_int(),
        .rate = element.attribute("rate").as_float(),
        .duration = element.attribute("duration").as_float(HUGE_VALF),
        .delay = element.attribute("delay").as_float(),
        .prewarm = element.attribute("prewarm").as_bool(),
        .life = pair("life", Vec2(1)),
        .speed = pair("speed"),
        .angle = pair("angle", {0, 360}),
        .size = pair("size", Vec2(1)),
        .rotation = pair("rotation"),
        .spin = pair("spin"),
        .area = pair("area"),
        .offset = pair("offset"),
        .gravity = pair("gravity"),
        .sway = pair("sway"),
        .fade = pair("fade", {0, 0.4f}),
        .drag = element.attribute("drag").as_float(),
        .endSize = element.attribute("endSize").as_float(1),
        .color = Xml::ReadColor(element.attribute("color")),
        .align = element.attribute("align").as_bool(),
        .additive = element.attribute("additive").as_bool(),
    };
    // This waits until the emitter exists, because a missing end colour falls back on the start
    // colour.
    emitter.endColor = Xml::ReadColor(element.attribute("endColor"), emitter.color);
    for (const std::string& address : Xml::Split(element.attribute("sprite").value())) {
        if (const Sprite* sprite = Assets::Get<Sprite>(address)) emitter.sprites.push_back(sprite);
    }
    return emitter;
}

void DrawParticle(Brush& brush, const Emitter& emitter, std::uint64_t seed, float age, Color tint) {
    // Each roll advances the seed, so the order of the calls is part of a particle's identity: a
    // roll added or moved changes the ones after it. The top 24 bits, divided by 2^24, give a
    // share from 0 to just below 1.
    const auto roll = [&seed](Vec2 range = {0, 1}) {
        seed = Random::Mix(seed + 1);
        return Lerp(range.x, range.y, static_cast<float>(seed >> 40) / (1 << 24));
    };
    const float progress = age / roll(emitter.life);
    // Draw also passes particles that are unborn or whose own life is over, and they end here. The
    // negated test catches 0 / 0 from a life of zero as well.
    if (!(progress >= 0 && progress < 1)) return;

    const float heading = glm::radians(roll(emitter.angle));
    const Vec2 velocity = Vec2(std::cos(heading), std::sin(heading)) * roll(emitter.speed);
    const float slowing = std::exp(-emitter.drag * age);
    // Drag makes speed decay exponentially, and this is the distance covered so far: at speed 100
    // and drag 2 it approaches 50. Without drag the formula would divide by zero, so plain age
    // stands in. The braces matter, as they fix the order of the two rolls.
    Vec2 position = emitter.offset + emitter.area * (Vec2{roll(), roll()} - 0.5f) +
                    velocity * (emitter.drag > 0 ? (1 - slowing) / emitter.drag : age) +
                    emitter.gravity * age * age * 0.5f;
    // Sway holds the width of the swing and the number of swings per unit of time; the rolled
    // phase keeps particles from swinging in step.
    position.x += emitter.sway.x * std::sin(glm::radians(360 * (roll() + emitter.sway.y * age)));

    float rotation = roll(emitter.rotation);
    rotation += roll(emitter.spin) * age;
    if (emitter.align) {
        // The velocity at this age, with drag and gravity but without the sway.
        const Vec2 way = velocity * slowing + emitter.gravity * age;
        rotation += glm::degrees(std::atan2(way.y, way.x));
    }

    Color color = Lerp(emitter.color, emitter.endColor, progress) * tint;
    // Fades are shares of the life: with a fade-out of 0.4, progress 0.8 leaves half the alpha. A
    // share of 0 never passes its test, so it is never divided by.
    if (progress < emitter.fade.x) color.a *= progress / emitter.fade.x;
    if (1 - progress < emitter.fade.y) color.a *= (1 - progress) / emitter.fade.y;

    const float scale = roll(emitter.size) * Lerp(1, emitter.endSize, progress) * brush.UnitsPerPixel();
    const Sprite& sprite = *emitter.sprites[seed % emitter.sprites.size()];
    // Positions and sizes are in picture pixels until scaled by UnitsPerPixel, so one effect works
    // on a canvas and in the world.
    const Affine placed = Affine::From(position * brush.UnitsPerPixel(), rotation, Vec2(scale));
    auto corners = Brush::CornersOf({-sprite.size * sprite.pivot, sprite.size * (1.0f - sprite.pivot)});
    for (Vec2& corner : corners) corner = placed * corner;
    // One level of detail for the whole emitter keeps its particles in one batch.
    brush.Picture(&sprite, emitter.size.y * brush.UnitsPerPixel(), corners, Brush::CornersOf(Brush::WHOLE),
                  color, emitter.additive);
}

}  // namespace

ParticleEffect ParticleEffect::Read(const pugi::xml_node& element) {
    ParticleEffect effect;
    for (const pugi::xml_node& emitter : element.children("emitter"))
        effect.emitters.push_back(ReadEmitter(emitter));
    // DrawParticle picks a sprite by a remainder of their number, so an emitter without sprites
    // must not remain.
    std::erase_if(effect.emitters, [](const Emitter& emitter) { return emitter.sprites.empty(); });
    return effect;
}

Particles::Particles(std::string_view effect) : _effect(AssetLibrary::Get().FindParticles(effect)) {
    if (!_effect) Log::Error("Particle effect not found : '{}'", effect);
}

void Particles::Play() {
    const Vec2 place = node.WorldPosition() * 1000.0f;
    // Effects started in the same frame differ by their place. The factor 7 tells swapped
    // coordinates apart: (1, 2) adds 15 and (2, 1) adds 9.
    _seed = Random::Mix(static_cast<std::uint64_t>(Time::Frame() + std::llround(place.x + 7 * place.y)));
    _startedAt = Time::Now();
    _stoppedAt = HUGE_VAL;
}

void Particles::Stop() {
    // A second Stop does not move the time. Particles already born finish their flight.
    _stoppedAt = std::min(_stoppedAt, Time::Now());
}

bool Particles::IsAlive() const {
    return _effect && IsActive() && std::ranges::any_of(_effect->emitters, [this](const Emitter& emitter) {
               // Started at 10 with delay 1, duration 2 and a longest life of 3, a steady emitter
               // counts as alive until 16. A burst alone has its last birth right after the delay.
               const double lastBirth =
                   _startedAt + emitter.delay + (emitter.rate > 0 ? emitter.duration : 0);
               return Time::Now() < std::min(lastBirth, _stoppedAt) + emitter.life.y;
           });
}

void Particles::Update() {
    if (destroyWhenDone && !IsAlive()) node.Destroy();
}

void Particles::Draw(Brush& brush) {
    if (!_effect) return;
    std::uint64_t seed = _seed;
    for (const Emitter& emitter : _effect->emitters) {
        seed = Random::Mix(seed);
        // Prewarming moves the start back by the longest life, so a steady stream is already in
        // full flow when first seen.
        const double origin = _startedAt + emitter.delay - (emitter.prewarm ? emitter.life.y : 0);
        const double time = Time::Now() - origin;
        // The subtraction is done in double and only the small age becomes a float, which keeps
        // motion smooth after a long run.
        const auto draw = [&](std::int64_t number, double birth) {
            DrawParticle(brush, emitter, Random::Mix(seed + static_cast<std::uint64_t>(number)),
                         static_cast<float>(time - birth), color);
        };

        // Burst particles count down from -1 and so never share a number, and thus a flight, with
        // the stream, which counts up from 0. A stop before the origin cancels the burst.
        for (int i = 1; i <= emitter.burst && origin <= _stoppedAt; ++i) draw(-i, 0);
        if (emitter.rate <= 0) continue;
        const double lastBirth = std::min({time, _stoppedAt - origin, static_cast<double>(emitter.duration)});
        // Counting starts at the oldest particle that may still live, so the cost does not grow
        // with running time. At time 10, with rate 5 and a longest life of 2, numbers 40 to 50 are
        // tried.
        for (auto i = static_cast<std::int64_t>(std::max(time - emitter.life.y, 0.0) * emitter.rate);
             static_cast<double>(i) <= lastBirth * emitter.rate; ++i) {
            draw(i, static_cast<double>(i) / emitter.rate);
        }
    }
}

}  // namespace Vessa::Engine
