#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/text/Text.h"

namespace Vessa::UI {

/// How much of something is still missing to the next level-up.
class SimpleCounter : public Component {
public:
    explicit SimpleCounter(std::string_view icon);

    Text& countText;

    /// Shows the value without a punch.
    void Init(int count);
    void SetCount(int value);
    int Count() const { return _count; }

private:
    int _count = 0;
    Tween _punch;
};

}  // namespace Vessa::UI
