/*
 * Declares a pack that pointer and manual navigation drive alike: both end in the same two events,
 * which carry the pack itself. The listener decides what a click means and answers with SetCopies
 * or SetSelected. SetData has to come first, since the rest works on the card it stores.
 */
#pragma once

#include <vector>

#include "engine/text/Text.h"
#include "ui/cards/CardPackRenderer.h"
#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::UI {

/// A pack on offer: one fan for each copy taken, raised while it is chosen, over its name and count.
class CardPackRendererList : public ManualNavigationItem, public PointerHandler {
public:
    CardPackRendererList();

    Event<CardPackRendererList&, bool> mouseOverListeners;
    Event<CardPackRendererList&> mouseClickListeners;

    void SetData(const Core::Card& card, int quantity);
    // Valid only after SetData; until then the pointer is null.
    const Core::Card& Card() const { return *_card; }
    /// Cards in one copy.
    int Quantity() const { return _quantity; }
    // Counted from the fans themselves, so it cannot differ from what is shown.
    int Copies() const { return static_cast<int>(_renderers.size()); }
    void SetCopies(int copies);
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);

    void OnPointerEnter(const PointerEvent&) override { mouseOverListeners(*this, true); }
    void OnPointerExit(const PointerEvent&) override { mouseOverListeners(*this, false); }
    void OnPointerClick(const PointerEvent&) override { mouseClickListeners(*this); }
    void OnNavigationItemPressed(bool confirmButton) override;
    void SetNavigationItemSelected(bool selected) override;

private:
    void AddFan();
    void UpdateTransforms();

    Node& _pose;
    Node& _fans;
    Text& _count;
    Node& _tick;
    Text& _name;
    Node& _arrow;
    // Not owned: the definition passed to SetData must outlive the pack.
    const Core::Card* _card = nullptr;
    int _quantity = 0;
    bool _selected = false;
    /// Newest first.
    std::vector<CardPackRenderer*> _renderers;
};

}  // namespace Vessa::UI
