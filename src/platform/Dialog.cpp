/*
 * Assembles the question windows in layers. AddDialog lays the backdrop, the framed panel and its
 * heading, AddOffer puts a picture on top of that, and the two answer functions hang their buttons
 * on the window's bottom edge.
 */
#include "platform/Dialog.h"

namespace Vessa {
namespace {

constexpr Vec2 ANSWER_SIZE{256, 56};
// The buttons sit at -138 and 138, so 276 apart; at a width of 256 that leaves a gap of 20.
constexpr Vec2 ANSWER_OFFSET{138, 50};

struct PopIn : Component {
    // Runs on enabling, so a window that is hidden and shown again pops in again.
    void OnEnable() override { Tweens::Scale(node, 1, 0.25f).From(0.85f).Eased(Ease::outBack).RealTime(); }
};

}  // namespace

Node& AddDialog(Node& canvas, std::string titleKey, Vec2 size) {
    UI::AddBackdrop(canvas);
    Node& window = UI::AddPanel(canvas, "window", size, UI::PanelStyle::framed);
    // A window 370 high puts its heading at 185 - 14 = 171.
    UI::AddHeading(window, std::move(titleKey)).node.At(0, size.y / 2 - 14);
    window.Add<PopIn>();
    return window;
}

Node& AddOffer(Node& canvas, std::string titleKey, std::string_view picture) {
    Node& window = AddDialog(canvas, std::move(titleKey), {680, 370});
    UI::AddIcon(window, picture, 140).node.At(-215, 26);
    return window;
}

Button& AddRefusal(Node& window, std::string key, Action onClick) {
    Button& button =
        UI::AddButton(window, std::move(key), std::move(onClick), {UI::ButtonStyle::secondary, ANSWER_SIZE});
    button.node.Anchored(Anchor::bottom).At(-ANSWER_OFFSET.x, ANSWER_OFFSET.y);
    return button;
}

Button& AddAcceptance(Node& window, std::string key, Action onClick, std::string_view icon) {
    Button& button =
        UI::AddButton(window, std::move(key), std::move(onClick), {.size = ANSWER_SIZE, .icon = icon});
    button.node.Anchored(Anchor::bottom).At(ANSWER_OFFSET);
    return button;
}

}  // namespace Vessa
