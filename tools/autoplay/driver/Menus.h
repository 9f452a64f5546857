#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autoplay/driver/Dice.h"
#include "autoplay/driver/Options.h"
#include "engine/scene/Node.h"

namespace Vessa::UI {
class BonusSelectionScreen;
class FriendSelectionScreen;
class LoadoutItem;
class MenuScreen;
class NewGameScreen;
}  // namespace Vessa::UI

namespace Vessa::Autoplay {

/// Finds the way from the title into a run: the stored one, or else a new one of the asked kind.
class Menus {
public:
    explicit Menus(const Options& options) : _options(options), _dice(options.seed) {}

    /// The page that covers the title; null when there is none.
    static UI::MenuScreen* TopPage();
    const Node& NextClick();

private:
    /// Empty until its page has been seen.
    using Choice = std::optional<std::vector<Handle<UI::LoadoutItem>>>;

    const Node& OnNewGame(const UI::NewGameScreen& page) const;
    const Node& OnMemories(const UI::BonusSelectionScreen& page);
    const Node& OnCompanions(const UI::FriendSelectionScreen& page);

    const Options& _options;
    Dice _dice;
    Choice _memories;
    Choice _companions;
};

}  // namespace Vessa::Autoplay
