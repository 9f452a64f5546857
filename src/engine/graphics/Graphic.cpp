/*
 * Gives nodes their visible and clickable parts and supplies the camera's view of the world.
 * Graphics, canvases and clips announce themselves to their node on construction, while cameras
 * join a shared list as they are enabled. Each Draw works out a rectangle in the node's own space
 * and hands it to the Brush, which applies the rest. Image has the longest path: it fits the
 * picture, derives a window from the fill, then draws a wedge, nine slices or a single patch.
 */
#include "engine/graphics/Graphic.h"

#include <cmath>
#include <numbers>

#include "engine/assets/Assets.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/SceneGraph.h"

namespace Vessa::Engine {
namespace {

/// The share of the unit square that a straight fill leaves.
Rect FilledShare(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::fromLeft: return {{0, 0}, {amount, 1}};
        case Image::Fill::fromRight: return {{1 - amount, 0}, {1, 1}};
        case Image::Fill::fromBottom: return {{0, 0}, {1, amount}};
        case Image::Fill::fromTop: return {{0, 1 - amount}, {1, 1}};
        // A clockwise fill also gets the whole square, because DrawWedge applies the amount
        // itself.
        default: return Brush::WHOLE;
    }
}

/// Draws the part of one patch of a picture that lies inside `window`.
void DrawPatch(Brush& brush, const Sprite* sprite, float scale, const Rect& area, const Rect& uv,
               const Rect& window, Color color) {
    const Rect seen = area.Intersection(window);
    // Leaving here also keeps uvAt from dividing by zero, as a missing border makes a patch with
    // no width or height.
    if (seen.Size().x <= 0 || seen.Size().y <= 0) return;
    // The picture is cropped, not squeezed: when the window shows the left quarter of an area, u
    // stops a quarter of the way through the patch's range.
    const auto uvAt = [&](Vec2 point) { return uv.At((point - area.min) / area.Size()); };
    brush.Picture(sprite, scale, seen, {uvAt(seen.min), uvAt(seen.max)}, color);
}

void DrawSliced(Brush& brush, const Sprite& sprite, float scale, const Rect& area, const Rect& window,
                Color color) {
    const Vec2 low{sprite.left, sprite.bottom};
    const Vec2 high{sprite.right, sprite.top};
    // Borders that do not fit shrink together, so that corners stay round.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2(1e-3f));
    // Borders of 20 on both sides in an area 30 wide give room 0.75, so each shrinks to 15 and the
    // middle column vanishes. The same scale goes to all nine patches, even stretched ones, so
    // they share one level of detail.
    scale = std::min({scale, room.x, room.y});
    const std::array cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            DrawPatch(brush, &sprite, scale, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                      {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, window, color);
        }
    }
}

/// A wedge from twelve o'clock, as one triangle for each eighth of the rectangle.
void DrawWedge(Brush& brush, const Sprite* sprite, float scale, const Rect& area, float amount, Color color) {
    const auto rim = [](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the longer component pushes the point out to the edge of the square: an
        // eighth of a turn gives (1, 1), the top right corner.
        return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // The square's corners lie on multiples of an eighth, so no triangle cuts one off. An amount
    // of 0.3 makes three triangles, the last from 0.25 to 0.3.
    for (int eighth = 0; static_cast<float>(eighth) / 8 < amount; ++eighth) {
        const float from = static_cast<float>(eighth) / 8;
        // The centre is given twice, which folds the four corners into a triangle.
        const Brush::Corners uv{Anchor::center, rim(from), rim(std::min(from + 0.125f, amount)),
                                Anchor::center};
        brush.Picture(sprite, scale, {area.At(uv[0]), area.At(uv[1]), area.At(uv[2]), area.At(uv[3])}, uv,
                      color);
    }
}

}  // namespace

// The node holds a plain pointer, which the destructor takes out again, so the node has to outlive
// the graphic.
Graphic::Graphic() {
    node._graphics.push_back(this);
}

Graphic::~Graphic() {
    std::erase(node._graphics, this);
}

SpriteRenderer::SpriteRenderer(std::string_view address) : sprite(Assets::Get<Sprite>(address)) {}

// Flipping mirrors the pivot too, from 0.2 to 0.8 for instance, so the same spot of the picture
// stays on the node. Without a sprite the box is a default Rect.
Rect SpriteRenderer::Quad(float unitsPerPixel) const {
    const Sprite* shown = posedSprite ? posedSprite : sprite;
    if (!shown) return {};
    const Vec2 size = shown->size * unitsPerPixel;
    const Vec2 pivot{flipX ? 1 - shown->pivot.x : shown->pivot.x, shown->pivot.y};
    return {-size * pivot, size * (1.0f - pivot)};
}

Rect SpriteRenderer::Bounds() const {
    return node.LocalToWorld().Around(LocalBounds());
}

