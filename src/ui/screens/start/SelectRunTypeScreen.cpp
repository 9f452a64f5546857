/*
 * Lets the player choose the run type stored in the profile, and shows how far watched videos have
 * come towards unlocking two of them. The locks live in the preferences; RefreshLocks copies them
 * to the cards and updates the bar, the count and the video button. Clicks and hovering go from a
 * card to the screen, which holds the one selected item. Confirming saves the type and hides the
 * screen.
 */
#include "ui/screens/start/SelectRunTypeScreen.h"

#include "flow/Game.h"
#include "foundation/PreferenceKeys.h"
#include "platform/VideoAdManager.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Core::RunType;

constexpr float CARD_HEIGHT = 372;
constexpr float CARD_PITCH = 292;
// 15 videos give 0.4995, about the middle of the bar, and 30 give 0.999.
constexpr float FILL_PER_VIDEO = 0.0333f;
constexpr Vec2 BAR_SIZE{560, 30};

// The description and the text for the locked state are both made here and so share one place;
// RunTypeItem::SetLocked shows one of them at a time.
Node& AddCardText(Node& card, std::string key, Color color) {
    return AddLabel(
               card, std::move(key),
               {.box = {EmblemCard::WIDTH - 44, 106}, .size = 17, .color = color, .alignment = Anchor::top})
        .node.Anchored(Anchor::top)
        .At(0, -EmblemCard::TEXT_TOP - 2);
}

/// The two run types that videos unlock stand on the bar, where they are earned.
Image& AddProgressBar(Node& panel) {
    AddLabel(panel, "RunType_videos",
             {.box = {200, 64}, .size = 18, .color = Theme::IVORY, .alignment = Anchor::left})
        .node.At(-430, 0);
    Node& trough = AddPicture(panel, "ui_bar_frame", BAR_SIZE).node.At(10, 0);
    // Being 12 smaller each way, the fill leaves 6 units of the frame visible on every side.
    Image& bar = AddPicture(trough, "ui_bar_fill", BAR_SIZE - Vec2(12), Theme::OCHRE);
    bar.fill = Image::Fill::fromLeft;
    // The first pair is spelled out because the element type of the list is deduced from it. Here
    // x counts from the middle of the trough: Descent stands at 0 and Chronos at 560 / 2 - 16 =
    // 264, near the right end.
    for (const auto& [type, x] :
         {std::pair(RunType::Descent, 0.0f), {RunType::Chronos, BAR_SIZE.x / 2 - 16}}) {
        AddIcon(AddIcon(trough, "ui_button_round_dark", 62).node.At(x, 0), EmblemOf(type).picture, 48);
    }
    return bar;
}

}  // namespace

// runType is set before _description, whose text key is made from it. Only Descent and Chronos get
// a text for the locked state, as IsLocked is false for the other types.
RunTypeItem::RunTypeItem(SelectRunTypeScreen& screen, RunType type)
    : ChoiceItem(EmblemOf(type), CARD_HEIGHT),
      runType(type),
      inAppRoot(node.AddChild("locked").Stretched().Hidden()),
      _screen(screen),
      _description(AddCardText(node, InfoTextKey(), Theme::UMBER)) {
    if (type == RunType::Descent || type == RunType::Chronos) {
        AddCardText(inAppRoot, fmt::format("{}_locked", EmblemOf(type).nameKey), Theme::MADDER);
    }
}

std::string RunTypeItem::InfoTextKey() const {
    return fmt::format("{}_info", EmblemOf(runType).nameKey);
}

void RunTypeItem::SetLocked(bool locked) {
    ChoiceItem::SetLocked(locked);
    inAppRoot.SetActive(locked);
    _description.SetActive(!locked);
}

void RunTypeItem::OnPointerClick(const PointerEvent&) {
    // Navigation focus comes through here too, so it cannot select a locked card either.
    if (IsLocked()) return;
    PlaySound("menu_click");
    _screen.OnRunTypeItemSelected(this, true);
}

void RunTypeItem::OnPointerEnter(const PointerEvent&) {
    if (!IsLocked()) _screen.OnRunTypeItemHovered(*this, true);
}

void RunTypeItem::OnPointerExit(const PointerEvent&) {
    if (!IsLocked()) _screen.OnRunTypeItemHovered(*this, false);
}

