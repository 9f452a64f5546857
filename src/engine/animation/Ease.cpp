/*
 * Computes easing curves and finds them by name. Both directions rest on one layout: after
 * `linear` and `step`, the enumeration lists families in the order of `FAMILIES`, with the forms
 * of each in the order of `FORMS`. Reordering one of the three without the others silently picks
 * wrong curves.
 */
#include "engine/animation/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace Vessa::Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1: at t = 1/2.75 the first gives 7.5625 / 2.75² = 1, and the
// second 0.25 + 0.75 = 1.
float BounceOut(float t) {
    constexpr float STEEPNESS = 7.5625f;
    const auto arc = [t](float middle, float height) {
        return STEEPNESS * (t - middle) * (t - middle) + height;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// A curve in its "in" form; the "out" and "in-out" forms are reflections of it.
struct Family {
    std::string_view name;
    float (*in)(float);
};

// In the order of the enumeration.
constexpr std::array<Family, 10> FAMILIES{{
    {"Sine", [](float t) { return 1 - std::cos(t * PI / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * PI / 3); }},
    {"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
}};
constexpr std::array<std::string_view, 3> FORMS{"in", "out", "inOut"};
constexpr auto FIRST_CURVE = static_cast<std::size_t>(Ease::inSine);

}  // namespace

float Evaluate(Ease ease, float progress) {
    // The ends are answered exactly, as some curves miss them: Expo gives 2^-10 at 0.
    if (progress >= 1) return 1;
    if (progress <= 0 || ease == Ease::step) return 0;
    if (ease == Ease::linear) return progress;

    // `inOutQuad` is 7, so the index is 5: family 5 / 3 = 1, form 5 % 3 = 2. At progress 0.75 that
    // gives 1 - 0.5² / 2 = 0.875.
    const std::size_t index = static_cast<std::size_t>(ease) - FIRST_CURVE;
    const auto in = FAMILIES[index / FORMS.size()].in;
    switch (index % FORMS.size()) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "linear") return Ease::linear;
    if (name == "step") return Ease::step;
    std::size_t index = FIRST_CURVE;
    for (const Family& family : FAMILIES) {
        for (const std::string_view form : FORMS) {
            // "inOutSine" also starts with "in", but the rest, "OutSine", is no family, so the
            // search goes on to "inOut".
            if (name.starts_with(form) && name.substr(form.size()) == family.name)
                return static_cast<Ease>(index);
            ++index;
        }
    }
    return std::nullopt;
}

}  // namespace Vessa::Engine
