/*
 * Builds the summary of the next run: four tiles, a shelf of rewards and the start button. Three
 * of the tiles open child screens, and hiding one of those calls UpdateContent again. That cancels
 * the Refresh under way and starts a new one, which sets the counters and then adds the icons one
 * by one, waiting for each loaded picture. What is shown comes from the current profile.
 */
#include "ui/screens/start/NewGameScreen.h"

#include "content/DataManager.h"
#include "core/rules/Progression.h"
#include "flow/Game.h"
#include "foundation/AssetBundleSystem.h"
#include "render/LevelRenderer.h"
#include "ui/controls/HoverFeedback.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/run/RewardItems.h"
#include "ui/screens/TitleScreen.h"
#include "ui/screens/loadout/BonusSelectionScreen.h"
#include "ui/screens/loadout/FriendSelectionScreen.h"
#include "ui/screens/start/NewGameScreenCounter.h"
#include "ui/screens/start/SelectRunTypeScreen.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Renderer::LevelRenderer;

constexpr Emblem MEMORIES{"menu_memory", "Menu_memories", Color::Hex(0xD9794E)};
constexpr Emblem FRIENDS{"menu_companion", "Menu_friends", Color::Hex(0x5FB09A)};

constexpr float TILE_HEIGHT = 324;
constexpr float TILE_PITCH = 288;
constexpr float TILE_Y = 92;
constexpr float FRIEND_ICON_SIZE = 50;
constexpr float REWARD_ICON_SIZE = 88;
constexpr float REWARD_CARD_SCALE = 0.56f;

NewGameScreenCounter& AddBadge(const NewGameScreen::Tile& tile) {
    return tile.node.AddChild("toSelect")
        .Anchored(Anchor::topRight)
        .At(-20, -20)
        .Hidden()
        .Add<NewGameScreenCounter>();
}

Text& AddChosenCount(const NewGameScreen::Tile& tile) {
    AddIcon(tile.footer, "ui_tick", 32);
    return AddText(tile.footer, "chosen", {.box = {30, 36}, .size = 24, .bold = true});
}

Node& AddFittedRow(Node& parent, std::string name, float height, float spacing) {
    Node& row = parent.AddChild(std::move(name)).Sized(0, height);
    row.Add<RowLayout>(LayoutStyle{.spacing = Vec2(spacing), .fitContent = true});
    return row;
}

// The shelf is as wide as the row of tiles: three pitches of 288 between the outer centres, plus
// one card. The inner icon row is returned, so the shelf itself is reached as its parent, which is
// how the constructor places the text about missing rewards.
Node& AddRewardShelf(Node& screen) {
    Node& shelf =
        AddPanel(screen, "rewards", {3 * TILE_PITCH + EmblemCard::WIDTH, 156}, PanelStyle::dark).At(0, -164);
    AddLabel(shelf, "NewGame_rewards", {.box = {800, 28}, .size = 18, .color = Theme::OCHRE, .bold = true})
        .node.At(0, 50);
    return AddFittedRow(shelf, "icons", REWARD_ICON_SIZE, Theme::Space::MEDIUM).At(0, -14);
}

// The image node is added before the wait, so the icon has its place in the row while the picture
// loads. The parameters are taken by value because the routine is suspended at the wait, and a
// reference to a caller's temporary could dangle by then.
Routine AddLoadedIcon(Handle<Node> list, std::string address, float size) {
    const Handle icon = list->AddChild(address).Sized(size, size).Add<Image>();
    const Sprite* picture = co_await AssetBundleSystem::Load<Sprite>(address);
    icon->sprite = picture;
}

}  // namespace

// Members are initialised in the order the header declares them: badges, counts and lists need the
// tiles, and the text about missing rewards needs the shelf. The click handlers name child screens
// that are not built yet, which works because they use them only on a click. The emblems given
// here for run type and mode stand until Refresh shows those of the profile.
NewGameScreen::NewGameScreen()
    : MenuScreen("NewGame_title"),
      memoriesTile(AddTile("memories", 0, MEMORIES, [this] { bonusSelectionScreen.Show(); })),
      friendsTile(AddTile("friends", 1, FRIENDS, [this] { friendSelectionScreen.Show(); })),
      runTypeTile(
          AddTile("runType", 2, EmblemOf(Core::RunType::Tolvar), [this] { selectRunTypeScreen.Show(); })),
      gameModeTile(AddTile("gameMode", 3, EmblemOf(Core::GameMode::Normal),
                           [] { LevelRenderer::Instance->popupRenderer->OpenContent("changeMode"); })),
      memoriesToSelectCounter(AddBadge(memoriesTile)),
      friendsToSelectCounter(AddBadge(friendsTile)),
      selectedMemoriesCounter(AddChosenCount(memoriesTile)),
      selectedFriendsCounter(AddChosenCount(friendsTile)),
      friendIconList(AddFittedRow(friendsTile.footer, "icons", FRIEND_ICON_SIZE, 0)),
      rewardIconList(AddRewardShelf(node)),
      startButton(AddMainButton("NewGame_start", [this] { StartButtonClicked(); })),
      bonusSelectionScreen(AddScreen<BonusSelectionScreen>("memorySelection")),
      friendSelectionScreen(AddScreen<FriendSelectionScreen>("friendSelection")),
      selectRunTypeScreen(AddScreen<SelectRunTypeScreen>("runTypeSelection")),
      _noRewardsText(AddLabel(*rewardIconList.Parent(), "NewGame_noRewards",
                              {.box = {900, 60}, .color = Theme::FADED_IVORY})) {
    _noRewardsText.node.At(0, -12);
    const TextStyle caption{.box = {210, 48}, .size = 18, .color = Theme::FADED_UMBER};
    AddLabel(runTypeTile.footer, "NewGame_changeRunType", caption);
    AddLabel(gameModeTile.footer, "NewGame_changeMode", caption);
}

