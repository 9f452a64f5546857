#pragma once

#include <string>

#include "render/monsters/MonsterRenderer.h"

namespace Vessa::Renderer {

/// A monster whose body is one picture, chosen by its `img`.
class SimplifiedMonsterRenderer : public MonsterRenderer {
public:
    SimplifiedMonsterRenderer();

    void SetData(Core::MonsterPtr shown, int boardColumn) override;

    SpriteRenderer& bodySpriteRenderer;
    /// Keeps the picture that the template gives the body.
    bool alwaysUseDefaultBodySprite = false;

protected:
    virtual const Sprite* GetBodySprite() const;
    virtual std::string ImagePath() const;
};

}  // namespace Vessa::Renderer
