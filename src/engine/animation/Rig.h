#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/graphics/Graphic.h"

namespace Vessa::Engine {

/// The nodes that one animator moves, and the poses it puts on them.
class Rig {
public:
    bool IsBound() const { return _root != nullptr; }
    void Bind(Node& root, const AnimatorController& controller);
    /// Puts every node back to rest and forgets it.
    void Release();

    /// Remembers the present poses to fade from.
    void BeginBlend();
    /// Poses the nodes as the clip is at `time`; `weight` is how far the fade from the last state has come.
    void Show(const AnimatorController::State& state, float time, float weight);

private:
    struct Limb {
        Handle<Node> node;
        Handle<SpriteRenderer> renderer;
        Handle<Image> image;
        bool posed = false;
        Pose pose;
        Pose blendFrom;
        // What the clip asks for in this frame, and what is shown.
        const std::string* wantedSprite = nullptr;
        const std::string* shownSprite = nullptr;
        const Sprite* shownOver = nullptr;
        std::optional<bool> wantedActive;
        std::optional<bool> shownActive;
        bool activeAtRest = true;
    };

    static void Sample(const AnimatorController::Track& track, float time, Limb& limb);
    static void ShowSprite(Limb& limb);
    static void ShowActive(Limb& limb);

    Node* _root = nullptr;
    std::vector<Limb> _limbs;
};

}  // namespace Vessa::Engine
