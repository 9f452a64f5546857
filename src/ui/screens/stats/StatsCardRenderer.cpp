/*
 * Shows one card of the collection, covered by a back if the profile has not played it. The
 * constructor decides this once. Mouse and gamepad share one path: the navigation item calls
 * OnPointerEnter, which gives the page a callback to Deselect, enlarges the card and sets the
 * page's text.
 */
#include "ui/screens/stats/StatsCardRenderer.h"

#include "flow/Game.h"
#include "localization/LocalizationManager.h"
#include "ui/Descriptions.h"
#include "ui/Widgets.h"
#include "ui/screens/stats/CollectionPage.h"

namespace Vessa::UI {
namespace {

using Localization::Translate;

constexpr float CARD_SCALE = 0.7f;
constexpr int MAX_ANGLE = 5;
constexpr float HOVER_SCALE = 1.1f;
constexpr float HOVER_ANIM_DURATION = 0.15f;

}  // namespace

StatsCardRenderer::StatsCardRenderer(CollectionPage& page, const Core::Card& definition)
    : lockedOverlay(AddPicture(holder, "stats_card_back", Theme::CARD_SIZE).node), _page(page) {
    node.Scaled(CARD_SCALE).Add<StatsCardRendererNavigationItem>(*this);
    SetDefinition(definition);
    const Core::Profile* profile = Core::Game::Instance->profile.get();
    const bool found = profile && profile->statistics.playedCardCounts.contains(definition.name);
    if (found) {
        _playedCount = profile->statistics.playedCardCounts.at(definition.name);
    } else {
        // These stick out over the card's edge, where the overlay does not hide them.
        topLeftImage.node.SetActive(false);
        rareImage.node.SetActive(false);
    }
    lockedOverlay.SetActive(!found);
    Settle(1);
}

void StatsCardRenderer::Settle(float scale) {
    // Without this, a quick enter and leave would have two tweens pulling the holder to different
    // scales.
    Tweens::KillAll(holder);
    Tweens::Rotate(holder, static_cast<float>(Random::Range(-MAX_ANGLE, MAX_ANGLE)), HOVER_ANIM_DURATION);
    Tweens::Scale(holder, scale, HOVER_ANIM_DURATION);
}

void StatsCardRenderer::OnPointerEnter(const PointerEvent&) {
    // Comes before this card's own text is set, since a Deselect that ran afterwards would hide
    // that text again.
    _page.PassHighlightTo(*this, [this] { Deselect(); });
    Settle(HOVER_SCALE);
    // The overlay doubles as the lock flag, so hiding it for another reason would also give away
    // the card's text.
    if (lockedOverlay.ActiveSelf()) return _page.ShowUnknown();
    _page.ShowText(Translate("Stats_found", Core::GameUtil::GetCardInfoLine1(*card), _playedCount,
                             Translate("Card_" + card->name + "_name")));
}

void StatsCardRenderer::Deselect() {
    Settle(1);
    _page.HideText();
}

StatsCardRendererNavigationItem::StatsCardRendererNavigationItem(StatsCardRenderer& card)
    : _cardRenderer(card), _gamepadSelection(AddFocusOutline(node)) {}

void StatsCardRendererNavigationItem::SetNavigationItemSelected(bool selected) {
    _gamepadSelection.SetActive(selected);
    // Losing the focus only hides the outline; the card stays enlarged until its Deselect is
    // called.
    if (selected) _cardRenderer.OnPointerEnter({});
}

}  // namespace Vessa::UI
