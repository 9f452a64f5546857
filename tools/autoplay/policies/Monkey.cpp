/*
 * Decides frame by frame, from seeded dice, whether to send pointer input or leave the frame to
 * the driver. Act notes what has changed since its last call, renews the mood when it has run out
 * or a tempting screen appears, and lets the mood decide what follows; most of the input then goes
 * out through Poke. FrameTime does more than pick a length: it runs down the mood and reading
 * timers that Act tests, so each frame needs one call of it.
 */
#include "autoplay/policies/Monkey.h"

#include <cmath>

#include "engine/Engine.h"
#include "foundation/Collections.h"

namespace Vessa::Autoplay {
namespace {

constexpr float RECKLESS_SHARE = 0.25f;
constexpr float READS_A_POPUP = 0.5f;
// Chances at a change of mood.
constexpr float CURIOUS_WHEN_TEMPTED = 0.7f;
constexpr float CURIOUS_WHEN_WILD = 0.3f;
// Chances in a frame.
constexpr float ACTS = 0.25f;
constexpr float ECHOES_THE_DRIVER = 0.3f;
constexpr float FIDGETS_IN_A_VIDEO = 0.03f;
constexpr float HITCHES = 0.02f;
// Chances in an action.
constexpr float CLICKS_AGAIN = 0.2f;
constexpr float AIMS_WHEN_RESTLESS = 0.15f;
constexpr float AIMS_WHEN_CURIOUS = 0.9f;

/// Long enough for a button that takes its time to appear.
constexpr float READING_TIME = 2.5f;
constexpr float SHORTEST_MOOD = 1;
constexpr float LONGEST_MOOD = 12;
constexpr float LONGEST_MOOD_IN_MENUS = 60;
/// Then it keeps still until the run moves on, or else its clicks could hide a stall, or end one by
/// resigning.
constexpr float PATIENCE = 60;

constexpr float SHORTEST_FRAME = 0.005f;
constexpr float LONGEST_FRAME = 0.08f;
constexpr float LONGEST_HITCH = 0.6f;
constexpr float MOST_NOTCHES = 5;

enum class Gesture { click, doubleClick, tap, hover, press, drag, otherButton, scroll };

const std::vector<Gesture> GESTURES = [] {
    using enum Gesture;
    // With the two insertions below there are 25 entries, and each stands for a 4% chance: 12 make
    // a click 48%, 5 make a double click 20%, and a tap or a hover gets 8%.
    std::vector gestures{tap, tap, hover, hover, press, drag, otherButton, scroll};
    gestures.insert(gestures.end(), 5, doubleClick);
    gestures.insert(gestures.end(), 12, click);
    return gestures;
}();

/// The driver would be through these at once, and past most of what they offer.
bool IsTempting(Screen screen) {
    return Utility::IsAnyOf(screen, Screen::menu, Screen::reviveOffer, Screen::skipOffer, Screen::rewards);
}

// Only PickControl asks this, so a click that lands somewhere by chance can still hit one of these
// buttons.
bool ThrowsRunAway(const Node& control) {
    return Utility::IsAnyOf(control.name, "Answer_giveUp", "NewGame_startOver", "Profile_delete");
}

// Nodes under a Canvas are already laid out in screen coordinates; others stand in the world and
// have to go through the camera.
Vec2 CenterOnScreen(const Node& node) {
    const Vec2 center = node.WorldRect().Center();
    return node.GetInParent<Canvas>() ? center : Camera::WorldToScreen(center);
}

}  // namespace

// The dice must be declared before the two constants, which are rolled from them here. Squaring
// favours mild tempers: a roll of 0.5 gives a wildness of 0.25.
Monkey::Monkey(std::uint64_t seed)
    : _dice(~seed), _wildness(std::pow(_dice.Between(0, 1), 2.0f)), _reckless(_dice.Chance(RECKLESS_SHARE)) {}

bool Monkey::Act(Screen screen, float secondsWithoutProgress) {
    // True only in the frame in which a tempting screen replaces another, so staying on it does
    // not renew the mood again and again.
    const bool tempted = std::exchange(_screen, screen) != screen && IsTempting(screen);
    if (_moodLeft <= 0 || (tempted && _mood != Mood::curious)) ChangeMood(screen);
    const bool pointerMoved = std::exchange(_pointer, Input::PointerPosition()) != Input::PointerPosition();
    // The screen, mood and pointer are brought up to date before this return, so they are not
    // stale when the run moves on.
    if (secondsWithoutProgress > PATIENCE) return false;
    if (screen == Screen::video && !_dice.Chance(FIDGETS_IN_A_VIDEO)) return false;

    // The one way in which a calm monkey acts. The click lands where the pointer already is.
    if (pointerMoved && _mood != Mood::curious && _dice.Chance(ECHOES_THE_DRIVER)) {
        Input::Click(_pointer);
        return true;
    }
    if (_mood == Mood::calm) return false;
    const bool curious = _mood == Mood::curious;
    const std::string popup = screen == Screen::popup ? NameOf(screen) : "";
    // The exchange comes first so that the name is stored whatever the dice say; a popup gets one
    // chance of being read, not one in each frame.
    if (std::exchange(_popup, popup) != popup && !popup.empty() && _dice.Chance(READS_A_POPUP))
        _readingLeft = READING_TIME;
    // Even when idle, a curious monkey claims the frame and so holds the driver off; a restless
    // one hands it over.
    if (_readingLeft > 0 || !_dice.Chance(ACTS)) return curious;

    const bool aims = _dice.Chance(curious ? AIMS_WHEN_CURIOUS : AIMS_WHEN_RESTLESS);
    const std::optional<Vec2> control = aims ? PickControl() : std::nullopt;
    // When no control was wanted or found, one time in five it goes back to where the pointer
    // stood at the start of this call.
    Poke(control ? *control : _dice.Chance(CLICKS_AGAIN) ? _pointer : Anywhere());
    return true;
}

void Monkey::ChangeMood(Screen screen) {
    const bool tempted = IsTempting(screen);
    _moodLeft = _dice.Between(SHORTEST_MOOD, screen == Screen::menu ? LONGEST_MOOD_IN_MENUS : LONGEST_MOOD);
    // A tempting screen rules out calm. Elsewhere a wildness of 0.25 leaves it calm in 75% of
    // changes, restless in 17.5% and curious in 7.5%.
    if (tempted || _dice.Chance(_wildness)) {
        _mood =
            _dice.Chance(tempted ? CURIOUS_WHEN_TEMPTED : CURIOUS_WHEN_WILD) ? Mood::curious : Mood::restless;
    } else {
        _mood = Mood::calm;
    }
}

void Monkey::Poke(Vec2 point) {
    // The press, the scroll and the other button take no point of their own and act where the
    // pointer is, so it has to move first.
    Input::MovePointer(point);
    switch (_dice.Pick(GESTURES)) {
        case Gesture::doubleClick: Input::Click(point); [[fallthrough]];
        case Gesture::click: Input::Click(point); break;
        case Gesture::tap: Input::Tap(point); break;
        case Gesture::hover: break;
        // Held until the next gesture.
        case Gesture::press: Input::Press(); break;
        case Gesture::drag:
            Input::Press();
            Input::MovePointer(Anywhere());
            Input::Release();
            break;
        case Gesture::otherButton:
            Input::Press(PointerButton::secondary);
            Input::Release(PointerButton::secondary);
            break;
        case Gesture::scroll: Input::Scroll(_dice.Between(-MOST_NOTCHES, MOST_NOTCHES)); break;
    }
}

Vec2 Monkey::Anywhere() {
    return {_dice.Between(0, SCREEN_SIZE.x), _dice.Between(0, SCREEN_SIZE.y)};
}

std::optional<Vec2> Monkey::PickControl() {
    // A little luck, so that the way back is taken before everything has been tried.
    std::multimap<float, const Node*> controls;
    for (const Component* component : Scene::FindAll<Component>()) {
        if (!dynamic_cast<const PointerHandler*>(component)) continue;
        if (!_reckless && ThrowsRunAway(component->node)) continue;
        const auto visits = static_cast<float>(_visits[component->node.Path()]);
        // The lowest draw is tried first. An untried control draws from 0 to 1 and one chosen four
        // times from 0 to 5, so the familiar one usually waits but can still win.
        controls.emplace(_dice.Between(0, visits + 1), &component->node);
    }
    for (const auto& [familiarity, control] : controls) {
        const Vec2 center = CenterOnScreen(*control);
        // Something else would receive the click, for instance a panel lying over the control, so
        // the next one is tried and no visit is counted.
        if (Input::HandlerAt(center) != control) continue;
        ++_visits[control->Path()];
        return center;
    }
    return std::nullopt;
}

float Monkey::FrameTime() {
    const float seconds =
        _dice.Between(SHORTEST_FRAME, _dice.Chance(HITCHES) ? LONGEST_HITCH : LONGEST_FRAME);
    _moodLeft -= seconds;
    _readingLeft -= seconds;
    return seconds;
}

}  // namespace Vessa::Autoplay
