/*
 * Runs the single frame that the popup contents share. SetData dresses it for one content, Open
 * grows it to that content's size, and the content itself appears when the growth ends. Close
 * hides everything through Discard and then lets the content apply its effects. Whether the popup
 * node is active serves as the open state, and _closings counts the closings so that late
 * callbacks can tell one opening from the next.
 */
#include "ui/popups/PopupRenderer.h"

#include "render/LevelRenderer.h"
#include "ui/controls/InfoPanel.h"
#include "ui/hud/RerollButton.h"

namespace Vessa::UI {
namespace {

using Core::Popup;

/// Low enough to leave room for the ribbon and the icon above the tallest frame.
constexpr float FRAME_Y = -42;
constexpr Vec2 CLOSED_SIZE{480, 160};
constexpr float OPEN_DURATION = 0.18f;
constexpr float CONTENT_FADE_DURATION = 0.1f;

/// Keeps a child's centre on a point of the frame's edge while the frame grows.
Node& Pin(Node& node, Vec2 point, Vec2 offset) {
    node.anchorMin = node.anchorMax = point;
    return node.At(offset);
}

Image& AddFrame(Node& popup) {
    // The popup node starts hidden, so IsOpen is false until the first Open.
    AddBackdrop(popup.Stretched().Hidden());
    Image& frame = AddPicture(popup, "ui_popup_frame", CLOSED_SIZE);
    frame.node.At(0, FRAME_Y).name = "frame";
    return frame;
}

AsyncImage& AddMedallion(Node& frame) {
    Node& disc = Pin(AddIcon(frame, "ui_button_round_dark", 112).node, Anchor::top, {0, 66});
    return AddAsyncImage(disc, "icon", Vec2(80));
}

std::string_view SuffixOf(Popup::Color color) {
    switch (color) {
        case Popup::Color::yellowGrey: return "_yellow";
        case Popup::Color::grey: return "_grey";
        case Popup::Color::red: return "";
        default: return "_blue";
    }
}

}  // namespace

// The members build on each other: the icon, title and close button hang from the frame's node,
// and closeButton is looked up inside closeButtonButton. Their order of declaration in the class
// therefore matters. Contents sit beside the frame at the same height, not inside it.
PopupRenderer::PopupRenderer()
    : backgroundImage(AddFrame(node)),
      icon(AddMedallion(backgroundImage.node)),
      title(AddHeading(backgroundImage.node, "", 440)),
      closeButtonButton(AddIconButton(backgroundImage.node, "ui_close", [this] { Close(); })),
      closeButton(*closeButtonButton.node.Require("icon").Get<Image>()),
      closeNavigationItem(SimpleManualNavigationItem::AddTo(closeButtonButton)),
      _contentRoot(node.AddChild("contents").At(0, FRAME_Y)) {
    Pin(title.node, Anchor::top, {0, -14});
    Pin(closeButtonButton.node, Anchor::topRight, {-19, -19}).name = "close";
}

void PopupRenderer::OpenContent(std::string_view popupDataName) {
    const auto found = std::ranges::find(_contents, popupDataName, &AbstractPopupContent::popupDataName);
    if (found == _contents.end()) {
        Log::Error("No popup is called \"{}\"", popupDataName);
        return;
    }
    (*found)->Open();
}

void PopupRenderer::SetData(const Popup& popup, AbstractPopupContent& shown) {
    // This must come first, because IconPath asks the current content for the picture.
    content = &shown;
    UpdateBackgroundSprites(popup);
    SetLabelKey(title.label, shown.GetTitleKey(popup));

    const std::string address = IconPath(popup.image);
    icon.Load(address, [this, address, name = popup.name] {
        if (!icon.sprite) Log::Warning("Popup icon not found ({}) ; {}", name, address);
    });
    closeButton.sprite = Assets::Get<Sprite>(HasOkAnswer(popup) ? "ui_close" : "ui_tick");
    closeButtonButton.node.SetActive(shown.dismissible);
}

void PopupRenderer::UpdateBackgroundSprites(const Popup& popup) {
    const std::string suffix(SuffixOf(popup.color));
    backgroundImage.sprite = Assets::Get<Sprite>("ui_popup_frame" + suffix);
    title.ribbon.sprite = Assets::Get<Sprite>("ui_ribbon" + suffix);
}

bool PopupRenderer::HasOkAnswer(const Popup& popup) {
    return std::ranges::find(popup.answers, "ok", &Core::Answer::text) != popup.answers.end();
}

void PopupRenderer::Open() {
    PlaySound("window_open");
    Renderer::LevelRenderer::Instance->rerollButton->SetOpen(false);
    Renderer::LevelRenderer::Instance->infoPanel->SetEnabled(false);
    // A growth still running from an earlier opening must not go on resizing the same frame.
    _opening.Kill();
    _opening = Tweens::Resize(backgroundImage.node, content->node.size, OPEN_DURATION)
                   .From(CLOSED_SIZE)
                   .Eased(Ease::outSine)
                   .OnComplete([this] { SetContentActive(); });
    node.SetActive(true);
}

void PopupRenderer::SetContentActive() {
    content->node.SetActive(true);
    Tweens::Fade(content->node, 1, CONTENT_FADE_DURATION).From(0.0f);
}

void PopupRenderer::Close() {
    if (!IsOpen()) return;
    PlaySound("window_close");
    // The frame is hidden before the effects run, so an effect may open another popup in it, and a
    // second Close in the meantime does nothing.
    Discard();
    content->OnPopupClose();
}

void PopupRenderer::Discard() {
    if (!IsOpen()) return;
    // Without this, a popup closed within the 0.18 seconds of growth could still have its contents
    // switched on afterwards.
    _opening.Kill();
    node.SetActive(false);
    content->node.SetActive(false);
    ++_closings;
}

Action PopupRenderer::WhileStillOpen(Action action) {
    return [frame = Handle(this), closings = _closings, action = std::move(action)] {
        // Being open is not enough, since another popup may use the frame by now. An action
        // wrapped at count 4 is dropped once a closing has made it 5, whatever is shown then.
        if (frame && frame->IsOpen() && frame->_closings == closings) action();
    };
}

void PopupRenderer::LinkToCloseControl(const NavigationRow& row) {
    if (row.empty()) return;
    LinkRow(row, &closeNavigationItem);
    // The middle item, or the left one of the two in an even row: index 1 for both 3 and 4 items.
    closeNavigationItem.upItem = row[(row.size() - 1) / 2];
    closeNavigationItem.leftItem = row.front();
    closeNavigationItem.rightItem = row.back();
    closeNavigationItem.downItem = nullptr;
}

}  // namespace Vessa::UI
