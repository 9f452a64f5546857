#pragma once

#include "content/Constants.h"
#include "content/Database.h"
#include "content/xml/Document.h"

/// One conversion per kind of element, in a source file for each content file; docs/content-format.md
/// describes the attributes.
namespace Vessa::XML::Data {

Core::Constants GetConstants(const Element& root);

Core::Card GetCard(const Element& e);
Core::Deck GetDeck(const Element& e);
Core::ChestPack GetChestPack(const Element& e);
Core::Monster GetMonster(const Element& e);

/// The conditions that decks, chest packs and items share.
void GetRunConstraints(const Element& e, Core::RunConstraints& constraints);
Core::Skill GetSkill(const Element& e);
Core::Power GetPower(const Element& e);
Core::Friend GetFriend(const Element& e);
Core::Memory GetMemory(const Element& e);
std::shared_ptr<const Core::ClassicReward> GetReward(const Element& e);
Core::Sign GetSign(const Element& e);
Core::Hint GetHint(const Element& e);
Core::Popup GetPopup(const Element& e);

/// Without its floors, which come from the block that the element names.
Core::Chapter GetChapter(const Element& e);
Core::Floor GetFloor(const Element& e, const Core::Constants& constants, const Core::Database& database);

}  // namespace Vessa::XML::Data
