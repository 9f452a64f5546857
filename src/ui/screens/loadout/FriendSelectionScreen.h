#pragma once

#include <string_view>
#include <vector>

#include "content/Items.h"
#include "ui/screens/loadout/LoadoutScreen.h"

namespace Vessa::UI {

class FriendItem;

/// Chooses the companions of the next run; one too many sends the longest-serving home. It changes the
/// profile without saving it.
class FriendSelectionScreen : public LoadoutScreen {
public:
    FriendSelectionScreen();

    /// In the order of the catalogue.
    std::vector<FriendItem*> friendItems;
    Text& placesText;

    void ShowConfirmButton(FriendItem& item);
    void OnFriendItemHovered(bool hover, const FriendItem& item);
    /// The cards that a companion adds to the first deck; null when it adds none.
    static const Core::Deck* FindAssociatedDeck(const Core::Friend& companion);
    FriendItem* GetFriendItem(std::string_view name) const;

    void OnEnable() override;

private:
    void Confirm(LoadoutItem& item) override;
    void PopInAtRandom();
    void UpdatePlaces();
};

}  // namespace Vessa::UI
