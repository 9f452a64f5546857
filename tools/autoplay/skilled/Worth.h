#pragma once

#include <string_view>

#include "content/Card.h"

/// What an experienced player thinks that things are worth in the current run, counted in plain cards.
namespace Vessa::Autoplay::Worth {

/// Of a card that she owns.
float OfCard(const Core::Card& card);
/// Of so many more copies of a card.
float OfPack(std::string_view cardName, int quantity);
float OfSkill(std::string_view name);
float OfPower(std::string_view name);
/// Of one point of health, which rises with the cards that she has to spare.
float OfHealth();
/// Of the time that one move takes.
float OfMove();

/// How many more potions it takes to mend Tolvar; 0 in a run that does not lead to him.
int PotionsWanted();

}  // namespace Vessa::Autoplay::Worth
