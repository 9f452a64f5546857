/*
 * Draws the monsters, friends, powers and memories of the collection as a picture on a base, and
 * tells the page what to write when one is highlighted. The constructors of these four look up the
 * picture, ask the profile whether the item is found and hand both to SetData, which sets the lock
 * that Describe checks. Gamepad focus goes through the same OnPointerEnter as the mouse. Monsters
 * and icons are released by a callback given to the page, memories by OnPointerExit.
 */
#include "ui/screens/stats/StatsItems.h"

#include "content/DataManager.h"
#include "flow/CinematicController.h"
#include "flow/Game.h"
#include "foundation/Collections.h"
#include "localization/LocalizationManager.h"
#include "ui/Descriptions.h"
#include "ui/Widgets.h"
#include "ui/screens/stats/CollectionPage.h"

namespace Vessa::UI {
namespace {

using Core::DataManager;
using Core::Game;
using Localization::Translate;

constexpr float HOVER_ANIM_DURATION = 0.15f;
constexpr float MONSTER_HOVER_SCALE = 1.1f;
constexpr float ICON_HOVER_SCALE = 1.2f;
constexpr float ICON_MAX_ROTATION = 5;
constexpr float FOUND_MEMORY_SCALE = 1.2f;
constexpr float MEMORY_HOVER_ROTATION = -90;
constexpr Material LOCKED_PICTURE{.flash = Color::Hex(0xB59A72)};
/// A plate has no outline to know it by, so its pattern shows through.
constexpr float LOCKED_PLATE_HAZE = 0.88f;
constexpr Material LOCKED_BASE{.flash = Color::Hex(0xD8C298)};

/// None while start-up is still loading it.
const Sprite* IconOf(const DataManager::Icons& icons, const std::string& name) {
    const auto found = icons.find(name);
    return found == icons.end() ? nullptr : found->second;
}

const Core::Profile* ProfileIfAny() {
    return Game::Instance->profile.get();
}

/// A text that needs a number from the board has a variant without one.
std::string DescriptionOf(const Core::Monster& monster) {
    const std::string key = "Monster_" + monster.name;
    // For "medusa" this tries "Monster_medusa_stats" and falls back to "Monster_medusa".
    return Translate(Localization::LocalizationManager::Instance->Exists(key + "_stats") ? key + "_stats"
                                                                                         : key);
}

int KillsOf(const Core::Monster& monster) {
    // Zero also stands for having no profile; StatsMonsterRenderer takes zero kills to mean not
    // found.
    if (!ProfileIfAny()) return 0;
    return Core::CountOf(ProfileIfAny()->statistics.killedMonsterCounts, monster.name);
}

}  // namespace

// The picture is a child of the base, so whatever turns or scales the base carries the picture
// along; a size of 100 gives a picture of 76. The header must keep base declared before image,
// which is made from it.
StatsItem::StatsItem(CollectionPage& page, float size)
    : base(node.Sized(size, size).AddChild("base").Sized(size, size).Add<Image>()),
      image(base.node.AddChild("picture").Sized(Vec2(size * 0.76f)).Add<Image>()),
      _page(page),
      _gamepadSelection(AddFocusOutline(node)) {
    node.Add<HitArea>();
}

void StatsItem::SetData(const Sprite* picture, bool found) {
    _locked = !found;
    image.sprite = picture;
    image.material = found ? Material{} : LOCKED_PICTURE;
    base.material = found ? Material{} : LOCKED_BASE;
}

void StatsItem::Describe(std::string description) {
    // Callers pass the real text even for a locked item, and this check keeps it from being shown.
    if (_locked) return _page.ShowUnknown();
    _page.ShowText(std::move(description));
}

void StatsItem::SetNavigationItemSelected(bool selected) {
    _gamepadSelection.SetActive(selected);
    // Only gaining the focus is handled here. StatsMemoryItem adds its own step for losing it.
    if (selected) OnPointerEnter({});
}

// Keeps a reference, so the monster's definition must outlive the item. The kills are read once;
// later ones show only on a newly built item.
StatsMonsterRenderer::StatsMonsterRenderer(CollectionPage& page, const Core::Monster& monster)
    : StatsItem(page, 108), _monster(monster), _qtyKilled(KillsOf(monster)) {
    base.sprite = Assets::Get<Sprite>("stats_plinth");
    // Replaces the 76% size from the base class, so the figure is as large as its plinth.
    image.node.Sized(108, 108).At(0, 6);
    SetData(IconOf(DataManager::Instance->preloadedMonstersDict, monster.name), _qtyKilled != 0);
}

void StatsMonsterRenderer::OnPointerEnter(const PointerEvent&) {
    _page.PassHighlightTo(*this, [this] { Deselect(); });
    Tweens::KillAll(node);
    // Scales the whole node, so the plinth grows with the figure, while an icon item moves only
    // its picture.
    Tweens::Scale(node, MONSTER_HOVER_SCALE, HOVER_ANIM_DURATION);
    Describe(Translate("Stats_defeated", DescriptionOf(_monster), _qtyKilled));
}

void StatsMonsterRenderer::Deselect() {
    Tweens::KillAll(node);
    Tweens::Scale(node, 1, HOVER_ANIM_DURATION);
    _page.HideText();
}

// Leaves the picture and the lock to the derived constructor, which must call SetData; until then
// the item counts as locked.
StatsIconItem::StatsIconItem(CollectionPage& page, float size, std::string description)
    : StatsItem(page, size), _description(std::move(description)) {
    base.sprite = Assets::Get<Sprite>("menu_medallion");
}

void StatsIconItem::OnPointerEnter(const PointerEvent&) {
    _page.PassHighlightTo(*this, [this] { Deselect(); });
    Pose(Random::Range(-ICON_MAX_ROTATION, ICON_MAX_ROTATION), ICON_HOVER_SCALE);
    Describe(_description);
}

void StatsIconItem::Deselect() {
    _page.HideText();
    Pose(0, 1);
}

void StatsIconItem::Pose(float degrees, float scale) {
    Tweens::KillAll(image.node);
    Tweens::Rotate(image.node, degrees, HOVER_ANIM_DURATION);
    Tweens::Scale(image.node, scale, HOVER_ANIM_DURATION);
}

StatsFriendItem::StatsFriendItem(CollectionPage& page, const Core::Friend& companion)
    : StatsIconItem(page, 138, Core::GameUtil::GetFriendDescription(companion)) {
    // Found means listed in achievementCompletedFriends, the same list whose size
    // Progress::Friends reports.
    SetData(IconOf(DataManager::Instance->preloadedFriendsDict, companion.name),
            ProfileIfAny() && Utility::Contains(ProfileIfAny()->achievementCompletedFriends, companion.name));
}

StatsPowerItem::StatsPowerItem(CollectionPage& page, const Core::Power& power)
    : StatsIconItem(page, 94, Translate("Item_" + power.name)) {
    SetData(IconOf(DataManager::Instance->preloadedPowersDict, power.name),
            ProfileIfAny() && Utility::Contains(ProfileIfAny()->acquiredPowers, power.name));
}

StatsMemoryItem::StatsMemoryItem(CollectionPage& page, int index) : StatsItem(page, 140), _index(index) {
    // The number of unlocked memories decides, not which ones they are: with 3 unlocked, indexes 0
    // to 2 are found, and these plates read 1 to 3.
    const bool found = ProfileIfAny() && index < std::ssize(ProfileIfAny()->unlockedMemories);
    image.node.Sized(node.size);
    base.node.Scaled(found ? FOUND_MEMORY_SCALE : 1);
    SetData(Assets::Get<Sprite>("stats_plate"), found);
    // Has to follow SetData, which replaces the whole material and would undo the haze.
    if (!found) image.material.flash.a = LOCKED_PLATE_HAZE;
    // The number stays upright while the plate turns.
    AddText(node, "number", {.size = 36, .color = Theme::IVORY, .bold = true}).text =
        std::to_string(index + 1);
}

void StatsMemoryItem::Turn(float degrees) {
    Tweens::KillAll(base.node);
    Tweens::Rotate(base.node, degrees, HOVER_ANIM_DURATION);
}

// Takes no highlight from the page, unlike the other items here; OnPointerExit undoes both steps
// when the pointer or the focus leaves.
void StatsMemoryItem::OnPointerEnter(const PointerEvent&) {
    Describe(Translate("Stats_souvenirs_play"));
    Turn(MEMORY_HOVER_ROTATION);
}

void StatsMemoryItem::OnPointerExit(const PointerEvent&) {
    _page.HideText();
    Turn(0);
}

void StatsMemoryItem::OnPointerClick(const PointerEvent&) {
    using enum Core::CinematicController::SouvenirPlayContext;
    // The gamepad's confirm button comes through here as well, so this one check covers both ways
    // of playing a movie.
    if (IsLocked()) return;
    const Game& game = *Game::Instance;
    // The movie is asked for by its index, counted from zero: the plate marked 1 plays "0".
    game.cinematicController->PlayMemory(
        std::to_string(_index), game.titleScreen->ActiveSelf() ? FromStatsInTitleScreen : FromStatsInGame);
}

void StatsMemoryItem::OnNavigationItemPressed(bool confirmButton) {
    if (confirmButton) OnPointerClick({});
}

void StatsMemoryItem::SetNavigationItemSelected(bool selected) {
    StatsItem::SetNavigationItemSelected(selected);
    if (!selected) OnPointerExit({});
}

}  // namespace Vessa::UI
