#pragma once

#include <string_view>

#include "content/GameMode.h"
#include "ui/Widgets.h"

namespace Vessa::UI {

/// How a choice of the menus is pictured and named.
struct Emblem {
    std::string_view picture;
    std::string_view nameKey;
    /// The colour of the niche it stands in.
    Color niche;
};

const Emblem& EmblemOf(Core::GameMode gameMode);
const Emblem& EmblemOf(Core::RunType runType);

/// An ivory tablet with an emblem in a niche and its name underneath. What lies below `TEXT_TOP`,
/// measured from its top edge, is left to its owner.
struct EmblemCard {
    static constexpr float WIDTH = 264;
    static constexpr float TEXT_TOP = 244;

    /// Dresses `node` itself.
    EmblemCard(Node& node, float height, const Emblem& shown);

    void Show(const Emblem& shown);

    Image& background;
    Image& niche;
    Image& icon;
    Text& label;
};

}  // namespace Vessa::UI
