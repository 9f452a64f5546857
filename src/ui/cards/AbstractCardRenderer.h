#pragma once

#include <string>

#include "content/Card.h"
#include "engine/input/Input.h"
#include "ui/controls/AsyncImage.h"

namespace Vessa::UI {

/// The face of a card: a frame by its kind, its picture, and its replay and rarity markers.
/// It gives its node the size of a card; scale the node to show it smaller.
class AbstractCardRenderer : public Component, public PointerHandler {
public:
    AbstractCardRenderer();

    Core::CardPtr card;

    /// Holds all the pictures, so that they can be posed apart from the node.
    Node& holder;
    /// The frame, which is what the pointer hits.
    AsyncImage& backgroundImage;
    AsyncImage& contentImage;
    /// Stands in for the picture of the card "words".
    Node& text;
    Image& topLeftImage;
    Image& rareImage;

    virtual void SetData(Core::CardPtr shown);
    /// Shows a copy of a definition.
    void SetDefinition(const Core::Card& definition) { SetData(std::make_shared<Core::Card>(definition)); }
    virtual void UpdateRenderer() { SetData(card); }
    /// True to show the plain picture rather than the variant that the run's powers make of it.
    virtual bool Stats() const { return false; }

    static std::string BackgroundImagePath(const std::string& kind) { return "c_b_" + kind; }
    std::string ContentImagePath(const std::string& cardName) const;

protected:
    virtual void SetBackgroundImage();
    /// Recolours the frame, the picture and the markers.
    void SetMaterial(const Material& material);

private:
    void SetContentImage(const std::string& cardName);
};

}  // namespace Vessa::UI
