#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/animation/Ease.h"

namespace pugi {
class xml_node;
}

namespace Vessa::Engine {

/// A state machine and its clips, as read from XML and shared by every animator that plays it.
struct AnimatorController {
    enum class Channel { position, scale, rotation, color, alpha, flash, sprite, active };

    struct Key {
        float time = 0;
        glm::vec4 value{0};
        Ease ease = Ease::inOutSine;
        std::string sprite;
    };
    struct Track {
        std::size_t target;
        Channel channel;
        std::vector<Key> keys;
    };
    struct Cue {
        float time;
        std::string name;
        std::string text;
    };
    struct Condition {
        enum class Test { equal, unequal, greater, less };
        std::size_t parameter;
        Test test;
        int value;
    };
    struct Transition {
        std::size_t state;
        std::vector<Condition> conditions;
        std::optional<float> exit;
        float blend = 0;
        /// For a transition from any state: those from which it is not taken.
        std::vector<std::size_t> except;
    };
    struct State {
        std::string name;
        float length = 0;
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<Cue> cues;
        std::vector<Transition> transitions;
    };
    struct Parameter {
        std::string name;
        bool trigger = false;
        int initial = 0;
    };

    std::string name;
    std::vector<Parameter> parameters;
    /// The nodes that any of its tracks move.
    std::vector<std::string> targets;
    std::vector<State> states;
    std::vector<Transition> anyState;
    std::size_t defaultState = 0;

    std::optional<std::size_t> FindParameter(std::string_view parameter) const;
    std::optional<std::size_t> FindState(std::string_view state) const;

    /// Adds what an `<animator>` element says to what is there already. A mistake in it throws.
    void Read(const pugi::xml_node& element);
};

}  // namespace Vessa::Engine
