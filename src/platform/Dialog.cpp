#include "platform/Dialog.h"

namespace Vessa {
namespace {

constexpr Vec2 ANSWER_SIZE{256, 56};
constexpr Vec2 ANSWER_OFFSET{138, 50};

}  // namespace

Node& AddDialog(Node& canvas, std::string titleKey, Vec2 size) {
    UI::AddBackdrop(canvas);
    Node& window = UI::AddPanel(canvas, "window", size, UI::PanelStyle::framed);
    UI::AddHeading(window, std::move(titleKey)).node.At(0, size.y / 2 - 14);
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