NewGameScreen::Tile NewGameScreen::AddTile(std::string name, int place, const Emblem& emblem,
                                           Action onClick) {
    // Subtracting 1.5 centres the four tiles: places 0 to 3 give x = -432, -144, 144 and 432.
    Node& tile = node.AddChild(std::move(name)).At((static_cast<float>(place) - 1.5f) * TILE_PITCH, TILE_Y);
    const EmblemCard card(tile, TILE_HEIGHT, emblem);
    auto& button = tile.Add<Button>([] { PlaySound("menu_click"); });
    button.onClick.Add(std::move(onClick));
    button.hoverScale = 1.03f;
    tile.Add<MenuButton>();
    Node& footer = AddFittedRow(tile, "footer", FRIEND_ICON_SIZE, 4)
                       .Anchored(Anchor::top)
                       .At(0, -EmblemCard::TEXT_TOP - 4);
    return {tile, card, footer};
}

template <class Screen>
Screen& NewGameScreen::AddScreen(std::string name) {
    auto& screen = node.AddChild(std::move(name)).Stretched().Hidden().Add<Screen>();
    // The child screen may have changed the profile, so the summary is rebuilt when it hides.
    screen.onHidden.Add(*this, [this] { UpdateContent(); });
    return screen;
}

void NewGameScreen::UpdateContent() {
    // Two refreshes running together would both add icons to the same lists.
    _refresh.Cancel();
    _refresh = StartRoutine(Refresh());
}

// The badges tell how many can still be chosen, the footers how many are chosen. Friends have two
// limits, those completed and the places there are: with 5 completed, 3 selectable and 1 active,
// the badge gets min(5, 3) - 1 = 2 and the footer shows 1.
void NewGameScreen::UpdateCounters() {
    const Core::Profile& profile = *Game::Instance->profile;
    const auto count = [](const std::vector<std::string>& names) { return static_cast<int>(names.size()); };
    const int memories = count(profile.ActiveMemories());
    memoriesToSelectCounter.SetCount(count(profile.unlockedMemories) - memories);
    selectedMemoriesCounter.text = std::to_string(memories);

    const int friends = count(profile.ActiveFriends());
    const int places =
        std::min(count(profile.achievementCompletedFriends), Core::GameUtil::GetSelectableFriendsCount());
    friendsToSelectCounter.SetCount(places - friends);
    selectedFriendsCounter.text = std::to_string(friends);
}

// Each list is emptied just before it is filled, which also removes what a cancelled refresh left
// behind. The emblems of mode and run type change last, after the icons have loaded, and come from
// the copy taken at the start.
Routine NewGameScreen::Refresh() {
    // A copy, since the profile may change while a picture loads.
    const Core::Profile profile = *Game::Instance->profile;
    UpdateCounters();
    _noRewardsText.node.SetActive(profile.rewards.empty());

    friendIconList.DestroyChildren();
    for (const std::string& name : profile.ActiveFriends()) {
        co_await AddLoadedIcon(friendIconList, AssetBundleSystem::GetFriendPath(name), FRIEND_ICON_SIZE);
    }
    rewardIconList.DestroyChildren();
    for (const Core::RewardPtr& reward : profile.rewards) co_await AddRewardIcon(reward);

    gameModeTile.card.Show(EmblemOf(profile.gameMode));
    runTypeTile.card.Show(EmblemOf(profile.runType));
}

// A reward that is not a classic card reward gets its picture loaded. A card reward is drawn as a
// card, without a wait, if its name is found; otherwise nothing is added. The pointer is copied
// into the routine, so it does not depend on the caller's variable during the wait.
Routine NewGameScreen::AddRewardIcon(Core::RewardPtr reward) {
    const auto* classic = dynamic_cast<const Core::ClassicReward*>(reward.get());
    if (!classic || classic->type != Core::ClassicReward::Type::card) {
        co_await AddLoadedIcon(rewardIconList, reward->GetNewGameIconPath(), REWARD_ICON_SIZE);
    } else if (const Core::Card* card = Core::Content().FindCardByName(classic->name)) {
        // The cell is sized at 0.56 of a card to match its child, which is scaled down by the same
        // factor.
        Node& cell = rewardIconList.AddChild(card->name).Sized(Theme::CARD_SIZE * REWARD_CARD_SCALE);
        cell.AddChild("card")
            .Scaled(REWARD_CARD_SCALE)
            .Add<RewardCardRenderer>(RewardCardRenderer::Place::menu)
            .SetDefinition(*card);
    }
}

void NewGameScreen::StartButtonClicked() {
    Hide();
    Game::Instance->StartNewGame();
}

void NewGameScreen::BackButtonClicked() {
    Hide();
    LevelRenderer::Instance->titleScreen->SetScreenPos(true, true, true);
}

}  // namespace Vessa::UI
