/*
 * Carries a popup from its request to the shared frame. Prepare fills the content at once if the
 * frame is free, or else keeps the fill; Open takes the record and any kept fill into a coroutine
 * that waits for the frame, fills, hands over the data and opens. A subclass with changing content
 * calls Prepare before Open, since a fill kept later misses that showing. The Add methods place
 * the usual widgets, and those for buttons also list them for input.
 */
#include "ui/popups/AbstractPopupContent.h"

#include "content/DataManager.h"
#include "flow/Game.h"
#include "render/LevelRenderer.h"
#include "ui/controls/InputScreenData.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::UI {
namespace {

constexpr float BUTTON_BOTTOM = 42;

}  // namespace

AbstractPopupContent::AbstractPopupContent(std::string recordName, Vec2 size)
    : popupDataName(std::move(recordName)), inputScreenData(node.Add<InputScreenData>()) {
    node.Sized(size).name = popupDataName;
}

PopupRenderer& AbstractPopupContent::Frame() {
    return *Renderer::LevelRenderer::Instance->popupRenderer;
}

const Core::Popup* AbstractPopupContent::GetPopup(const std::string& recordName) const {
    return Core::Content().FindPopupByName(recordName.empty() ? popupDataName : recordName);
}

std::string AbstractPopupContent::GetImagePath(int image) const {
    return fmt::format("popup_{}", image);
}

std::string AbstractPopupContent::GetTitleKey(const Core::Popup& popup) const {
    return "Window_Title_" + popup.name;
}

void AbstractPopupContent::Prepare(Action fill) {
    if (Frame().IsOpen()) {
        // Holds one fill: a second Prepare before Open replaces the first.
        _pendingFill = std::move(fill);
    } else {
        fill();
    }
}

void AbstractPopupContent::Open(const std::string& recordName) {
    // Play may be waiting for this popup, so one without a record still opens, in the plain frame.
    Core::Popup popup;
    popup.name = recordName.empty() ? popupDataName : recordName;
    if (const Core::Popup* record = GetPopup(recordName)) {
        popup = *record;
    } else {
        Log::Error("Popup with name \"{}\" not found in the database", popup.name);
    }
    // The exchange leaves the member empty, so the fill runs for this showing and not again for
    // the next.
    Core::Game::Instance->StartOnFloor(ShowWhenFree(std::move(popup), std::exchange(_pendingFill, {})));
}

Routine AbstractPopupContent::ShowWhenFree(Core::Popup popup, Action fill) {
    PopupRenderer& frame = Frame();
    while (frame.IsOpen()) co_await NextFrame();
    // The fill comes before SetData, so that the frame is given content that is already up to
    // date.
    if (fill) fill();
    frame.SetData(popup, *this);
    frame.Open();
}

Text& AbstractPopupContent::AddMessage(std::string key) {
    Text& message = AddLabel(node, std::move(key), {.box = node.size - Vec2(120, 170), .size = 22});
    message.node.At(0, 24);
    return message;
}

Button& AbstractPopupContent::AddConfirmButton(std::string key) {
    Button& confirm = AddButton(node, std::move(key), [] { Frame().Close(); });
    confirm.node.Anchored(Anchor::bottom).At(0, BUTTON_BOTTOM);
    inputScreenData.firstSelectedButton = confirm;
    inputScreenData.buttons.emplace_back(confirm);
    return confirm;
}

AbstractPopupContent::Buttons AbstractPopupContent::AddChoiceButtons(Choice decline, Choice accept) {
    const auto add = [this](Choice choice, float side) -> Button& {
        Button& button =
            AddButton(node, std::move(choice.key), std::move(choice.action), {.style = choice.style});
        // Each centre lies half a button and half the gap from the middle: a width of 200 and a
        // gap of 20 give -110 and 110.
        button.node.Anchored(Anchor::bottom)
            .At(side * (Theme::BUTTON_SIZE.x + Theme::Space::MEDIUM) / 2, BUTTON_BOTTOM);
        inputScreenData.buttons.emplace_back(button);
        return button;
    };
    // Braces evaluate in order, so decline enters the input list before accept.
    const Buttons buttons{add(std::move(decline), -1), add(std::move(accept), 1)};
    inputScreenData.firstSelectedButton = buttons.decline;
    return buttons;
}

}  // namespace Vessa::UI
