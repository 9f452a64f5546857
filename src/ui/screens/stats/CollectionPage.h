#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Vessa::UI {

/// A statistics page that lists everything of one kind, found or not, over a line about the item
/// pointed at. Its items live only while it is shown, and appear one after another.
class CollectionPage : public Component {
public:
    ScrollView& scroll;
    /// The parent of the items.
    Node& list;
    Text& text;

    void UpdateContent();
    void Unload();

    /// Makes `item` the one that is pointed at: the one before is deselected, and `deselect` is kept
    /// for when the next comes.
    void PassHighlightTo(const Object& item, Action deselect);
    void ShowText(std::string line);
    /// What is said about an item that has not been found.
    void ShowUnknown();
    void HideText();

    void OnEnable() override { UpdateContent(); }
    void OnDisable() override { Unload(); }

protected:
    CollectionPage(Vec2 cellSize, int columns);

    /// For each item in order, a step that adds it to `list`.
    virtual std::vector<Action> ListItems() = 0;

private:
    Routine Fill(std::vector<Action> steps);

    Text& _hint;
    Event<> _deselectLast;
    Job _fill;
};

}  // namespace Vessa::UI
