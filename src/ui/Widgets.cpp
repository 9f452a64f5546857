/*
 * Builds the widgets of the screens as small trees of nodes under the given parent. Pictures start
 * from AddIcon, which AddPicture turns into one of any size; panels, ribbons, button plates and
 * slider parts come from there. Captions go through AddText and AddLabel, and the translation is
 * left to a LocalizedUIText on the same node. Both kinds of button end in MakeButton, which wires
 * their sounds. No state is kept between calls: callers get references into the tree and adjust
 * the widget through them.
 */
#include "ui/Widgets.h"

#include <array>

#include "localization/LocalizedText.h"

namespace Vessa::UI {
namespace {

using Localization::LocalizedUIText;

struct ButtonSkin {
    std::string_view plate;
    std::string_view disc;
    Color text;
};

// The enum's value is the index, so the rows must keep the order of ButtonStyle: danger is 2 and
// takes the third row. A style without a row makes at() throw std::out_of_range.
const ButtonSkin& SkinOf(ButtonStyle style) {
    static constexpr std::array<ButtonSkin, 4> SKINS{{
        {"ui_button_primary", "ui_button_round_primary", Theme::UMBER},
        {"ui_button_secondary", "ui_button_round", Theme::UMBER},
        {"ui_button_danger", "ui_button_round", Theme::IVORY},
        {"ui_button_dark", "ui_button_round_dark", Theme::IVORY},
    }};
    return SKINS.at(static_cast<std::size_t>(style));
}

// Tied to the order of PanelStyle in the same way: framed is 8, the last picture.
std::string_view PictureOf(PanelStyle style) {
    static constexpr std::array<std::string_view, 9> PICTURES{
        "ui_panel_light", "ui_panel_dark", "ui_panel_inset", "ui_panel_inset_dark", "ui_panel_tooltip",
        "ui_pill",        "ui_slot",       "ui_slot_light",  "ui_popup_frame"};
    return PICTURES.at(static_cast<std::size_t>(style));
}

Button& MakeButton(Node& node, Action onClick) {
    auto& button = node.Add<Button>([] { PlaySound("menu_click"); });
    // An empty action is not added, which leaves a button that only makes its sounds.
    if (onClick) button.onClick.Add(std::move(onClick));
    button.onHover.Add([&button](bool over) {
        // Read when the pointer arrives, not when the button is made, so a button disabled later
        // stays silent.
        if (over && button.interactable) PlaySound("menu_select");
    });
    return button;
}

}  // namespace

Node& AddCanvas(Node& parent, std::string name, int order) {
    Node& canvas = parent.AddChild(std::move(name));
    canvas.Add<Canvas>(order);
    return canvas;
}

Image& AddBackdrop(Node& parent, Color color) {
    Node& node = parent.AddChild("backdrop").Stretched();
    auto& image = node.Add<Image>(color);
    image.raycastTarget = true;
    return image;
}

Node& AddPanel(Node& parent, std::string name, Vec2 size, PanelStyle style) {
    Node& panel = AddPicture(parent, PictureOf(style), size).node;
    // AddPicture has named the node after its picture, so the caller's name must be set
    // afterwards.
    panel.name = std::move(name);
    return panel;
}

Image& AddIcon(Node& parent, std::string_view address, float size, Color tint) {
    auto& image = parent.AddChild(std::string(address)).Sized(size, size).Add<Image>(address);
    image.color = tint;
    return image;
}

Image& AddPicture(Node& parent, std::string_view address, Vec2 size, Color tint) {
    // The 1 is only a placeholder: the real size replaces it below, and stretch lets the picture
    // fill a shape that is not square.
    auto& image = AddIcon(parent, address, 1, tint);
    image.node.size = size;
    image.stretch = true;
    return image;
}

AsyncImage& AddAsyncImage(Node& parent, std::string name, Vec2 size) {
    return parent.AddChild(std::move(name)).Sized(size).Add<AsyncImage>();
}

Node& AddFocusOutline(Node& widget) {
    constexpr float OVERHANG = 6;
    return AddPicture(widget, "ui_focus", Vec2(0)).node.Stretched(-OVERHANG, -OVERHANG).Hidden();
}

Text& AddText(Node& parent, std::string name, const TextStyle& style) {
    auto& text = parent.AddChild(std::move(name)).Sized(style.box).Add<Text>("", style.size, style.color);
    text.bold = style.bold;
    text.alignment = style.alignment;
    if (style.outlined) {
        // A tenth of the letter size, but at least 2: size 40 gets a rim of 4, while size 16 would
        // get 1.6 and is raised to 2.
        text.outlineWidth = std::max(2.0f, style.size / 10);
        text.outlineColor = Theme::UMBER;
    }
    return text;
}

Text& AddLabel(Node& parent, std::string key, const TextStyle& style) {
    Text& label = AddText(parent, "label", style);
    // Without a key no LocalizedUIText is added, so nothing translates over what the caller writes
    // into the text.
    if (!key.empty()) SetLabelKey(label, std::move(key));
    return label;
}

void SetLabelKey(Text& label, std::string key) {
    // A component already on the node is given the new key; adding another would leave two of them
    // setting the same text.
    if (auto* localized = label.node.Get<LocalizedUIText>()) {
        localized->SetKey(std::move(key));
    } else {
        label.node.Add<LocalizedUIText>(std::move(key));
    }
}

Heading AddHeading(Node& parent, std::string key, float width) {
    Image& ribbon = AddPicture(parent, "ui_ribbon", {width, 72});
    // Keeps 65 pixels free at each end of the ribbon: the default width of 480 leaves 350 for the
    // text.
    Text& label = AddLabel(
        ribbon.node, std::move(key),
        {.box = {width - 130, 40}, .size = Theme::FontSize::HEADING, .color = Theme::IVORY, .bold = true});
    label.node.At(0, 5);
    return {ribbon.node, label, ribbon};
}

Button& AddButton(Node& parent, std::string key, Action onClick, const ButtonLook& look) {
    constexpr float SIDE_PADDING = 22;
    const ButtonSkin& skin = SkinOf(look.style);
    Node& node = AddPicture(parent, skin.plate, look.size).node;
    // The key is copied here because the label below takes it by move.
    node.name = key.empty() ? "button" : key;

    // The icon follows the button's height: 56 gives 34.72. The label's box loses that and both
    // paddings, 240 - 78.72 = 161.28, and moves right by half the icon, so it still ends 22 pixels
    // from the right edge. Without an icon it is 196 wide and centred.
    const float iconSize = look.icon.empty() ? 0 : look.size.y * 0.62f;
    if (iconSize > 0) AddIcon(node, look.icon, iconSize).node.Anchored(Anchor::left).At(SIDE_PADDING, 2);
    AddLabel(node, std::move(key),
             {.box = look.size - Vec2(2 * SIDE_PADDING + iconSize, 10),
              .size = std::min(Theme::FontSize::BUTTON, look.size.y * 0.42f),
              .color = skin.text,
              .bold = true})
        .node.At(iconSize / 2, 2);
    return MakeButton(node, std::move(onClick));
}

Button& AddIconButton(Node& parent, std::string_view icon, Action onClick, ButtonStyle style, float size) {
    Node& node = AddIcon(parent, SkinOf(style).disc, size).node;
    node.name = icon;
    AddIcon(node, icon, size * 0.6f).node.name = "icon";
    Button& button = MakeButton(node, std::move(onClick));
    button.hoverScale = 1.1f;
    return button;
}

// Relies on the node name "label" that AddLabel gives, so the two must change together. AddButton
// and AddCheckbox make such a node; AddIconButton and AddSlider do not.
Text& LabelOf(const Control& control) {
    return *control.node.Require("label").Get<Text>();
}

Toggle& AddCheckbox(Node& parent, std::string key, float width, Color textColor) {
    constexpr float BOX = 44;
    Node& node = parent.AddChild(key).Sized(width, BOX);
    Node& box = AddIcon(node, "ui_checkbox_off", BOX).node.Anchored(Anchor::left);
    Node& tick = AddIcon(box, "ui_checkbox_on", BOX).node.Hidden();
    // The label gets what the box and a gap of 8 leave over: a width of 300 gives 248.
    AddLabel(node, std::move(key),
             {.box = {width - BOX - Theme::Space::SMALL, BOX}, .color = textColor, .alignment = Anchor::left})
        .node.Anchored(Anchor::right);
    auto& toggle = node.Add<Toggle>(&tick);
    toggle.hoverScale = 1.02f;
    toggle.onValueChanged.Add([](bool) { PlaySound("menu_click"); });
    return toggle;
}

Slider& AddSlider(Node& parent, std::string name, float width) {
    Node& node = parent.AddChild(std::move(name)).Sized(width, 40);
    AddPicture(node, "ui_slider_track", {width, 16});
    // Being 4 pixels shorter and lower than the track, the bar leaves a border of 2 pixels around
    // it when full.
    Image& bar = AddPicture(node, "ui_bar_fill", {width - 4, 12}, Theme::OCHRE);
    bar.borderScale = 0.6f;
    bar.fill = Image::Fill::fromLeft;
    auto& slider = node.Add<Slider>(&AddIcon(node, "ui_slider_handle", 36).node, &bar);
    slider.hoverScale = 1;
    return slider;
}

ScrollView& AddScrollList(Node& parent, std::string name, Vec2 size, float spacing) {
    auto& list = parent.AddChild(std::move(name)).Sized(size).Add<ScrollView>(Theme::TERRACOTTA);
    list.content.Add<ColumnLayout>(
        LayoutStyle{.spacing = Vec2(spacing), .alignment = Anchor::top, .fitContent = true});
    return list;
}

}  // namespace Vessa::UI
