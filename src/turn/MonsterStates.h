#pragma once

// What `Monster::specificState` means to the monsters that step through it.
namespace Vessa::Core {

struct CurseState {
    static constexpr int hidden = 0, revealed = 1, spent = 2;
};

struct CyclopState {
    static constexpr int submerged = 0, emerged = 1;
};

struct BearState {
    static constexpr int unhappy = 0, happy = 1;
};

/// Charon counts down to this stage, at which his death is final.
inline constexpr int CHARON_LAST_STAGE = 1;
/// Tolvar counts the potions he was given; this many mend him.
inline constexpr int TOLVAR_MENDED_STAGE = 3;

}  // namespace Vessa::Core
