#pragma once

#include "engine/scene/Node.h"

namespace Vessa {

/// The layer above the other widgets to which tooltips move while they show.
class ToolTipLayer : public Component {
public:
    static inline ToolTipLayer* Instance = nullptr;

    ToolTipLayer() { Instance = this; }
    ~ToolTipLayer() override {
        if (Instance == this) Instance = nullptr;
    }

    void ClearLayer() {
        for (Node* tip : node.Children()) tip->SetActive(false);
    }
};

}  // namespace Vessa
