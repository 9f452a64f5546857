#pragma once

#include "engine/Engine.h"
#include "foundation/Property.h"

namespace Vessa::UI {

class InputScreenData;
class NewGameScreen;

/// The first screen after the intro. It is a tall picture: the menu is at its top, and at its bottom
/// the next run is prepared. Its own node stands still, so what is added to it stays in view.
class TitleScreen : public Component {
public:
    TitleScreen();

    /// True while the menu is in view.
    Property::PropertyBool IsTop;

    InputScreenData& inputScreenData;
    Node& background;
    Node& menu;
    /// The entries of the menu, from the top.
    Button& continueGameButton;
    Button& newGameButton;
    Button& statsButton;
    Button& profilesButton;
    Button& settingsButton;
    Button& quitButton;
    Button& languageButton;

    Text& continueGameSubtitle;
    Text& progressionPercentageText;
    Text& menuLetterText;
    Text& versionNumberText;

    /// Asks before a run in progress is given up for a new one.
    Node& confirmNewGameScreen;
    NewGameScreen& newGameScreen;

    /// Brings it up to date with the current profile, run and language.
    void UpdateContent();
    /// At the bottom it shows either the new-game panel or the question.
    void SetScreenPos(bool top, bool tween, bool activateNewGameScreen);

    void NewGameClicked();
    void ContinueGameClicked();
    void ConfirmNewGameClicked();
    void BackClicked() { SetScreenPos(true, true, true); }

    void OnStart() override;
    void OnEnable() override;

private:
    void FillConfirmNewGameScreen();
    void StartWithoutProfile();

    Vec2 _bottomPosition{0};
    Tween _move;
};

/// Shows its node only at one of the title screen's two positions.
class TitleScreenButton : public Component {
public:
    explicit TitleScreenButton(Property::PropertyBool& isTop, bool visibleWhenTop = true);

    bool isVisibleWhenTop;

    void OnIsTopChanged(bool isTop) { node.SetActive(isTop == isVisibleWhenTop); }
};

}  // namespace Vessa::UI
