/*
 * Runs the title screen as one picture two screens high, which slides between the menu at its top
 * and the preparation of a run at its bottom. `SetScreenPos` moves it, sets `IsTop` and decides
 * what the lower half shows. `UpdateContent` copies profile, run and language into the entries, so
 * it has to follow a change of any of them. A new game leads to the new-game panel, or to a
 * question if a run is in progress. Without a profile one is first created or loaded, and the
 * choice of game mode follows if there is no run.
 */
#include "ui/screens/TitleScreen.h"

#include "audio/AudioController.h"
#include "flow/Game.h"
#include "flow/GlobalControl.h"
#include "flow/RunLifecycle.h"
#include "localization/LocalizationManager.h"
#include "platform/StoreStartup.h"
#include "render/LevelRenderer.h"
#include "ui/controls/InputScreenData.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/screens/StatsScreen.h"
#include "ui/screens/popups/ChooseLanguagePopupContent.h"
#include "ui/screens/profiles/ProfileItem.h"
#include "ui/screens/profiles/ProfileListScreen.h"
#include "ui/screens/start/NewGameScreen.h"
#include "ui/screens/start/SelectGameModeScreen.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Localization::Translate;
using Renderer::LevelRenderer;

constexpr Vec2 TOP_POSITION{0};
constexpr float CHANGE_SCREEN_POS_DURATION = 0.5f;
/// A plain strip over the picture's lower border, for the version and the store's links.
constexpr float FOOTER_HEIGHT = 29;
constexpr float MENU_X = 330;
constexpr Vec2 ENTRY_SIZE{350, 54};
constexpr float CONTINUE_HEIGHT = 74;

/// It hangs from the top of the screen, so its `position` is how far it has moved up.
Node& AddBackground(Node& title) {
    Node& background =
        title.AddChild("background").Anchored(Anchor::top).Sized(SCREEN_SIZE.x, 2 * SCREEN_SIZE.y);
    background.Add<HitArea>();
    AddPicture(background, "menu_backdrop", SCREEN_SIZE).node.Anchored(Anchor::bottom);
    return background;
}

Node& AddMenu(Node& background) {
    Node& top = AddPicture(background, "title_backdrop", SCREEN_SIZE).node.Anchored(Anchor::top);
    top.AddChild("footer")
        .Anchored(Anchor::bottom)
        .Sized(SCREEN_SIZE.x, FOOTER_HEIGHT)
        .Add<Image>(Theme::UMBER);
    top.AddChild("motes").Add<Particles>("titleMotes");
    AddPicture(top, "title_logo", {520, 200}).node.At(MENU_X, 198).Add<Animator>("titleLogo");
    Node& menu = top.AddChild("menu").Sized(ENTRY_SIZE.x, 400).At(MENU_X, -114);
    menu.Add<ColumnLayout>(LayoutStyle{.spacing = Vec2(10)});
    return menu;
}

Button& AddEntry(Node& menu, std::string key, std::string_view icon, Action onClick,
                 ButtonStyle style = ButtonStyle::dark) {
    // The label is left 350 - 164 = 186 wide, so 82 remain on each side for the picture and the
    // value.
    Button& entry = AddButton(menu, std::move(key), std::move(onClick),
                              {.style = style, .size = ENTRY_SIZE, .icon = icon});
    // Centred on the whole plate, with as much room for a value at the right as the picture takes at the
    // left.
    LabelOf(entry).node.Sized(ENTRY_SIZE.x - 164, ENTRY_SIZE.y - 10).At(0, 2);
    return entry;
}

// At 60 wide and 22 in from the right edge, the value just fills the 82 that `AddEntry` keeps free
// there.
Text& AddEntryValue(Button& entry) {
    Text& value = AddText(entry.node, "value", {.box = {60, 36}, .color = Theme::OCHRE, .bold = true});
    value.node.Anchored(Anchor::right).At(-22, 2);
    return value;
}

// Makes the entry 74 high instead of 54 and puts the label at 13 instead of 2, which leaves room
// for a second line below. It overrides the label size that `AddEntry` set, so it has to run after
// it.
Text& AddSubtitle(Button& entry) {
    entry.node.size.y = CONTINUE_HEIGHT;
    LabelOf(entry).node.Sized(ENTRY_SIZE.x - 150, 34).At(0, 13);
    Text& subtitle = AddText(entry.node, "subtitle", {.box = {200, 24}, .size = Theme::FontSize::SMALL});
    subtitle.node.At(0, -12);
    return subtitle;
}

