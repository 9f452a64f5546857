#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/input/Input.h"

namespace Vessa::Engine {

struct LayoutStyle {
    Vec2 spacing{0};
    Vec2 padding{0};
    /// Where the block sits in the rectangle, and each child across a row or column.
    Vec2 alignment = Anchor::center;
    /// Sizes the node to its children: a row's width, a column's or grid's height.
    bool fitContent = false;
};

/// Asks the layout above its node for other room than the node's own height.
struct LayoutElement : Component {
    static constexpr float NO_PREFERENCE = -1;

    float preferredHeight = NO_PREFERENCE;
};

/// Places the active children of its node by their sizes, at the end of every frame. A child with a
/// `Text` and a height of 0 (in a row: a width of 0) counts as large as its text.
class Layout : public Component {
public:
    LayoutStyle style;

    /// Places the children now, for code that needs their positions in this frame.
    void Arrange();
    void LateUpdate() override { Arrange(); }

protected:
    explicit Layout(const LayoutStyle& layoutStyle) : style(layoutStyle) {}
    virtual void Place() = 0;
    void PlaceAlong(int axis);
};

/// Left to right.
class RowLayout : public Layout {
public:
    explicit RowLayout(const LayoutStyle& layoutStyle = {}) : Layout(layoutStyle) {}

private:
    void Place() override { PlaceAlong(0); }
};

/// Top to bottom.
class ColumnLayout : public Layout {
public:
    explicit ColumnLayout(const LayoutStyle& layoutStyle = {}) : Layout(layoutStyle) {}

private:
    void Place() override { PlaceAlong(1); }
};

/// Rows of equal cells, each child centred in its cell.
class GridLayout : public Layout {
public:
    /// With 0 columns it takes as many as fit.
    explicit GridLayout(Vec2 cell, int columnCount = 0, const LayoutStyle& layoutStyle = {})
        : Layout(layoutStyle), cellSize(cell), columns(columnCount) {}

    Vec2 cellSize;
    int columns;

private:
    void Place() override;
};

/// A window onto `content`, scrolled up and down by wheel or drag, with a bar while there is more to see.
/// Give `content` a layout with `fitContent`, or set its height.
class ScrollView : public Component {
public:
    explicit ScrollView(Color barColor = WHITE);

    /// As wide as the view, hanging from its top.
    Node& content;

    /// 1 at the top, 0 at the bottom.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Moves the content up by so many pixels.
    void ScrollBy(float pixels);
    /// How far the content can move; 0 when it all fits.
    float Range() const;

    void LateUpdate() override;

private:
    Node& _bar;
};

}  // namespace Vessa::Engine