SelectRunTypeScreen::SelectRunTypeScreen()
    : MenuScreen("RunType_title"),
      videoPanel(
          AddPanel(node, "videos", {3 * CARD_PITCH + EmblemCard::WIDTH, 96}, PanelStyle::dark).At(0, -196)),
      currentProgressBar(AddProgressBar(videoPanel)),
      currentCount(
          AddText(videoPanel, "count", {.box = {50, 44}, .size = 30, .color = Theme::OCHRE, .bold = true})),
      unlockButton(AddButton(videoPanel, "RunType_watch", [this] { UnlockRunType(); },
                             {.style = ButtonStyle::secondary, .size = {220, 52}, .icon = "ui_video"})),
      confirmButton(AddMainButton("Answer_choose", [this] { OnConfirmButtonPressed(); })) {
    currentCount.node.At(-302, 0);
    unlockButton.node.At(430, 0);
    Vec2 place{-1.5f * CARD_PITCH, 64};
    for (const RunType type : {RunType::Tolvar, RunType::Descent, RunType::Hades, RunType::Chronos}) {
        allItems.push_back(
            &node.AddChild(std::string(EmblemOf(type).nameKey)).At(place).Add<RunTypeItem>(*this, type));
        place.x += CARD_PITCH;
    }
    LinkRow({allItems.begin(), allItems.end()}, nullptr);
}

void SelectRunTypeScreen::OnEnable() {
    // The locks come first, because SetSelected shows the mark only on a card that is not locked.
    RefreshLocks();
    OnRunTypeItemSelected(FindRunTypeItem(Game::Instance->profile->runType), false);
}

// A stored value of 0 means locked. Types other than Descent and Chronos are open from the start.
bool SelectRunTypeScreen::IsLocked(RunType runType) {
    if (runType == RunType::Descent) return Preferences::GetInt(KEY_FERRYMAN) == 0;
    return runType == RunType::Chronos && Preferences::GetInt(KEY_CHRONOS) == 0;
}

// The cards keep a copy of their lock, so this has to run again after the preferences change. The
// count stops at VIDEOS_FOR_CHRONOS and the fill at 1: 40 videos would give 1.332, which is
// clamped.
void SelectRunTypeScreen::RefreshLocks() {
    const int videos = Preferences::GetInt(KEY_VIDEO_COUNT);
    unlockButton.node.SetActive(videos < VIDEOS_FOR_CHRONOS);
    currentCount.text = std::to_string(std::min(videos, VIDEOS_FOR_CHRONOS));
    currentProgressBar.fillAmount = std::clamp(static_cast<float>(videos) * FILL_PER_VIDEO, 0.0f, 1.0f);
    for (RunTypeItem* item : allItems) item->SetLocked(IsLocked(item->runType));
}

RunTypeItem* SelectRunTypeScreen::FindRunTypeItem(RunType runType) const {
    const auto found = std::ranges::find(allItems, runType, &RunTypeItem::runType);
    return found == allItems.end() ? nullptr : *found;
}

// Null, which FindRunTypeItem returns for a type without a card, leaves nothing selected and hides
// the confirm button.
void SelectRunTypeScreen::OnRunTypeItemSelected(RunTypeItem* item, bool tween) {
    if (selectedItem) selectedItem->SetSelected(false, tween);
    selectedItem = item;
    if (item) item->SetSelected(true, tween);
    confirmButton.node.SetActive(item && !IsLocked(item->runType));
}

// Needs a selected item, which the confirm button ensures by showing only when there is one. The
// type is written before Hide, because hiding this screen makes NewGameScreen read the profile
// again.
void SelectRunTypeScreen::Close() {
    if (!selectedItem->IsLocked()) {
        Game::Instance->profile->runType = selectedItem->runType;
        Game::Instance->SaveCurrentProfile();
    }
    Hide();
}

void SelectRunTypeScreen::UnlockRunType() {
    // The screen may be gone when the video ends, so the callback holds a Handle and tests it. The
    // video is recorded in either case, and before the refresh, which reads the stored count and
    // locks.
    VideoAdManager::instance->ShowRewardVideoUnlock([screen = Handle(this)] {
        RecordRewardedVideo();
        if (screen) screen->RefreshLocks();
    });
}

}  // namespace Vessa::UI
