/*
 * Maps game modes and run types to a picture, a name key and a niche colour, and draws them on a
 * card. EmblemOf picks the table entry and Show applies it, so one card can be given another
 * emblem later.
 */
#include "ui/screens/Emblems.h"

#include <array>

#include "engine/assets/Assets.h"

namespace Vessa::UI {
namespace {

// The enum's numeric value is the index, so the order here must follow Core::GameMode. The numbers
// in the name keys do not.
constexpr std::array<Emblem, 3> GAME_MODES{{
    {"ui_mode_normal", "Mode_2", Color::Hex(0x4F7DC2)},
    {"ui_mode_easy", "Mode_1", Color::Hex(0xEBC468)},
    {"ui_mode_nightmare", "Mode_3", Color::Hex(0xB8403F)},
}};

// Indexed by the value of Core::RunType, in the same way.
constexpr std::array<Emblem, 4> RUN_TYPES{{
    {"run_tolvar", "RunType_Tolvar", Color::Hex(0xEBC468)},
    {"run_descent", "RunType_Descent", Color::Hex(0x4F7DC2)},
    {"run_hades", "RunType_Hades", Color::Hex(0x86609B)},
    {"run_chronos", "RunType_Chronos", Color::Hex(0x5FB09A)},
}};

Image& AddNiche(Node& card) {
    Image& niche = AddPicture(card, "menu_niche", {216, 176});
    niche.node.Anchored(Anchor::top).At(0, -22);
    AddPicture(niche.node, "menu_niche_frame", niche.node.size);
    return niche;
}

}  // namespace

const Emblem& EmblemOf(Core::GameMode gameMode) {
    // A value beyond the table throws std::out_of_range.
    return GAME_MODES.at(static_cast<std::size_t>(gameMode));
}

const Emblem& EmblemOf(Core::RunType runType) {
    return RUN_TYPES.at(static_cast<std::size_t>(runType));
}

EmblemCard::EmblemCard(Node& node, float height, const Emblem& shown)
    : background(node.Sized(WIDTH, height).Add<Image>("ui_panel_light")),
      niche(AddNiche(node)),
      icon(niche.node.AddChild("emblem").Sized(132, 132).At(0, -8).Add<Image>()),
      label(AddLabel(node, "", {.box = {WIDTH - 40, 40}, .size = 24, .bold = true})) {
    label.node.Anchored(Anchor::top).At(0, -202);
    // The parts are created without an emblem, and this call fills them in.
    Show(shown);
}

void EmblemCard::Show(const Emblem& shown) {
    // The frame is a separate image, so the colour is set on the niche alone.
    niche.color = shown.niche;
    icon.sprite = Assets::Get<Sprite>(shown.picture);
    SetLabelKey(label, std::string(shown.nameKey));
}

}  // namespace Vessa::UI
