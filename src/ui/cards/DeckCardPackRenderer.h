#pragma once

#include "engine/text/Text.h"
#include "ui/cards/CardPackRenderer.h"
#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::UI {

class DeckCardPackRenderer;

/// The focus on a stack of the deck popup.
class DeckCardPackRendererNavigationItem : public ManualNavigationItem {
public:
    explicit DeckCardPackRendererNavigationItem(DeckCardPackRenderer& stack) : cardPackRenderer(stack) {}

    DeckCardPackRenderer& cardPackRenderer;

    void OnNavigationItemPressed(bool confirmButton) override;
    void SetNavigationItemSelected(bool selected) override;
};

/// All the copies of one card that Vessa holds, stacked, with their number.
class DeckCardPackRenderer : public CardPackRenderer {
public:
    explicit DeckCardPackRenderer(const FanStyle& style);

    DeckCardPackRendererNavigationItem& navigationItem;

    void SetData(const Core::Card& card, int quantity) override;
    float GetWidth() const;
    /// Enlarges the number of a stack that is shown at a small `scale`.
    void KeepCountReadable(float scale);

private:
    Text& _count;
};

}  // namespace Vessa::UI
