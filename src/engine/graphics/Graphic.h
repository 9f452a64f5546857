#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"

namespace Vessa::Engine {

class Brush;

/// Something that is drawn or that the pointer can hit. The world is drawn by `layer`, then `order`,
/// then tree order; canvases come after it, by their own order and then tree order alone.
class Graphic : public Component {
public:
    Graphic();
    ~Graphic() override;

    Color color;
    Material material;
    int layer = 0;
    int order = 0;
    /// The pointer stops here and goes to the nearest handler on this node or above it.
    bool raycastTarget = false;
    /// When set, a hit counts only if this accepts its screen position.
    std::function<bool(Vec2)> raycastFilter;

    virtual void Draw(Brush& brush) = 0;
    /// The box around it in the node's own space.
    virtual Rect LocalBounds() const { return node.LocalRect(); }
    /// Whether a point of the node's own space lies on the graphic.
    virtual bool Contains(Vec2 local) const { return LocalBounds().Contains(local); }
};

/// A picture at its own size, with its pivot on the node.
class SpriteRenderer : public Graphic {
public:
    explicit SpriteRenderer(const Sprite* picture = nullptr) : sprite(picture) {}
    /// An unknown address is a logged error.
    explicit SpriteRenderer(std::string_view address);

    const Sprite* sprite = nullptr;
    /// Shown instead of `sprite` while an animator says so.
    const Sprite* posedSprite = nullptr;
    bool flipX = false;

    /// The box around it, in world units.
    Rect Bounds() const;
    void Draw(Brush& brush) override;
    Rect LocalBounds() const override;

private:
    Rect Quad(float unitsPerPixel) const;
};

/// A picture that fills its node's rectangle. A sliced sprite keeps its borders; any other keeps its
/// proportions unless `stretch` is set. A node without a size takes that of the first picture.
class Image : public Graphic {
public:
    enum class Fill { none, fromLeft, fromRight, fromBottom, fromTop, clockwise };

    explicit Image(const Sprite* picture = nullptr);
    /// An unknown address is a logged error.
    explicit Image(std::string_view address);
    /// A rectangle of flat colour.
    explicit Image(Color flat) : solid(true) { color = flat; }

    const Sprite* sprite = nullptr;
    const Sprite* posedSprite = nullptr;
    /// Draws a flat rectangle while there is no sprite; otherwise nothing is drawn then.
    bool solid = false;
    bool stretch = false;
    /// Scales the borders of a sliced sprite.
    float borderScale = 1;
    Fill fill = Fill::none;
    float fillAmount = 1;

    void Draw(Brush& brush) override;
};

/// An invisible shape for the pointer to hit: the node's rectangle, or a polygon around its pivot.
class HitArea : public Graphic {
public:
    explicit HitArea(std::vector<Vec2> corners = {}) : polygon(std::move(corners)) { raycastTarget = true; }

    std::vector<Vec2> polygon;

    void Draw(Brush&) override {}
    Rect LocalBounds() const override;
    bool Contains(Vec2 local) const override;
};

/// Makes everything under its node a widget, laid out in pixels on the 1280x720 screen and drawn over
/// the world. A canvas inside another only changes the drawing order.
class Canvas : public Component {
public:
    explicit Canvas(int drawingOrder = 0);
    ~Canvas() override;

    int order;
};

/// Cuts everything under its node, drawing and hits alike, to the node's rectangle.
class Clip : public Component {
public:
    Clip();
};

}  // namespace Vessa::Engine
