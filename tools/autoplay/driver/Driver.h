#pragma once

#include <map>
#include <optional>

#include "autoplay/driver/Menus.h"
#include "autoplay/driver/Policy.h"
#include "autoplay/driver/Screen.h"

namespace Vessa::Autoplay {

/// The player's hand: on every screen it makes the next click that leads on, and asks the policy wherever
/// there is a choice. It starts from what it sees each time, so others may click in between.
class Driver {
public:
    Driver(const Options& options, Policy& policy) : _options(options), _policy(policy), _menus(options) {}

    /// Queues at most one click. To be called before each frame.
    void Act(Screen screen);

    /// The node to click next in order to make a move: first a card, if need be, and then its target.
    static const Node* NextClickOf(const Move& move);

    bool HasResigned() const { return _resigned; }

private:
    void ActOnBoard();
    void ActInPopup();
    void AnswerRescue();
    /// Whether the time that a player needs for a decision has passed since the game began to wait for it.
    bool HasThought() const;
    bool Click(const Node* node);

    const Options& _options;
    Policy& _policy;
    Menus _menus;
    Screen _screen = Screen::busy;
    std::optional<Move> _move;
    /// A crystal takes a click for each coin, but is one decision.
    Vector2I _lastCrystal = NO_CELL;
    bool _resigned = false;
    /// How often Tolvar has helped, by the floor's index.
    std::map<int, int> _rescues;
    double _waitingSince = 0;
    double _nextClickAt = 0;
};

}  // namespace Vessa::Autoplay
