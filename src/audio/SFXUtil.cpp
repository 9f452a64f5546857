/*
 * Chooses sound names for a played card and for a dying monster, and passes them to the audio
 * controller of the running game. A card is judged by its name first and by its kill effect only
 * if no name matches. An empty name means silence, and random draws decide on the extra voices.
 */
#include "audio/SFXUtil.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "engine/core/Random.h"
#include "flow/Game.h"

namespace Vessa::Audio::SFXUtil {
namespace {

using KillEffect = Core::Card::KillEffect;
using Family = Core::Monster::Family;

constexpr float VOICE_CHANCE = 0.33f;
constexpr float SNAKE_CRY_CHANCE = 0.67f;
constexpr float CAT_CRY_CHANCE = 0.5f;

// Callers may pass an empty choice unchecked; any other name needs `Game::Instance` to exist.
void Play(std::string_view name) {
    if (!name.empty()) Core::Game::Instance->audioController->PlaySFX(name);
}

// The result may be a view of `card.name` itself, so it must not outlive the card.
std::string_view SoundOf(const Core::Card& card) {
    const auto isOneOf = [&card](std::initializer_list<std::string_view> names) {
        return std::ranges::find(names, card.name) != names.end();
    };
    if (isOneOf({"ladder", "eye", "medusa", "vertebra", "inspiration", "dance"})) return "magic_card_generic";
    if (card.name == "words") return "vessa_no";
    if (card.name == "potion") return "confidence";
    if (card.name == "poison") return "vessa_sorrow";
    if (isOneOf({"mirror", "shield", "time", "trap", "tornado", "whip", "thunder", "tsunami", "amphora",
                 "lyre", "jaw"})) {
        return card.name;
    }
    // The effects `burn`, `tsunami` and `stun` end in the default and give no sound, so a new card
    // with one of them stays silent unless its name is listed above.
    switch (card.killEffect) {
        case KillEffect::cut: return "sword";
        case KillEffect::arrow: return "arrow";
        case KillEffect::blood: return "dagger";
        case KillEffect::boulder: return "boulder";
        case KillEffect::bomb: return "bomb";
        default: return {};
    }
}

}  // namespace

void HandlePlayCard(const Core::Card& card) {
    const std::string_view sound = SoundOf(card);
    Play(sound);
    if (sound == "confidence") Play("vessa_heal");
    if (Random::Value() <= VOICE_CHANCE) Play("vessa_play_card");
}

void OnMonsterDeath(const Core::Monster& monster, KillEffect killEffect) {
    // These effects silence the monster's own cry as well as the general death sound.
    if (killEffect == KillEffect::blood || killEffect == KillEffect::burn || killEffect == KillEffect::stun)
        return;
    Play(monster.family == Family::skelet   ? "skeleton_die"
         : monster.family == Family::knight ? "knight_die"
                                            : "monster_die");

    const float chance = monster.family == Family::snake ? SNAKE_CRY_CHANCE
                         : monster.family == Family::cat ? CAT_CRY_CHANCE
                                                         : 1;
    // The cry comes on top of the general sound. A monster without one makes no random draw, since
    // the test for an empty name comes first.
    if (!monster.deathSound.empty() && Random::Value() < chance) Play(monster.deathSound);
}

}  // namespace Vessa::Audio::SFXUtil
