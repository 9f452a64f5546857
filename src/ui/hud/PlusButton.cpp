/*
 * Opens and closes a menu that slides in from above the screen. Toggle is the one place that
 * changes `open`, and it moves the icon, the panel and the abilities list along with it; SetOpen
 * goes through it. AddEntry builds the buttons once and links them for the gamepad, while their
 * places are worked out anew at each opening, since the entries on offer can change.
 */
#include "ui/hud/PlusButton.h"

#include "core/PlayerCardsController.h"
#include "flow/Game.h"
#include "render/LevelRenderer.h"
#include "ui/Widgets.h"
#include "ui/controls/SimpleManualNavigationItem.h"
#include "ui/hud/AbilitiesList.h"

namespace Vessa::UI {
namespace {

constexpr float TWEEN_DURATION = 0.22f;
constexpr float OPEN_ICON_ROTATION = 90;
constexpr Vec2 ENTRY_SIZE{244, 48};
constexpr float ENTRY_GAP = 5;
constexpr float PADDING = 22;
constexpr float MENU_X = -4;
constexpr float OPEN_Y = -66;
/// High enough to lift the longest menu off the screen.
constexpr float CLOSED_Y = 540;
constexpr float CLOSED_LIST_SCALE = 0.85f;

Node& AddBackground(Node& parent) {
    Node& background = AddPanel(parent, "sideMenu", {ENTRY_SIZE.x + 2 * PADDING, 1}, PanelStyle::dark);
    // Lets the panel itself catch the pointer, so the gaps between the entries do not let clicks
    // through. Toggle switches this with `hittable`.
    background.Get<Image>()->raycastTarget = true;
    return background.Anchored(Anchor::topLeft).At(MENU_X, CLOSED_Y);
}

}  // namespace

// The members are set in the order of their declaration: the list needs the background, and
// `_icon` is looked up inside the button.
PlusButton::PlusButton()
    : backgroundTransform(AddBackground(node.Sized(Vec2(Theme::ICON_BUTTON_SIZE)))),
      verticalButtonListTransform(
          backgroundTransform.AddChild("entries").Anchored(Anchor::top).At(0, -PADDING)),
      button(AddIconButton(
          node, "ui_menu", [this] { Toggle(); }, ButtonStyle::secondary)),
      _icon(button.node.Require("icon")) {
    verticalButtonListTransform.Scaled(CLOSED_LIST_SCALE);
}

Button& PlusButton::AddEntry(std::string key, std::string_view icon, Action action,
                             std::function<bool()> isOffered) {
    Button& entry = AddButton(verticalButtonListTransform, std::move(key), [this] { SetOpen(false); },
                              {.style = ButtonStyle::secondary, .size = ENTRY_SIZE, .icon = icon});
    // Added after the handler that closes the menu, so the action finds the menu already closing.
    entry.onClick.Add(std::move(action));
    entry.hoverScale = 1.03f;
    LabelOf(entry).node.position.x += Theme::Space::SMALL;
    LabelOf(entry).alignment = Anchor::left;
    _entries.push_back({&entry.node.Anchored(Anchor::top), std::move(isOffered)});

    auto& item = SimpleManualNavigationItem::AddTo(entry);
    // Links the new entry with the one before it in both directions. The first keeps no upper
    // neighbour and the last no lower one.
    if (!verticalMenuButtons.empty()) {
        item.upItem = verticalMenuButtons.back();
        verticalMenuButtons.back()->downItem = &item;
    }
    verticalMenuButtons.push_back(&item);
    return entry;
}

void PlusButton::ShowOfferedEntries() {
    float depth = 0;
    for (const Entry& entry : _entries) {
        // An entry without a condition is on offer at each opening.
        entry.node->SetActive(!entry.isOffered || entry.isOffered());
        if (!entry.node->ActiveSelf()) continue;
        entry.node->position.y = -depth;
        depth += ENTRY_SIZE.y + ENTRY_GAP;
    }
    // Entries left out take no room. Three shown ones lie at 0, -53 and -106 and leave a depth of
    // 159; less the last gap and with both paddings the panel is 198 high.
    backgroundTransform.size.y = depth - ENTRY_GAP + 2 * PADDING;
}

void PlusButton::Toggle() {
    open = !open;
    // Done before the slide, so the panel has its new height on the way in. On closing, the
    // entries stay as they are while they slide out.
    if (open) ShowOfferedEntries();
    backgroundTransform.hittable = open;
    // Stops a slide under way, so that two quick clicks do not leave tweens pulling in opposite
    // directions.
    for (const Tween& tween : _tweens) tween.Kill();
    _tweens = {Tweens::Rotate(_icon, open ? OPEN_ICON_ROTATION : 0, TWEEN_DURATION),
               Tweens::MoveY(backgroundTransform, open ? OPEN_Y : CLOSED_Y, TWEEN_DURATION),
               Tweens::Scale(verticalButtonListTransform, open ? 1 : CLOSED_LIST_SCALE, TWEEN_DURATION)};
    _icon.Get<Image>()->sprite = Assets::Get<Sprite>(open ? "ui_close" : "ui_menu");

    Renderer::LevelRenderer::Instance->abilitiesList->SetOpen(open);
    if (open) Core::Game::Instance->playerCardsController->OnCardSelected(nullptr);
}

void PlusButton::SetOpen(bool opened) {
    // Asking for the state it already has does nothing; a bare Toggle would flip it.
    if (opened != open) Toggle();
}

}  // namespace Vessa::UI
