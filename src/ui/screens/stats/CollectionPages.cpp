/*
 * Supplies the items of each collection page as a list of steps that CollectionPage runs later,
 * one at a time. A step adds a child node to the page's list and puts the matching item component
 * on it. Nothing is created while the list is being made.
 */
#include "ui/screens/stats/CollectionPages.h"

#include "content/DataManager.h"
#include "core/rules/MonsterUtil.h"
#include "ui/screens/stats/StatsCardRenderer.h"
#include "ui/screens/stats/StatsItems.h"

namespace Vessa::UI {
namespace {

/// The step that adds the item of a definition.
template <class Item, class Definition>
Action AddsItem(CollectionPage& page, const Definition& definition) {
    // Both are captured by reference, so the definition must still exist when the step runs; a
    // local copy would not do. The word template is needed because the type of the AddChild call
    // depends on Definition.
    return [&page, &definition] { page.list.AddChild(definition.name).template Add<Item>(page, definition); };
}

template <class Item>
std::vector<Action> AddsEach(CollectionPage& page, const auto& definitions) {
    std::vector<Action> steps;
    for (const auto& definition : definitions) steps.push_back(AddsItem<Item>(page, definition));
    return steps;
}

}  // namespace

std::vector<Action> CardsContent::ListItems() {
    return AddsEach<StatsCardRenderer>(*this, Core::Content().cardsByName);
}

std::vector<Action> MonstersContent::ListItems() {
    std::vector<Action> steps;
    for (const Core::Monster& monster : Core::Content().monstersByName) {
        // Left out here, a monster takes up neither a cell nor a pause.
        if (Core::MonsterUtil::UseInStats(monster))
            steps.push_back(AddsItem<StatsMonsterRenderer>(*this, monster));
    }
    return steps;
}

std::vector<Action> MemoriesContent::ListItems() {
    std::vector<Action> steps;
    for (int index = 0; index < Core::Constants::Instance->MEMORY_MOVIE_COUNT; ++index) {
        // The index is captured by value, since the loop variable is gone when the step runs. The
        // nodes are named "0", "1" and so on.
        steps.emplace_back(
            [this, index] { list.AddChild(std::to_string(index)).Add<StatsMemoryItem>(*this, index); });
    }
    return steps;
}

std::vector<Action> FriendsContent::ListItems() {
    return AddsEach<StatsFriendItem>(*this, Core::Content().friends);
}

std::vector<Action> PowersContent::ListItems() {
    return AddsEach<StatsPowerItem>(*this, Core::Content().powersByName);
}

}  // namespace Vessa::UI
