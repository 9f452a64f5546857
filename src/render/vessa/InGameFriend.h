#pragma once

#include "engine/Engine.h"
#include "engine/scene/Require.h"

namespace Vessa::Renderer {

/// One companion's place beside Vessa.
class InGameFriend : public Component {
public:
    InGameFriend() : _picture(Require<SpriteRenderer>(node, "body")), _animator(Require<Animator>(node)) {}

    void Show(const Sprite* sprite) {
        _picture.sprite = sprite;
        node.SetActive(true);
    }

    /// Companions do not move in step.
    void OnEnable() override {
        constexpr float PHASE_STEP = 0.37f;
        _animator.Play("Friend", std::fmod(PHASE_STEP * static_cast<float>(node.SiblingIndex()), 1.0f));
    }

private:
    SpriteRenderer& _picture;
    Animator& _animator;
};

}  // namespace Vessa::Renderer
