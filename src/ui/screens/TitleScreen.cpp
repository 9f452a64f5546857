#include "ui/screens/TitleScreen.h"

#include "flow/Game.h"
#include "flow/RunLifecycle.h"
#include "ui/Widgets.h"

namespace Vessa::UI {

using Core::Game;

TitleScreen::TitleScreen() : _continueButton(AddButton(node, "Menu_continue", Core::GameUtil::ContinueGame)) {
    AddBackdrop(node, Theme::UMBER).node.SetSiblingIndex(0);
    AddButton(node, "Menu_newGame", [] {
        if (!Game::Instance->profile) Game::Instance->CreateProfile(0);
        Game::Instance->StartNewGame();
    }).node.At(0, -80);
}

void TitleScreen::UpdateContent() {
    _continueButton.node.SetActive(Game::Instance->run != nullptr);
}

}  // namespace Vessa::UI
