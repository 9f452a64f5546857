/*
 * Fixes the cell size and column count of each collection page, and leaves its items to ListItems,
 * which the base class calls whenever the page is filled.
 */
#pragma once

#include "ui/screens/stats/CollectionPage.h"

// The five kinds of things that a profile collects.
namespace Vessa::UI {

class CardsContent : public CollectionPage {
public:
    // 11 cells of 100 take 1100 of the 1128 units inside the well.
    CardsContent() : CollectionPage({100, 130}, 11) {}

private:
    std::vector<Action> ListItems() override;
};

class MonstersContent : public CollectionPage {
public:
    MonstersContent() : CollectionPage({110, 116}, 10) {}

private:
    std::vector<Action> ListItems() override;
};

class MemoriesContent : public CollectionPage {
public:
    // 5 cells of 210 take 1050, which leaves a margin of 39.
    MemoriesContent() : CollectionPage({210, 195}, 5) {}

private:
    std::vector<Action> ListItems() override;
};

class FriendsContent : public CollectionPage {
public:
    // 7 cells of 156 take 1092, which leaves 18.
    FriendsContent() : CollectionPage({156, 195}, 7) {}

private:
    std::vector<Action> ListItems() override;
};

class PowersContent : public CollectionPage {
public:
    PowersContent() : CollectionPage({100, 130}, 11) {}

private:
    std::vector<Action> ListItems() override;
};

}  // namespace Vessa::UI
