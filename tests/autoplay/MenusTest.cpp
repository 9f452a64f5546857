// The autoplayer's way through the pages before a run, where a monkey may meddle in between.

#include "autoplay/driver/Menus.h"
#include "ui/screens/MenuTest.h"

namespace Vessa::Testing {
namespace {

class AutoplayMenus : public MenuTest {
protected:
    /// Follows the autoplayer on an open page; false when it is still there after many clicks.
    bool LeavesThePage(Autoplay::Menus& menus, const UI::MenuScreen& page) {
        for (int click = 0; click < 40 && Visible(page); ++click) Press(menus.NextClick());
        return !Visible(page);
    }
};

TEST_F(AutoplayMenus, AChoiceMadeInAnotherProfileIsMadeAgain) {
    const Autoplay::Options options{.seed = 1};
    Autoplay::Menus menus(options);
    GivenFullProfile(0);
    const std::pair<UI::NewGameScreen::Tile*, UI::MenuScreen*> pages[] = {
        {&NewGame().memoriesTile, &Memories()},
        {&NewGame().friendsTile, &Friends()},
    };
    Press(Title().newGameButton);
    for (const auto& [tile, page] : pages) {
        Press(tile->node);
        ASSERT_TRUE(LeavesThePage(menus, *page));
    }
    ASSERT_THAT(Profile().activeFriends, testing::Not(testing::Contains("choiceChest")));
    Press(NewGame().backButton);

    // What the full profile had chosen is mostly locked here.
    GivenProfile(1, 1).achievementCompletedFriends = {"choiceChest"};
    Press(Title().newGameButton);
    for (const auto& [tile, page] : pages) {
        Press(tile->node);
        const bool left = LeavesThePage(menus, *page);
        EXPECT_TRUE(left) << page->node.name;
        if (!left) Press(page->backButton);
    }
    EXPECT_THAT(Profile().activeMemories, testing::SizeIs(1));
    EXPECT_THAT(Profile().activeFriends, testing::ElementsAre("choiceChest"));
}

TEST_F(AutoplayMenus, AChoiceForMoreCompanionsThanThereIsRoomForIsMadeAgain) {
    const Autoplay::Options options{.seed = 1};
    Autoplay::Menus menus(options);
    GivenFullProfile(0).activeMemories = {"friend"};
    OpenTile(NewGame().friendsTile);
    ASSERT_TRUE(LeavesThePage(menus, Friends()));
    ASSERT_THAT(Profile().activeFriends, testing::SizeIs(2));

    Press(NewGame().memoriesTile.node);
    Toggle(Memory("friend"));
    Press(Memories().backButton);
    Press(NewGame().friendsTile.node);
    EXPECT_TRUE(LeavesThePage(menus, Friends()));
    EXPECT_THAT(Profile().activeFriends, testing::SizeIs(1));
}

}  // namespace
}  // namespace Vessa::Testing
