#pragma once

#include "render/monsters/SimplifiedMonsterRenderer.h"

namespace Vessa::Renderer {

class WordAnimation;

/// The ferryman, whose lantern counts the lives he has left.
class CharonRenderer : public SimplifiedMonsterRenderer {
public:
    void SetData(Core::MonsterPtr shown, int boardColumn) override;
};

/// A hoplite, whose helmet tells his place in the line.
class HopliteRenderer : public SimplifiedMonsterRenderer {
public:
    void SetData(Core::MonsterPtr shown, int boardColumn) override;
};

/// A mask that throws words at Vessa.
class MouthMonsterRenderer : public SimplifiedMonsterRenderer {
public:
    MouthMonsterRenderer();

    /// An animation event.
    void StartWordAnimation();

private:
    WordAnimation& _wordAnimation;
};

}  // namespace Vessa::Renderer
