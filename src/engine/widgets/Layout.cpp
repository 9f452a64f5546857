/*
 * Places child nodes in rows, columns and grids, and scrolls content in a window. `Arrange` first
 * settles nested layouts that fit their content, since their sizes feed into this one, and then
 * calls `Place`. Placing measures the active children with `SizeOf`, resizes the node if it fits
 * its content, and positions the children with `Put`. The scroll view keeps its offset in
 * `content.position.y`, from 0 at the top to `Range()` at the bottom, and derives the bar from it.
 */
#include "engine/widgets/Layout.h"

#include <algorithm>

#include "engine/text/Text.h"

namespace Vessa::Engine {
namespace {

constexpr float BAR_WIDTH = 5;
constexpr float BAR_MIN_HEIGHT = 24;

Vec2 SizeOf(const Node& child) {
    Vec2 size = child.LocalRect().Size();
    if (const Text* text = size.x == 0 || size.y == 0 ? child.Get<Text>() : nullptr) {
        if (size.x == 0) size.x = text->PreferredSize().x;
        if (size.y == 0) size.y = text->PreferredSize().y;
    }
    // Comes last so that a preferred height, 0 included, overrides both the rectangle and the
    // text.
    if (const auto* element = child.Get<LayoutElement>(); element && element->preferredHeight >= 0)
        size.y = element->preferredHeight;
    return size;
}

/// Puts a child of that size with its bottom left corner on a point.
void Put(Node& child, Vec2 corner, Vec2 size) {
    // A text without a size of its own hangs from its node by its alignment.
    Vec2 pivot = child.pivot;
    for (int axis = 0; axis < 2; ++axis) {
        const Text* text = child.LocalRect().Size()[axis] == 0 ? child.Get<Text>() : nullptr;
        if (text) pivot[axis] = text->alignment[axis];
    }
    // A position is that of the pivot: a child 100 wide with its corner at 20 and a pivot of 0.5
    // goes to 70.
    child.SetLocalPosition(corner + size * pivot);
}

Rect Inner(const Node& node, Vec2 padding) {
    const Rect rect = node.LocalRect();
    return {rect.min + padding, rect.max - padding};
}

void Resize(Node& node, int axis, float length) {
    // Adds the difference instead of assigning, since `size` need not equal the rectangle's length
    // when anchors stretch it.
    node.size[axis] += length - node.LocalRect().Size()[axis];
}

}  // namespace

void Layout::Arrange() {
    for (const Node* child : node.Children()) {
        auto* inner = child->ActiveSelf() ? child->Get<Layout>() : nullptr;
        if (inner && inner->style.fitContent) inner->Arrange();
    }
    Place();
}

void Layout::PlaceAlong(int axis) {
    const int across = 1 - axis;
    // Starting one spacing below zero cancels the surplus one: three children of 30 with a spacing
    // of 10 give 110. Without children the sum is negative and is raised to 0.
    float length = -style.spacing[axis];
    for (const Node* child : node.Children()) {
        if (child->ActiveSelf()) length += SizeOf(*child)[axis] + style.spacing[axis];
    }
    length = std::max(length, 0.0f);
    // Has to come before `Inner`, which reads the resized rectangle.
    if (style.fitContent) Resize(node, axis, length + 2 * style.padding[axis]);

    const Rect inner = Inner(node, style.padding);
    const float start = inner.min[axis] + (inner.Size()[axis] - length) * style.alignment[axis];
    float passed = 0;
    for (Node* child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        const Vec2 size = SizeOf(*child);
        Vec2 corner;
        // The y axis points up, so a column counts down from its top: with `start` at 0, those
        // three children get their corners at 80, 40 and 0.
        corner[axis] = axis == 0 ? start + passed : start + length - passed - size.y;
        corner[across] = inner.min[across] + (inner.Size()[across] - size[across]) * style.alignment[across];
        Put(*child, corner, size);
        passed += size[axis] + style.spacing[axis];
    }
}

void GridLayout::Place() {
    const auto count = static_cast<int>(std::ranges::count_if(node.Children(), &Node::ActiveSelf));
    const Vec2 step = cellSize + style.spacing;
    // The last column needs no spacing after it, so one is added to the width: 320 holds three
    // cells of 100 with gaps of 10.
    const int fitting = static_cast<int>((Inner(node, style.padding).Size().x + style.spacing.x) / step.x);
    // Capped by the count so that a short single row is aligned by its real width; at least 1 so
    // that the divisions below hold for an empty grid.
    const int across = std::max(std::min(columns > 0 ? columns : fitting, count), 1);
    // Rounds up: 7 children in 3 columns need 3 rows.
    const int down = (count + across - 1) / across;
    const Vec2 block = glm::max(Vec2(across, down) * step - style.spacing, Vec2(0));
    if (style.fitContent) Resize(node, 1, block.y + 2 * style.padding.y);

    const Rect inner = Inner(node, style.padding);
    const Vec2 topLeft = inner.min + (inner.Size() - block) * style.alignment + Vec2(0, block.y);
    int index = 0;
    for (Node* child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        const glm::ivec2 cell{index % across, index / across};
        // Rows go down while y goes up, hence the -1. With 3 columns, index 4 is column 1 of row
        // 1, counted from 0.
        const Vec2 center = topLeft + (Vec2(cell) * step + cellSize * 0.5f) * Vec2(1, -1);
        const Vec2 size = SizeOf(*child);
        Put(*child, center - size * 0.5f, size);
        ++index;
    }
}

ScrollView::ScrollView(Color barColor) : content(node.AddChild("content")), _bar(node.AddChild("bar")) {
    node.Add<Clip>();
    node.Add<HitArea>();
    content.Anchored(Anchor::top);
    content.anchorMin = Anchor::topLeft;
    content.anchorMax = Anchor::topRight;
    _bar.Anchored(Anchor::topRight).Hidden().Add<Image>(barColor.WithAlpha(barColor.a * 0.6f));
}

float ScrollView::Range() const {
    return std::max(content.LocalRect().Size().y - node.LocalRect().Size().y, 0.0f);
}

float ScrollView::NormalizedPosition() const {
    // With a range of 200, an offset of 50 gives 0.75. Content that fits counts as being at the
    // top, which also avoids dividing by zero.
    return Range() > 0 ? 1 - content.position.y / Range() : 1;
}

void ScrollView::SetNormalizedPosition(float position) {
    ScrollBy((1 - position) * Range() - content.position.y);
}

void ScrollView::ScrollBy(float pixels) {
    content.position.y = std::clamp(content.position.y + pixels, 0.0f, Range());
}

void ScrollView::LateUpdate() {
    // Moves nothing by itself but clamps the offset again, as the content or the view may have
    // changed size.
    ScrollBy(0);
    _bar.SetActive(Range() > 0.5f);
    if (!_bar.ActiveSelf()) return;
    const float window = node.LocalRect().Size().y;
    // The bar takes the visible share of the window: 300 of 600 pixels give a height of 150,
    // leaving 150 to travel. The minimum keeps it visible for long content.
    const float height = std::max(window * window / (window + Range()), BAR_MIN_HEIGHT);
    _bar.Sized(BAR_WIDTH, height).At(0, -(1 - NormalizedPosition()) * (window - height));
}

}  // namespace Vessa::Engine
