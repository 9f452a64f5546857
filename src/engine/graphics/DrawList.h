#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/SceneWalker.h"

namespace Vessa::Engine {

/// Which pixels a batch is drawn with.
struct TextureKey {
    enum class Kind : std::uint8_t { flat, glyphs, picture, greyscale, silhouette };

    const Sprite* sprite = nullptr;
    Kind kind = Kind::flat;
    /// How often the picture is halved, so that it does not shimmer when drawn small.
    std::uint8_t halvings = 0;

    auto operator<=>(const TextureKey&) const = default;
};

/// One frame as quads in output pixels, y down, with premultiplied colours. It keeps its memory.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };
    struct Batch {
        TextureKey texture;
        Rect clip;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    std::vector<Vertex> vertices;  ///< Four to a quad, around its rim.
    std::vector<Batch> batches;

    /// Collects all scenes, letterboxed into an output of that size.
    void Build(Vec2 outputSize);
    /// From layout pixels to the pixels of an output of that size.
    static Affine Letterbox(Vec2 outputSize);

private:
    struct Item {
        Depth depth;
        Graphic* graphic;
        Placement placement;
    };
    std::vector<Item> _items;
};

/// What a graphic draws with. It takes the node's own coordinates and applies all that the node inherits.
class Brush {
public:
    using Corners = std::array<Vec2, 4>;
    /// The whole picture, with y up like everything else.
    static inline const Rect WHOLE{Vec2(0), Vec2(1)};

    Brush(DrawList& list, const Material& material, const Placement& placement, const Affine& letterbox);

    /// The node's length of one pixel of a picture: 1 on a canvas, a hundredth in the world.
    float UnitsPerPixel() const { return _unitsPerPixel; }
    /// Output pixels for one unit of the node.
    float Magnification() const;
    /// Nudges a height onto a row of output pixels, unless the node is turned.
    float SnapY(float y) const;

    /// `magnification` is the node's length of one pixel of the sprite; none draws flat colour.
    void Picture(const Sprite* sprite, float magnification, const Corners& corners, const Corners& uv,
                 Color color, bool additive = false);
    void Picture(const Sprite* sprite, float magnification, const Rect& area, const Rect& uv, Color color);
    void Glyph(const Rect& area, const Rect& uv, Color color);

    static Corners CornersOf(const Rect& rect);

private:
    void Quad(TextureKey texture, const Corners& corners, const Corners& uv, Color color, bool additive);

    DrawList& _list;
    const Material& _material;
    Affine _toOutput;
    Rect _clip;
    Color _tint;
    Color _flash;
    float _unitsPerPixel;
};

}  // namespace Vessa::Engine
