#pragma once

#include <string>
#include <utility>

#include "content/Items.h"

namespace Vessa::Core {

/// A chest's offer of a card that has no pack in the content.
struct SimpleChestPack final : IChestPack {
    SimpleChestPack() = default;
    explicit SimpleChestPack(std::string name) : cardName(std::move(name)) {}

    std::string GetCardName() const override { return cardName; }
    void SetCardName(std::string name) { cardName = std::move(name); }

    std::string cardName;
};

}  // namespace Vessa::Core
