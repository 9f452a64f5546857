/*
 * Checks general helpers for text, numbers, lists, grids, scene nodes and asset loading. Pure
 * functions are compared with worked values. Tests on nodes build a small scene and step the
 * engine before they look, because layout, destruction and fades take effect over frames. The
 * loading test runs a coroutine to its end and then collects the errors it logged.
 */
#include "foundation/AssetBundleSystem.h"
#include "foundation/Utility.h"
#include "support/EngineTest.h"

namespace Vessa::Testing {
namespace {

using namespace testing;
using Helpers = EngineTest;

TEST_F(Helpers, PadAndTakeRemainders) {
    EXPECT_EQ(Utility::Pad(7, 2, '0'), "07");
    // The minus sign counts towards the width and the padding goes before it, so -5 in three
    // places is "0-5". Text that is already longer is not cut.
    EXPECT_EQ(Utility::Pad(-5, 3, '0'), "0-5");
    EXPECT_EQ(Utility::Pad("123", 2, '0'), "123");
    // The result is not negative as with the % operator, which gives -1: -9 is -3 * 4 + 3.
    EXPECT_EQ(Utility::Modulus(-9, 4), 3);
}

TEST_F(Helpers, ShuffleIntoEveryOrderAlike) {
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector list{1, 2, 3};
        Utility::Shuffle(list);
        ++orders[list];
    }
    // Three items have 6 orders, so 6000 shuffles give about 1000 each. The standard deviation is
    // about 29, so the bounds lie more than three deviations away.
    EXPECT_THAT(orders, AllOf(SizeIs(6), Each(Pair(_, AllOf(Gt(900), Lt(1100))))));
}

TEST_F(Helpers, TurnAGridBothWays) {
    using Grid = Utility::Grid<int>;
    const Grid grid{{1, 2, 3}, {4, 5, 6}};
    // With the inner lists as rows, 1 turns counter-clockwise: the last column, 3 and 6, becomes
    // the first row. With -1 the first column, read upwards as 4 and 1, does.
    EXPECT_EQ(Utility::RotateRectangleArray(grid, 1), (Grid{{3, 6}, {2, 5}, {1, 4}}));
    EXPECT_EQ(Utility::RotateRectangleArray(grid, -1), (Grid{{4, 1}, {5, 2}, {6, 3}}));
}

TEST_F(Helpers, LimitTheRoomOfAPictureOnlyWhenItIsTooTall) {
    Node& column = Scene::Create("column");
    // The column fits its content, so its height shows the room that the slot asks for.
    column.Add<ColumnLayout>(LayoutStyle{.fitContent = true});
    Node& slot = column.AddChild("slot").Sized(50, 50);
    slot.Add<LayoutElement>();
    const Image& image = slot.AddChild("picture").Add<Image>("bull");

    // A limit of 20 cuts the slot of 50 down to 20. The limit of 2000 then gives 50 again, so the
    // earlier one does not stick.
    for (const auto& [maxHeight, room] : {std::pair(20, 20.0f), std::pair(2000, 50.0f)}) {
        Utility::SetParentLayoutElementPreferredHeightIfNeeded(image, maxHeight);
        Step();
        EXPECT_EQ(column.size.y, room);
    }
}

TEST_F(Helpers, HideRemovedChildrenAtOnceAndDestroyThemAtTheEndOfTheFrame) {
    Node& list = Scene::Create("list");
    for (const char* name : {"a", "b", "c"}) list.AddChild(name).Add<Image>(WHITE);
    list.AddChild("plain");

    // Keeps the first child with an Image and removes b and c. They are still in the list, but
    // inactive, until the frame ends, and "plain" has no Image and does not count.
    Utility::RemoveChildren<Image>(list, 1);
    EXPECT_FALSE(list.Child(2).ActiveSelf());
    Step();
    EXPECT_THAT(Utility::ListNames(list.Children()), ElementsAre("a", "plain"));
}

TEST_F(Helpers, CompareDepthAtTheFirstLevelThatDiffers) {
    Node& root = Scene::Create("root");
    Node& back = root.AddChild("back");
    back.AddChild("first");
    const Node& deep = back.AddChild("second");
    const Node& front = root.AddChild("front");
    // Nesting does not matter: the paths part below root, where "front" comes after "back". In the
    // last check one node is the ancestor of the other, so no level differs and the answer is
    // false.
    EXPECT_TRUE(Utility::IsAbove(front, deep));
    EXPECT_FALSE(Utility::IsAbove(deep, front));
    EXPECT_FALSE(Utility::IsAbove(deep, back));
}

TEST_F(Helpers, FadeOnlyTheActiveGraphicsThatAreNotSprites) {
    Node& root = Scene::Create("root");
    const Image& shown = root.Add<Image>(WHITE);
    const Image& hidden = root.AddChild("hidden").Hidden().Add<Image>(WHITE);
    const SpriteRenderer& sprite = root.AddChild("sprite").Add<SpriteRenderer>();

    Utility::GraphicsFadeTo(root, 0.25f, 0.5f, Ease::linear);
    // One second outlasts the fade of half a second, so the final values are compared.
    StepFor(1);
    EXPECT_THAT((std::array{shown.color.a, hidden.color.a, sprite.color.a}), ElementsAre(0.25f, 1, 1));
}

// The expectations sit in a coroutine because they use co_await. A missing picture gives null,
// while a missing cinematic throws, and both log an error.
Routine LoadMissingAssets() {
    EXPECT_EQ(co_await AssetBundleSystem::Load<Sprite>("no_picture"), nullptr);
    EXPECT_THROW(co_await AssetBundleSystem::LoadCinematic<Component>("no_film", Scene::Persistent()),
                 std::runtime_error);
}

TEST_F(Helpers, LogAMissingAsset) {
    Finish(LoadMissingAssets());
    EXPECT_TRUE(TakeError("Object not found : 'no_picture'"));
    EXPECT_TRUE(TakeError("Object not found : 'no_film'"));
}

}  // namespace
}  // namespace Vessa::Testing
