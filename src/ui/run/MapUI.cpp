/*
 * Frames the map with two borders that start as full screens and shrink to reveal it, then fades
 * in the floor's name and a hint. Open fills the texts and starts the animation. Closing needs
 * both the end of that animation and a loaded level. CanClose combines the two, and Update shows
 * the continue mark accordingly. The hint counts in the profile steer which hint comes next.
 */
#include "ui/run/MapUI.h"

#include "content/DataManager.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "foundation/AssetBundleSystem.h"
#include "localization/LocalizationManager.h"
#include "render/LevelRenderer.h"
#include "render/map/MapRenderer.h"
#include "ui/Widgets.h"
#include "ui/hud/FloorCaption.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Core::Hint;
using Localization::Translate;

constexpr float TOP_BORDER_HEIGHT = 84;
constexpr float BOTTOM_BORDER_HEIGHT = 140;
constexpr Vec2 BAND_SIZE{480, 15};
constexpr float TWEEN_DURATION = 0.7f;
constexpr float FADE_IN_DURATION = 0.4f;
constexpr int NO_HINT_IMAGE = 0;
constexpr int LOADING_IMAGE = 38;
constexpr Color BORDER_COLOR = Theme::VEIL.WithAlpha(1);

Node& AddBorder(Node& parent, std::string name, Vec2 side) {
    Node& border = parent.AddChild(std::move(name)).Anchored(side).Sized(SCREEN_SIZE);
    border.Add<Image>(BORDER_COLOR);
    // Mirrors the side vertically, so the rule lies on the edge facing the map: the bottom of the
    // top border and the top of the bottom one.
    const Vec2 innerEdge{0.5f, 1 - side.y};
    border.AddChild("rule").Anchored(innerEdge).Sized(SCREEN_SIZE.x, 3).Add<Image>(Theme::OCHRE);
    return border;
}

/// A text between two ornamental bands, which make way for it however long it is.
Text& AddHeadline(Node& parent) {
    // The width of 0 is a starting value, which the fitting layout replaces with that of the text
    // and both bands.
    Node& row = parent.AddChild("headline").Anchored(Anchor::top).Sized(0, TOP_BORDER_HEIGHT);
    row.Add<RowLayout>(LayoutStyle{.spacing = Vec2(Theme::Space::LARGE), .fitContent = true});
    AddPicture(row, "ui_band_meander", BAND_SIZE, Theme::TERRACOTTA);
    Text& text = AddText(row, "floor", {.box = {0, 64}, .size = 32, .color = Theme::IVORY, .bold = true});
    AddPicture(row, "ui_band_meander", BAND_SIZE, Theme::TERRACOTTA);
    return text;
}

Node& AddContinueMark(Node& parent) {
    Node& mark = parent.AddChild("continue").Anchored(Anchor::bottomRight).At(-96, 70);
    Node& arrow = AddIcon(mark, "ui_arrow_right", 52).node.At(-5, 22);
    // Relative and endless: the arrow swings 10 to the right and back for as long as the mark
    // exists.
    Tweens::MoveX(arrow, 10, 0.5f).Relative().Eased(Ease::inOutSine).Yoyo(-1);
    AddLabel(mark, "Map_continue", {.box = {168, 48}, .size = 18, .color = Theme::OCHRE, .bold = true})
        .node.At(0, -26);
    return mark;
}

int GetHintCount(const std::string& hintName) {
    return Core::CountOf(Game::Instance->profile->hintCounts, hintName);
}

std::string GetHintText(const Hint& hint) {
    // Only this hint has a number to fill in, the count of cards in the content.
    if (hint.name != "Hint_all_cards") return Translate(hint.name);
    return Translate(hint.name, static_cast<int>(Core::Content().cardsByName.size()));
}

}  // namespace

MapUI::MapUI()
    : topBorder(AddBorder(node, "topBorder", Anchor::top)),
      bottomBorder(AddBorder(node, "bottomBorder", Anchor::bottom)),
      floorText(AddHeadline(node)),
      hintText(AddText(node, "hint",
                       {.box = {860, 116}, .size = 23, .color = Theme::IVORY, .alignment = Anchor::left})),
      hintIcon(AddAsyncImage(node, "hintIcon", {100, 100})),
      _continueMark(AddContinueMark(node)) {
    node.Add<HitArea>();
    hintIcon.node.Anchored(Anchor::bottom).At(-530, 18);
    hintText.node.Anchored(Anchor::bottom).At(-26, 10);
}

