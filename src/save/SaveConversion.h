#pragma once

#include <array>
#include <memory>

#include <SaveData.pb.h>

#include "core/Level.h"
#include "core/Profile.h"
#include "core/Run.h"

namespace Vessa::Core::DataManagement {

/// The state that a save holds, not yet part of any game. Its cards and monsters are plain copies of
/// their definitions with the stored state on top.
struct SavedGame {
    std::unique_ptr<Profile> profile;
    std::unique_ptr<Run> run;  ///< The run and its board come together or not at all.
    std::unique_ptr<Level> level;
};

/// Stores the true values behind everything that portal mode hides. The time stamp is left to the caller.
vessa::SaveData CreateSaveData(const Profile& profile, const Run* run, const Level* level);
vessa::CardData CreateCardData(const Card& card);
vessa::MonsterData CreateMonsterData(const Monster& monster);

/// Throws `SaveError` for anything that the game could not play.
SavedGame ApplySaveData(const vessa::SaveData& data);
/// These two set the stored state of an instance, and leave its name alone.
void ApplyCardData(const vessa::CardData& data, Card& card);
void ApplyMonsterData(const vessa::MonsterData& data, Monster& monster);

/// The damage types by the number under which they are stored, which is not the game's own order.
inline constexpr std::array STORED_DAMAGE_TYPES = {Card::DamageType::weapon,      Card::DamageType::magic,
                                                   Card::DamageType::unstoppable, Card::DamageType::none,
                                                   Card::DamageType::heal,        Card::DamageType::poison};

/// Converts between a game enumeration and the stored one that has the same numbers, 0 to `last`.
/// Any other number becomes `fallback`.
template <class To, class From>
To ConvertEnum(From value, To last, To fallback) {
    const int number = static_cast<int>(value);
    return number >= 0 && number <= static_cast<int>(last) ? static_cast<To>(number) : fallback;
}

}  // namespace Vessa::Core::DataManagement
