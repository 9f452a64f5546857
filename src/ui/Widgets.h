#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Layout.h"
#include "ui/Theme.h"
#include "ui/controls/AsyncImage.h"

/// The builders that screens are made of. Each adds one child, centred in `parent`, and returns it or
/// its main component, to be placed by the caller:
///
///     Node& panel = AddPanel(canvas, "credits", {600, 400});
///     AddHeading(panel, "Credits_title").node.At(0, 200);
///     AddButton(panel, "Answer_ok", [this] { Close(); }).node.Anchored(Anchor::bottom).At(0, 32);
namespace Vessa::UI {

/// A layer as large as the screen; `order` is one of `Theme::Order`.
Node& AddCanvas(Node& parent, std::string name, int order);
/// Fills `parent` with a flat colour that keeps the pointer from everything beneath.
Image& AddBackdrop(Node& parent, Color color = Theme::VEIL);

/// Light panels take umber text, dark ones ivory. An inset is a sunken well on a panel of its shade.
enum class PanelStyle { light, dark, lightInset, darkInset, tooltip, pill, slot, lightSlot, framed };
Node& AddPanel(Node& parent, std::string name, Vec2 size, PanelStyle style = PanelStyle::light);

/// A picture fitted into a square.
Image& AddIcon(Node& parent, std::string_view address, float size, Color tint = WHITE);
/// A picture stretched to `size`.
Image& AddPicture(Node& parent, std::string_view address, Vec2 size, Color tint = WHITE);
/// An empty picture to `Load` by address, which is then fitted into `size`.
AsyncImage& AddAsyncImage(Node& parent, std::string name, Vec2 size);
/// The outline that marks `widget` as having the focus; hidden at first.
Node& AddFocusOutline(Node& widget);

struct TextStyle {
    /// The text wraps and shrinks to fit; 0 sets no limit.
    Vec2 box{0};
    float size = Theme::FontSize::BODY;
    Color color = Theme::UMBER;
    bool bold = false;
    Vec2 alignment = Anchor::center;
    /// An umber rim, for light text that stands on a picture.
    bool outlined = false;
};
/// A text that code fills in.
Text& AddText(Node& parent, std::string name, const TextStyle& style = {});
/// The translation of `key`, which follows the language.
Text& AddLabel(Node& parent, std::string key, const TextStyle& style = {});
/// A label on a ribbon; its `node` is the ribbon, so placing it moves both.
struct Heading {
    Node& node;
    Text& label;
    Image& ribbon;
};
Heading AddHeading(Node& parent, std::string key, float width = 480);
/// Makes a label, or any other text, show the translation of `key` from now on.
void SetLabelKey(Text& label, std::string key);

enum class ButtonStyle { primary, secondary, danger, dark };
struct ButtonLook {
    ButtonStyle style = ButtonStyle::primary;
    Vec2 size = Theme::BUTTON_SIZE;
    /// The address of a picture to the left of the label.
    std::string_view icon = {};
};
/// A button labelled with the translation of `key`, which also names its node. With an empty key the
/// caller fills in `LabelOf(button).text`.
Button& AddButton(Node& parent, std::string key, Action onClick, const ButtonLook& look = {});
/// A round button, named after its picture.
Button& AddIconButton(Node& parent, std::string_view icon, Action onClick,
                      ButtonStyle style = ButtonStyle::dark, float size = Theme::ICON_BUTTON_SIZE);
Text& LabelOf(const Control& control);

/// A box with its label to the right, `width` wide in all.
Toggle& AddCheckbox(Node& parent, std::string key, float width, Color textColor = Theme::UMBER);
Slider& AddSlider(Node& parent, std::string name, float width);
/// A scrolling column: add the rows, each with a height, to its `content`.
ScrollView& AddScrollList(Node& parent, std::string name, Vec2 size, float spacing = Theme::Space::SMALL);

/// Where item `index` of a centred row of `count` stands, in steps from the middle.
constexpr float Centred(std::integral auto index, std::integral auto count) {
    return static_cast<float>(index) - (static_cast<float>(count) - 1) / 2;
}

/// Plays a sound effect; nothing before the game's audio exists.
void PlaySound(std::string_view name);

}  // namespace Vessa::UI