void MapUI::Open(bool loading) {
    SetData(loading);
    node.SetActive(true);
    // An earlier opening left running could set _canClose in the middle of the new animation.
    _opening.Cancel();
    _opening = StartRoutine(StartOpeningAnimation());
}

bool MapUI::CanClose() const {
    return _canClose && Game::Instance->levelController->newLevelLoaded;
}

void MapUI::SetData(bool loading) {
    // This image stays when no hint fits the current floor.
    int image = loading ? LOADING_IMAGE : NO_HINT_IMAGE;
    if (loading) {
        hintText.text = Translate("Menu_loading");
    } else if (const Hint* hint = GetRandomHint()) {
        image = hint->image;
        hintText.text = GetHintText(*hint);
        // Counted here and not in GetRandomHint, so merely asking for a hint does not mark it as
        // shown.
        ++Game::Instance->profile->hintCounts[hint->name];
    }
    const Core::Floor& floor = *Game::Instance->run->CurrentFloor();
    floorText.text = WithRegion(floor, Translate("floor", floor.name));
    hintIcon.Load(AssetBundleSystem::GetHintPath(image));
}

const Hint* MapUI::GetRandomHint() {
    // Finds the lowest count and its holders in one pass. With counts 2, 1, 1 the list holds the
    // first hint, is cleared for the second, and then takes in the third. The draw is among those
    // last two.
    std::vector<const Hint*> leastShown;
    int minCount = 0;
    for (const Hint& hint : Core::Content().hints) {
        // Hint floors count from one and the run's index from zero: a hint for floor 3 appears
        // from index 2 on.
        if (hint.floor - 1 > Game::Instance->run->currentFloorIndex) continue;
        const int count = GetHintCount(hint.name);
        // The empty list makes the first fitting hint set the minimum, whatever the starting value
        // of minCount.
        if (leastShown.empty() || count < minCount) {
            leastShown.clear();
            minCount = count;
        }
        if (count == minCount) leastShown.push_back(&hint);
    }
    if (leastShown.empty()) return nullptr;
    return leastShown[static_cast<std::size_t>(Random::Range(0, static_cast<int>(leastShown.size())))];
}

Routine MapUI::StartOpeningAnimation() {
    _canClose = false;
    // For the floor's name the parent row is taken, so that the bands beside it fade along with
    // the text.
    const std::array captions{&hintIcon.node, &hintText.node, floorText.node.Parent()};
    for (Node* caption : captions) {
        Tweens::KillAll(*caption);
        caption->alpha = 0;
    }
    for (const auto& [border, height] :
         {std::pair{&topBorder, TOP_BORDER_HEIGHT}, std::pair{&bottomBorder, BOTTOM_BORDER_HEIGHT}}) {
        Tweens::KillAll(*border);
        // Both borders begin at full screen size and cover the map, then shrink to heights of 84
        // and 140.
        Tweens::Resize(*border, {SCREEN_SIZE.x, height}, TWEEN_DURATION).From(SCREEN_SIZE);
    }
    co_await Seconds(TWEEN_DURATION);

    for (Node* caption : captions) Tweens::Fade(*caption, 1, FADE_IN_DURATION).Eased(Ease::inOutSine);
    co_await Seconds(FADE_IN_DURATION);
    // Reached 1.1 seconds after the start, 0.7 for the borders and 0.4 for the captions.
    _canClose = true;
}

void MapUI::OnPointerClick(const PointerEvent&) {
    // There may be no map renderer. If there is one, it decides whether the click closes the map.
    if (Renderer::MapRenderer* map = Renderer::LevelRenderer::Instance->mapRenderer)
        map->CloseMapIfPossible();
}

void MapUI::Update() {
    // Asked every frame, because the level can finish loading at any moment during or after the
    // animation.
    _continueMark.SetActive(CanClose());
}

}  // namespace Vessa::UI
