#pragma once

#include "ui/cards/AbstractCardRenderer.h"
#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::UI {

class CollectionPage;

/// A card of the collection. It lies a little askew, and face down until it has been found.
class StatsCardRenderer : public AbstractCardRenderer {
public:
    StatsCardRenderer(CollectionPage& page, const Core::Card& definition);

    Node& lockedOverlay;

    bool Stats() const override { return true; }
    void Deselect();

    void OnPointerEnter(const PointerEvent&) override;

private:
    /// Gives it a new tilt, and takes it to a scale.
    void Settle(float scale);

    CollectionPage& _page;
    int _playedCount = 0;
};

/// Lets the focus rest on such a card.
class StatsCardRendererNavigationItem : public ManualNavigationItem {
public:
    explicit StatsCardRendererNavigationItem(StatsCardRenderer& card);

    void OnNavigationItemPressed(bool) override {}
    void SetNavigationItemSelected(bool selected) override;

private:
    StatsCardRenderer& _cardRenderer;
    Node& _gamepadSelection;
};

}  // namespace Vessa::UI