Rect SpriteRenderer::LocalBounds() const {
    // This has to match the brush's units per pixel, or hits would miss what is drawn.
    return Quad(node.GetInParent<Canvas>() ? 1 : 1 / PIXELS_PER_UNIT);
}

void SpriteRenderer::Draw(Brush& brush) {
    if (const Sprite* shown = posedSprite ? posedSprite : sprite) {
        brush.Picture(shown, brush.UnitsPerPixel(), Quad(brush.UnitsPerPixel()),
                      flipX ? Rect{{1, 0}, {0, 1}} : Brush::WHOLE, color);
    }
}

Image::Image(const Sprite* picture) : sprite(picture) {
    if (sprite && node.size == Vec2(0) && node.anchorMin == node.anchorMax) node.size = sprite->size;
}

Image::Image(std::string_view address) : Image(Assets::Get<Sprite>(address)) {}

void Image::Draw(Brush& brush) {
    const Sprite* shown = posedSprite ? posedSprite : sprite;
    if (!shown && !solid) return;
    // This catches a picture that was set after construction. The size is stored in the node, so
    // later pictures are fitted into it.
    if (shown && node.size == Vec2(0) && node.anchorMin == node.anchorMax)
        node.size = shown->size * brush.UnitsPerPixel();

    Rect area = node.LocalRect();
    float scale = 1;
    if (shown && !shown->IsSliced()) {
        const Vec2 fit = area.Size() / shown->size;
        // A 100x50 picture in a 200x200 area fits by 2 and 4; it is drawn at 2, as 200x100 in the
        // middle. With `stretch` the area stays whole and the larger factor merely picks the level
        // of detail.
        scale = stretch ? std::max(fit.x, fit.y) : std::min(fit.x, fit.y);
        if (!stretch)
            area = {area.Center() - shown->size * scale * 0.5f, area.Center() + shown->size * scale * 0.5f};
    }

    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    const Rect share = FilledShare(fill, amount);
    // The window is taken from the fitted area, so a fill runs across the picture and not across
    // the empty space beside it.
    const Rect window{area.At(share.min), area.At(share.max)};
    if (fill == Fill::clockwise) {
        DrawWedge(brush, shown, scale, area, amount, color);
    } else if (shown && shown->IsSliced()) {
        DrawSliced(brush, *shown, borderScale * brush.UnitsPerPixel(), area, window, color);
    } else {
        DrawPatch(brush, shown, scale, area, Brush::WHOLE, window, color);
    }
}

Rect HitArea::LocalBounds() const {
    if (polygon.empty()) return node.LocalRect();
    Rect box{polygon.front(), polygon.front()};
    for (const Vec2 corner : polygon) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    return box;
}

bool HitArea::Contains(Vec2 local) const {
    if (polygon.empty()) return Graphic::Contains(local);
    // Inside when a ray to the right crosses the rim an odd number of times.
    bool inside = false;
    // Starting from the last corner closes the polygon.
    Vec2 a = polygon.back();
    for (const Vec2 b : polygon) {
        // An edge counts when its ends lie on different sides of the height, which rules out level
        // edges and so a division by zero. A corner on the ray is counted as above or below for
        // both its edges alike.
        if ((a.y > local.y) != (b.y > local.y) && local.x < Lerp(a.x, b.x, (local.y - a.y) / (b.y - a.y)))
            inside = !inside;
        a = b;
    }
    return inside;
}

Canvas::Canvas(int drawingOrder) : order(drawingOrder) {
    node._canvas = this;
    node._isScreen = node.GetInParent<Canvas>() == nullptr;
    if (node._isScreen) {
        node.Anchored(Anchor::center).Sized(SCREEN_SIZE);
    } else if (node.size == Vec2(0)) {
        node.Stretched();
    }
}

Canvas::~Canvas() {
    node._canvas = nullptr;
}

Clip::Clip() {
    node._clips = true;
}

// The camera enabled last is in charge; disabling it hands over to the one enabled before it.
Camera* Camera::Main() {
    const auto& cameras = SceneGraph::Get().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

Affine Camera::WorldToScreenMapping() {
    const Camera* camera = Main();
    // The camera's size is half the visible height in world units: 3.6 gives 360 / 3.6 = 100
    // pixels per unit. The origin is then shifted so that the camera's position lands in the
    // middle of the screen.
    const float scale = camera ? SCREEN_SIZE.y / 2 / camera->size : PIXELS_PER_UNIT;
    const Vec2 center = camera ? camera->node.WorldPosition() : Vec2(0);
    return Affine::From(SCREEN_SIZE * 0.5f - center * scale, 0, Vec2(scale));
}

void Camera::OnEnable() {
    SceneGraph::Get().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(SceneGraph::Get().cameras, this);
}

}  // namespace Vessa::Engine
