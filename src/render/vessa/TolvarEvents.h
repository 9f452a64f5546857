#pragma once

#include "engine/Engine.h"

namespace Vessa::Renderer {

/// Answers the events of Tolvar's last animation, in which he is whole again.
class TolvarAnimatorEvent : public Component {
public:
    TolvarAnimatorEvent();
};

/// Answers the events of the animations in which Tolvar comes to Vessa's rescue.
class TolvarHelpAnimatorEvent : public Component {
public:
    TolvarHelpAnimatorEvent();
};

}  // namespace Vessa::Renderer
