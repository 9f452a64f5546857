/*
 * Reads an animator's XML element into states, parameters, tracks and transitions that refer to
 * one another by index. `Read` first registers all names, then fills in the states, then adds the
 * transitions from any state, as each step looks up what the one before has put there. It adds to
 * what the controller already holds, which is how a derived animator builds on its base. Unknown
 * names and malformed keys throw.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/Xml.h"

namespace Vessa::Engine {
namespace {

using Controller = AnimatorController;
using Channel = Controller::Channel;

// In the order of the enumeration.
constexpr std::array<std::string_view, 8> CHANNEL_NAMES{"position", "scale", "rotation", "color",
                                                        "alpha",    "flash", "sprite",   "active"};

template <class Range, class Projection = std::identity>
std::optional<std::size_t> IndexOf(const Range& range, std::string_view name, Projection projection = {}) {
    const auto found = std::ranges::find(range, name, projection);
    if (found == range.end()) return std::nullopt;
    return static_cast<std::size_t>(found - range.begin());
}

// Lets the readers look up a name and use the result in one expression, with the missing case
// turned into an error that names it.
template <class T>
T Known(std::optional<T> value, std::string_view kind, std::string_view name) {
    if (!value) throw std::runtime_error(fmt::format("unknown {} '{}'", kind, name));
    return *value;
}

Ease ReadEase(std::string_view name) {
    return Known(ParseEase(name), "ease", name);
}

// A key is a time, perhaps with an ease of its own, then a colon and the value: `0.5 inOutSine: 2
// 3`. Without an ease it takes the track's. A sprite key alone may lack the value, which leaves
// its sprite name empty.
Controller::Key ReadKey(const std::string& text, Channel channel, Ease trackEase) {
    const auto halves = Xml::Split(text, ":");
    const auto head = halves.empty() ? halves : Xml::Split(halves[0]);
    if (head.empty() || (halves.size() != 2 && channel != Channel::sprite)) {
        throw std::runtime_error(fmt::format("the key '{}' is not 'seconds: value'", text));
    }
    Controller::Key key{.time = Xml::ParseNumbers(head[0]).at(0),
                        .ease = head.size() > 1 ? ReadEase(head[1]) : trackEase};
    if (channel == Channel::sprite) {
        key.sprite = halves.size() > 1 ? halves[1] : "";
    } else if (channel == Channel::color) {
        const Color color = Xml::ParseColor(halves[1]);
        key.value = {color.r, color.g, color.b, color.a};
    } else {
        const auto numbers = Xml::ParseNumbers(halves[1]);
        // One number fills both places, so `0.5: 3` gives 3 and 3, while `0.5: 2 3` gives 2 and 3.
        key.value = {numbers.at(0), numbers.back(), 0, 0};
    }
    return key;
}

// One element covers one node, and each attribute other than `node` and `ease` is the track of a
// channel.
void ReadTracks(Controller& controller, const pugi::xml_node& element, Controller::State& state) {
    const std::string node = element.attribute("node").value();
    // Targets are shared by all states of the controller, so a node keeps one index however many
    // tracks move it.
    if (!IndexOf(controller.targets, node)) controller.targets.push_back(node);
    const Ease ease = ReadEase(element.attribute("ease").as_string("inOutSine"));

    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "node" || name == "ease") continue;
        Controller::Track track{*IndexOf(controller.targets, node),
                                static_cast<Channel>(Known(IndexOf(CHANNEL_NAMES, name), "channel", name))};
        for (const std::string& key : Xml::Split(attribute.value(), ";")) {
            track.keys.push_back(ReadKey(key, track.channel, ease));
        }
        // Stable, so that two keys at the same time stay in the order written.
        std::ranges::stable_sort(track.keys, {}, &Controller::Key::time);
        // Leaves no track without a key in the state.
        if (!track.keys.empty()) state.tracks.push_back(std::move(track));
    }
}

Controller::Condition ReadCondition(const Controller& controller, std::string_view text) {
    using Test = Controller::Condition::Test;
    const auto parameter = [&](std::string_view name) {
        return Known(controller.FindParameter(Xml::Split(name).at(0)), "parameter", name);
    };
    // Comes before the search for a sign, which would take this `!` for the start of `!=`. `!open`
    // holds when `open` is 0, and a bare `open` when it is not.
    if (text.starts_with('!')) return {parameter(text.substr(1)), Test::equal, 0};
    const std::size_t sign = text.find_first_of("!=<>");
    if (sign == std::string_view::npos) return {parameter(text), Test::unequal, 0};

    const Test test = text[sign] == '!'   ? Test::unequal
                      : text[sign] == '=' ? Test::equal
                      : text[sign] == '>' ? Test::greater
                                          : Test::less;
    // Skips the sign itself, two characters for `!=` and one for the rest: `count!=2` and
    // `count>2` both give 2.
    const auto value = Xml::ParseNumbers(text.substr(sign + (test == Test::unequal ? 2 : 1)));
    return {parameter(text.substr(0, sign)), test, static_cast<int>(value.at(0))};
}

// Needs all states and parameters to be registered already, since it stores their indices.
Controller::Transition ReadTransition(const Controller& controller, const pugi::xml_node& element) {
    const auto state = [&](std::string_view name) {
        return Known(controller.FindState(name), "state", name);
    };
    Controller::Transition transition{.state = state(element.attribute("state").value()),
                                      .blend = element.attribute("blend").as_float()};
    for (const auto& condition : Xml::Split(element.attribute("when").value(), ",")) {
        transition.conditions.push_back(ReadCondition(controller, condition));
    }
    for (const auto& name : Xml::Split(element.attribute("except").value()))
        transition.except.push_back(state(name));
    // Set only if the attribute is there, because an exit of 0 differs from none: in a loop it
    // waits for the start of a pass, while a transition without one is due as soon as its
    // conditions hold.
    if (const auto exit = element.attribute("exit")) transition.exit = exit.as_float();
    return transition;
}

// Builds the state aside and puts it in its slot at the end, so the index that transitions hold
// stays good.
void ReadState(Controller& controller, const pugi::xml_node& element) {
    Controller::State state{.name = element.attribute("name").value()};
    // A borrowed clip gives its length, loop and tracks, but not its events or transitions.
    // Attributes given here override the first two, and tracks given here are added after the
    // borrowed ones.
    if (const auto clip = element.attribute("clip")) {
        const auto& source =
            controller.states[Known(controller.FindState(clip.value()), "clip", clip.value())];
        state.length = source.length;
        state.loop = source.loop;
        state.tracks = source.tracks;
    }
    state.length = element.attribute("length").as_float(state.length);
    // A loop without length would never get past its cues, as each pass would put them at the same
    // time again, so it is read as not looping.
    state.loop = element.attribute("loop").as_bool(state.loop) && state.length > 0;
    for (const auto& track : element.children("track")) ReadTracks(controller, track, state);
    for (const auto& cue : element.children("event")) {
        // An event beyond the end is moved to it: at 1.2 in a clip of 1 s it fires at 1.
        // Otherwise, in a loop, it would be due after the first events of the next pass.
        state.cues.push_back({std::min(cue.attribute("at").as_float(), state.length),
                              cue.attribute("name").value(), cue.attribute("text").value()});
    }
    // `Animator` walks the cues in order of time; those at the same moment fire in the order
    // written.
    std::ranges::stable_sort(state.cues, {}, &Controller::Cue::time);
    for (const auto& to : element.children("to")) state.transitions.push_back(ReadTransition(controller, to));

    Controller::State& slot = controller.states[*controller.FindState(state.name)];
    // A state redefined without transitions keeps those it had, while its other contents are
    // replaced. They must be moved out before the slot is overwritten.
    if (state.transitions.empty()) state.transitions = std::move(slot.transitions);
    slot = std::move(state);
}

}  // namespace

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view parameter) const {
    return IndexOf(parameters, parameter, &Parameter::name);
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view state) const {
    return IndexOf(states, state, &State::name);
}

void AnimatorController::Read(const pugi::xml_node& element) {
    name = element.attribute("name").value();
    // Names first, so that a transition may lead to a state further down.
    for (const pugi::xml_node& child : element.children()) {
        const std::string_view kind = child.name();
        const std::string childName = child.attribute("name").value();
        if (kind == "state") {
            // A state that is already known keeps its place, and with it the indices that refer to
            // it.
            if (!FindState(childName)) states.push_back({.name = childName});
        } else if (kind == "trigger" || kind == "bool" || kind == "int") {
            const auto value = child.attribute("value");
            if (!FindParameter(childName)) parameters.emplace_back();
            // A parameter declared again keeps its index but takes the new kind and value. One
            // just added still has no name, so the lookup fails and falls back to the last entry.
            parameters[FindParameter(childName).value_or(parameters.size() - 1)] = {
                childName, kind == "trigger", kind == "int" ? value.as_int() : value.as_bool()};
        } else if (kind != "any") {
            throw std::runtime_error(fmt::format("unknown element <{}>", kind));
        }
    }
    if (states.empty()) throw std::runtime_error("it has no state");

    // States with a clip of their own come before those that borrow one.
    for (const bool borrowing : {false, true}) {
        for (const auto& state : element.children("state")) {
            // Within each round the states are read in document order, so a state that borrows
            // from another borrower must come after it.
            if (!state.attribute("clip").empty() == borrowing) ReadState(*this, state);
        }
    }
    // A derived animator's own transitions are tried before its base's.
    auto next = anyState.begin();
    for (const auto& any : element.children("any"))
        next = anyState.insert(next, ReadTransition(*this, any)) + 1;
    // Without the attribute, the default state stays as it was.
    if (const auto first = element.attribute("default")) {
        defaultState = Known(FindState(first.value()), "state", first.value());
    }
}

}  // namespace Vessa::Engine
