#pragma once

#include <string>

#include "content/Items.h"
#include "content/Monster.h"
#include "engine/Engine.h"
#include "ui/controls/ManualNavigationItem.h"

// The items of the collection, but for the cards.
namespace Vessa::UI {

class CollectionPage;

/// A picture on a base. Until it has been found, it is only a shadow.
class StatsItem : public ManualNavigationItem, public PointerHandler {
public:
    Image& base;
    Image& image;

    bool IsLocked() const { return _locked; }

    void OnNavigationItemPressed(bool) override {}
    void SetNavigationItemSelected(bool selected) override;

protected:
    StatsItem(CollectionPage& page, float size);

    /// Without a picture it shows none.
    void SetData(const Sprite* picture, bool found);
    /// Tells what it is, or that it is still unknown.
    void Describe(std::string description);

    CollectionPage& _page;

private:
    Node& _gamepadSelection;
    bool _locked = true;
};

class StatsMonsterRenderer : public StatsItem {
public:
    StatsMonsterRenderer(CollectionPage& page, const Core::Monster& monster);

    void Deselect();
    void OnPointerEnter(const PointerEvent&) override;

private:
    const Core::Monster& _monster;
    int _qtyKilled = 0;
};

/// An icon that swells and tilts when it is pointed at.
class StatsIconItem : public StatsItem {
public:
    void Deselect();
    void OnPointerEnter(const PointerEvent&) override;

protected:
    StatsIconItem(CollectionPage& page, float size, std::string description);

private:
    void Pose(float degrees, float scale);

    std::string _description;
};

class StatsFriendItem : public StatsIconItem {
public:
    StatsFriendItem(CollectionPage& page, const Core::Friend& companion);
};

class StatsPowerItem : public StatsIconItem {
public:
    StatsPowerItem(CollectionPage& page, const Core::Power& power);
};

/// A memory movie; a click on one that has been found plays it again.
class StatsMemoryItem : public StatsItem {
public:
    StatsMemoryItem(CollectionPage& page, int index);

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnNavigationItemPressed(bool confirmButton) override;
    void SetNavigationItemSelected(bool selected) override;

private:
    void Turn(float degrees);

    int _index;
};

}  // namespace Vessa::UI
