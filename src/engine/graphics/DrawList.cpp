/*
 * Turns the scene into vertices and batches for one frame. Build gathers the graphics with their
 * placements, sorts them by depth and lets each draw through a Brush of its own. The brush holds
 * the inherited transform, clip, tint and flash, and its Picture and Glyph calls end in Quad,
 * which appends to the list. Quads land in the order of the calls, so sorting has to come before
 * the first Draw.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Pixels.h"

namespace Vessa::Engine {
namespace {

// At 0.5 output pixels per picture pixel the result is 1: the doubled picture, halved once, is
// back at its plain size and gets drawn at 0.5 of that.
std::uint8_t HalvingsFor(const Sprite& sprite, float outputPixelsPerPixel) {
    if (IsLarge(sprite)) return 0;
    // Pictures are baked at twice their size, and bilinear filtering copes down to about 0.4 of that.
    return outputPixelsPerPixel > 0.76f ? 0 : outputPixelsPerPixel > 0.38f ? 1 : 2;
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

// An output of 1920x1200 gives scale 1.5 and margin (0, 60), so layout y 0 lands on row 1140 and y
// 720 on row 60. Flooring keeps the margins on whole pixels.
Affine DrawList::Letterbox(Vec2 outputSize) {
    const float scale = std::min(outputSize.x / SCREEN_SIZE.x, outputSize.y / SCREEN_SIZE.y);
    const Vec2 margin = glm::floor((outputSize - SCREEN_SIZE * scale) * 0.5f);
    return {{scale, 0}, {0, -scale}, {margin.x, outputSize.y - margin.y}};
}

void DrawList::Build(Vec2 outputSize) {
    vertices.clear();
    batches.clear();
    _items.clear();

    SceneWalker::Walk(SceneWalker::Purpose::drawing,
                      [this](Graphic& graphic, const Placement& placement, Depth depth) {
                          _items.push_back({depth, &graphic, placement});
                      });
    // This sort does not keep the order of equal keys, so graphics that must overlap in a fixed
    // order need different depths.
    std::ranges::sort(_items, {}, &Item::depth);

    const Affine letterbox = Letterbox(outputSize);
    if (const Camera* camera = Camera::Main(); camera && camera->background != BLACK) {
        const Placement screen;
        Brush(*this, Material{}, screen, letterbox)
            .Picture(nullptr, 1, screen.clip, Brush::WHOLE, camera->background);
    }
    for (const Item& item : _items) {
        Brush brush(*this, item.graphic->material, item.placement, letterbox);
        item.graphic->Draw(brush);
    }
}

// The material is held by reference and must outlive the brush. An inside-out clip collapses to
// zero size here, since Around could otherwise turn it into a real area; Quad then drops
// everything. The stronger flash wins, and the material's wins a tie.
Brush::Brush(DrawList& list, const Material& material, const Placement& placement, const Affine& letterbox)
    : _list(list),
      _material(material),
      _toOutput(letterbox * placement.toScreen),
      _clip(letterbox.Around({placement.clip.min, glm::max(placement.clip.min, placement.clip.max)})),
      _tint(placement.tint * material.tint),
      _flash(placement.flash > material.flash.a ? WHITE.WithAlpha(placement.flash) : material.flash),
      _unitsPerPixel(placement.canvas ? 1 : 1 / PIXELS_PER_UNIT) {}

float Brush::Magnification() const {
    return std::max(glm::length(_toOutput.x), glm::length(_toOutput.y));
}

// With the origin at 100.3 and a y scale of -2, height 5 falls on 90.3, is rounded to 90 and comes
// back as 5.15.
float Brush::SnapY(float y) const {
    if (_toOutput.x.y != 0 || _toOutput.y.y == 0) return y;
    return (std::round(_toOutput.origin.y + y * _toOutput.y.y) - _toOutput.origin.y) / _toOutput.y.y;
}

Brush::Corners Brush::CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

void Brush::Picture(const Sprite* sprite, float magnification, const Corners& corners, const Corners& uv,
                    Color color, bool additive) {
    additive |= _material.additive;
    if (!sprite) return Quad({}, corners, uv, color * _tint, additive);

    using Kind = TextureKey::Kind;
    const std::uint8_t halvings = HalvingsFor(*sprite, magnification * Magnification());
    Quad({sprite, _material.greyscale ? Kind::greyscale : Kind::picture, halvings}, corners, uv,
         color * _tint, additive);
    // The flash is a second quad over the first, faded along with the picture: flash 0.5 on a
    // colour of alpha 0.8 and an opaque tint gives 0.4.
    if (_flash.a > 0 && !additive) {
        Quad({sprite, Kind::silhouette, halvings}, corners, uv,
             _flash.WithAlpha(_flash.a * color.a * _tint.a), false);
    }
}

void Brush::Picture(const Sprite* sprite, float magnification, const Rect& area, const Rect& uv,
                    Color color) {
    Picture(sprite, magnification, CornersOf(area), CornersOf(uv), color);
}

void Brush::Glyph(const Rect& area, const Rect& uv, Color color) {
    Quad({.kind = TextureKey::Kind::glyphs}, CornersOf(area), CornersOf(uv), color * _tint, false);
}

void Brush::Quad(TextureKey texture, const Corners& corners, const Corners& uv, Color color, bool additive) {
    if (color.a <= 0) return;
    Corners placed;
    std::ranges::transform(corners, placed.begin(), [this](Vec2 corner) { return _toOutput * corner; });
    const Rect box{glm::min(glm::min(placed[0], placed[1]), glm::min(placed[2], placed[3])),
                   glm::max(glm::max(placed[0], placed[1]), glm::max(placed[2], placed[3]))};
    // The negated test also drops a size that is not a number.
    if (const Vec2 seen = box.Intersection(_clip).Size(); !(seen.x > 0 && seen.y > 0)) return;

    // Comparing with the last batch alone preserves drawing order: textures A, A, B, A under one
    // clip make three batches.
    if (_list.batches.empty() || _list.batches.back().texture != texture ||
        _list.batches.back().clip != _clip) {
        _list.batches.push_back({texture, _clip, static_cast<int>(_list.vertices.size())});
    }
    _list.batches.back().vertexCount += 4;
    // With premultiplied colours, light that covers nothing adds to what is behind it.
    const float alpha = std::min(color.a, 1.0f);
    const std::array bytes{ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                           ToByte(additive ? 0 : alpha)};
    // Picture coordinates run upwards and texture rows downwards, hence the flipped v.
    for (std::size_t i = 0; i < placed.size(); ++i)
        _list.vertices.push_back({placed[i], bytes, {uv[i].x, 1 - uv[i].y}});
}

}  // namespace Vessa::Engine