// The text is left to `UpdateContent`, because it can join two languages and changes with the
// current one.
Button& AddLanguageButton(Node& title) {
    Button& button = AddButton(
        title, "",
        [] {
            LevelRenderer::Instance->popupRenderer->FindContent<ChooseLanguagePopupContent>()->OpenAlone();
        },
        {.style = ButtonStyle::secondary, .size = {260, 50}, .icon = "ui_language"});
    button.node.Anchored(Anchor::topRight).At(Vec2(-Theme::Space::SCREEN_MARGIN)).name = "language";
    return button;
}

/// Always with the English word, for a player who cannot read the current language.
std::string LanguageButtonText() {
    constexpr int ENGLISH = 0;
    const std::string own = Translate("Window_Title_language");
    const std::string english =
        Localization::LocalizationManager::Instance->GetTranslation("Window_Title_language", ENGLISH);
    return own == english ? own : own + " · " + english;
}

}  // namespace

// The initialisers follow the order of the header: the background has to exist before the menu,
// and the entries before the texts placed on them. The order of the entries is also their order in
// the column.
TitleScreen::TitleScreen()
    : inputScreenData(node.Add<InputScreenData>()),
      background(AddBackground(node)),
      menu(AddMenu(background)),
      continueGameButton(AddEntry(
          menu, "Menu_continue", "ui_play", [this] { ContinueGameClicked(); }, ButtonStyle::primary)),
      newGameButton(AddEntry(
          menu, "Menu_newGame", "ui_sword", [this] { NewGameClicked(); }, ButtonStyle::primary)),
      statsButton(AddEntry(menu, "Menu_statistics", "ui_statistics",
                           [] { LevelRenderer::Instance->statsScreen->SetActive(true); })),
      profilesButton(AddEntry(menu, "Menu_profiles", "ui_profile",
                              [] { LevelRenderer::Instance->profileListScreen->Show(); })),
      settingsButton(AddEntry(menu, "Menu_settings", "ui_settings",
                              [] { LevelRenderer::Instance->popupRenderer->OpenContent("settings"); })),
      quitButton(AddEntry(menu, "Menu_exit", "ui_quit", [] { Game::Instance->QuitGame(); })),
      languageButton(AddLanguageButton(node)),
      continueGameSubtitle(AddSubtitle(continueGameButton)),
      progressionPercentageText(AddEntryValue(statsButton)),
      menuLetterText(AddEntryValue(profilesButton)),
      versionNumberText(AddText(node, "version",
                                {.box = {200, 24},
                                 .size = Theme::FontSize::SMALL,
                                 .color = Theme::FADED_IVORY,
                                 .alignment = Anchor::right})),
      confirmNewGameScreen(
          background.AddChild("confirmNewGame").Anchored(Anchor::bottom).Sized(SCREEN_SIZE).Hidden()),
      newGameScreen(background.AddChild("newGame")
                        .Anchored(Anchor::bottom)
                        .Sized(SCREEN_SIZE)
                        .Hidden()
                        .Add<NewGameScreen>()) {
    FillConfirmNewGameScreen();
    versionNumberText.node.Anchored(Anchor::bottomRight).At(-Theme::Space::MEDIUM, 3);
    // Both hang on the title's own node and do not slide with the picture, so they have to be
    // switched off while the menu is out of view.
    languageButton.node.Add<TitleScreenButton>(IsTop);
    versionNumberText.node.Add<TitleScreenButton>(IsTop);
    // This searches only below `menu`; the language button is a child of the title node and is not
    // found here.
    for (Button* entry : menu.GetAllInChildren<Button>(true)) inputScreenData.buttons.emplace_back(entry);
    inputScreenData.firstSelectedButton = newGameButton;
    Localization::LocalizationManager::Instance->onLanguageChanged.Add(*this, [this] { UpdateContent(); });
}

void TitleScreen::FillConfirmNewGameScreen() {
    Node& panel = AddPanel(confirmNewGameScreen, "panel", {700, 400}, PanelStyle::framed).At(0, -10);
    AddHeading(panel, "NewGame_confirmTitle", 520).node.At(0, 186);
    AddIcon(panel, "ui_warning", 84).node.At(0, 88);
    AddLabel(panel, "NewGame_confirm", {.box = {580, 110}, .size = 22}).node.At(0, -18);
    Button& keep =
        AddButton(panel, "NewGame_keepRun", [this] { BackClicked(); }, {.style = ButtonStyle::secondary});
    Button& giveUp = AddButton(panel, "NewGame_startOver", [this] { ConfirmNewGameClicked(); },
                               {.style = ButtonStyle::danger});
    keep.node.At(-130, -126);
    giveUp.node.At(130, -126);
    auto& navigation = confirmNewGameScreen.Add<InputScreenData>();
    navigation.buttons = {keep, giveUp};
    // The focus starts on the answer that keeps the run, so a hasty confirmation loses nothing.
    navigation.firstSelectedButton = keep;
}

