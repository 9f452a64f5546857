#pragma once

#include <string>
#include <vector>

#include "content/EnumNames.h"

namespace Vessa::Core {

struct Answer {
    std::string text;  ///< "ok" marks the popup as one that is confirmed rather than dismissed.
    std::string funct;
    bool progressBar = false;
};

/// How the popup frame dresses the content of that name.
struct Popup {
    enum class Family { upgrade, show, menu, info };
    enum class Color { blue, yellowGrey, grey, red };

    std::string name;
    int image = 0;
    Family family = Family::upgrade;
    Color color = Color::blue;
    std::vector<Answer> answers;
};

EnumNames NamesOf(Popup::Family);
EnumNames NamesOf(Popup::Color);

}  // namespace Vessa::Core
