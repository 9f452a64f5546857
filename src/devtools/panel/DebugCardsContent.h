#pragma once

#include <string>
#include <vector>

#include "devtools/panel/DebugTab.h"

namespace Vessa::UI {

/// A pile of cards as numbered slots, with one more for its end. It belongs on a `Tools::AddGrid` node.
class DebugHand : public Component {
public:
    Event<int> cardClickedListeners;

    void SetData(std::vector<std::string> cardNames);
};

/// The tab for the hand and the deck: a click on a slot puts the chosen card there, or deletes one.
class DebugCardsContent : public DebugTab {
public:
    DebugCardsContent();

private:
    DebugHand& AddPile(const std::string& label, float down, float height);
    void Refresh() override;
    void OnHandCardClicked(int i);
    void OnDeckCardClicked(int i);

    DebugHand& _hand;
    DebugHand& _deck;
    std::string _selectedCardName;
};

/// A button that puts one card at the front of the hand.
class DebugGiveCard : public Component {
public:
    explicit DebugGiveCard(std::string cardName = "ladder");
};

}  // namespace Vessa::UI