void TitleScreen::OnStart() {
    const GlobalControl& edition = *GlobalControl::Instance;
    versionNumberText.text = fmt::format("{}V{}", edition.demoVersion ? "Demo " : "", edition.gameVersion);
}

void TitleScreen::OnEnable() {
    // The picture has to rise until its lower edge meets that of the screen. If the node is 1.1
    // times `SCREEN_SIZE.y` high, the way is 2 - 1.1 = 0.9 times that height. It is measured on
    // each enabling because the node's real height counts, not the design height.
    _bottomPosition.y = background.size.y - node.LocalRect().Size().y;
    SetScreenPos(true, false, true);
    UpdateContent();
    Game::Instance->audioController->OnTitleScreenVisible();
}

void TitleScreen::SetScreenPos(bool top, bool tween, bool activateNewGameScreen) {
    IsTop.Set(top);
    // What slides out of view takes no more clicks.
    menu.hittable = top;
    confirmNewGameScreen.hittable = !top;

    const Vec2 target = top ? TOP_POSITION : _bottomPosition;
    // A slide still under way would go on writing `position` and fight the new target.
    _move.Kill();
    if (tween) {
        _move = Tweens::Move(background, target, CHANGE_SCREEN_POS_DURATION);
    } else {
        background.position = target;
    }
    // On the way up the new-game panel is switched off at once; the question is left as it is and
    // only loses its clicks. The third parameter has no effect here.
    if (top) {
        newGameScreen.node.SetActive(false);
        return;
    }
    newGameScreen.node.SetActive(activateNewGameScreen);
    confirmNewGameScreen.SetActive(!activateNewGameScreen);
}

// Works without a profile or a run: lacking the first, the statistics entry and the profile letter
// disappear; lacking the second, the entry to continue does.
void TitleScreen::UpdateContent() {
    const Game& game = *Game::Instance;
    progressionPercentageText.text = StatsScreen::GetOverallProgressionPercentage(game.profile.get());
    statsButton.node.SetActive(game.profile != nullptr);
    menuLetterText.text = game.profile ? ProfileItem::LetterOf(game.CurrentProfileIndex()) : "";
    continueGameButton.node.SetActive(game.run != nullptr);
    if (game.run) continueGameSubtitle.text = Translate("floor", game.run->currentFloorIndex + 1);
    // Only the likeliest next step is in ochre.
    newGameButton.node.Get<Image>()->sprite =
        Assets::Get<Sprite>(game.run ? "ui_button_secondary" : "ui_button_primary");
    LabelOf(languageButton).text = LanguageButtonText();
}

void TitleScreen::NewGameClicked() {
    if (!StoreStartup::RequireConsent()) return;
    const Game& game = *Game::Instance;
    if (game.profile) {
        // Without a run the new-game panel opens directly; with one, the third argument is false
        // and the question comes up.
        SetScreenPos(false, true, !game.run);
    } else {
        StartWithoutProfile();
    }
}

void TitleScreen::StartWithoutProfile() {
    Game& game = *Game::Instance;
    LevelRenderer& views = *LevelRenderer::Instance;
    // A negative slot means that none is free, and only then is loading tried.
    if (const int slot = game.GetAvailableProfileSlot(); slot >= 0) {
        game.CreateProfile(slot);
    } else if (!game.LoadProfile(Game::NO_PROFILE)) {
        // The first slot is unreadable, so the player has to pick another or delete it.
        views.profileListScreen->Show();
        return;
    }
    // The menu does not know the profile yet, and a loaded one may bring a run, so the entries are
    // refreshed before the choice below.
    UpdateContent();
    if (game.run) {
        SetScreenPos(false, true, false);
    } else {
        views.selectGameModeScreen->Open();
    }
}

void TitleScreen::ContinueGameClicked() {
    if (!StoreStartup::RequireConsent()) return;
    node.SetActive(false);
    Core::GameUtil::ContinueGame();
}

void TitleScreen::ConfirmNewGameClicked() {
    // The run has to be gone before `UpdateContent`, which then takes away the entry to continue.
    Game::Instance->run.reset();
    Game::Instance->level.reset();
    // The picture is already at the bottom, so nothing needs to slide; the call exchanges the
    // question for the new-game panel.
    SetScreenPos(false, false, true);
    UpdateContent();
}

TitleScreenButton::TitleScreenButton(Property::PropertyBool& isTop, bool visibleWhenTop)
    : isVisibleWhenTop(visibleWhenTop) {
    // The listener is not removed along with the component, so it holds a `Handle` and tests it
    // before use.
    isTop.AddListener([self = Handle(this)](const Property::PropertyBool& value) {
        if (self) self->OnIsTopChanged(value.Get());
    });
}

}  // namespace Vessa::UI
