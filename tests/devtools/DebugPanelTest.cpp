/*
 * Works the debug tools through simulated clicks and typing, then checks the game behind them.
 * Most tests start a run, arrange a known hand or board, press widgets by path and compare run,
 * profile or files afterwards. Selections in the tools persist between presses, so what a slot
 * does depends on whether a catalogue entry was pressed before it.
 */
#include "core/PlayerController.h"
#include "devtools/DevToolsTest.h"
#include "devtools/saves/DebugSavePanels.h"
#include "save/SaveManager.h"

namespace Vessa::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace SaveManager = Core::DataManagement::SaveManager;

using DebugPanel = DevToolsTest;

TEST_F(DebugPanel, AGameArrangedByClicksIsSavedLoadedAndPlayedOn) {
    StartRun();
    const Names handBefore = HandNames();
    OpenTab("Monsters");
    Press("catalogue/skelet");
    Press("board/0, 0");
    OpenTab("Cards");
    Press("catalogue/fireball");
    Press("Hand/0");
    OpenTab("Powers");
    Press("compass");
    Open("Save");
    Fill("newName", "my board");
    Press("New save");
    CloseTools();
    Settle();
    // Taken after saving and before the fireball is played, so these are the values that loading
    // must bring back.
    const Names column = ColumnNames(0);
    const Names hand = HandNames();
    ASSERT_EQ(column.front(), "skelet");
    ASSERT_EQ(hand.front(), "fireball");
    ASSERT_EQ(hand.size(), handBefore.size() + 1);
    // This moves the live game away from the saved one; otherwise a load that did nothing could
    // pass.
    Play("fireball", {0, 0});

    Open("Load");
    Press("files/my board/pick");
    EXPECT_FALSE(Views().debugLoadPanel->IsActive());
    // Loading has closed its own window, so only the bar is left to close; CloseTools would throw
    // for want of a ui_close.
    Press("corner");
    Settle();

    EXPECT_EQ(ColumnNames(0), column);
    EXPECT_EQ(HandNames(), hand);
    EXPECT_THAT(CurrentRun().ActivePowers(), Contains("compass"));
    // Holding the pointer keeps the monster alive after it leaves the board, so that its position
    // can still be asked for.
    const Core::MonsterPtr placed = Column(0).front();
    Play("fireball", {0, 0});
    EXPECT_EQ(Game().level->FindMonsterPosition(placed), NO_CELL);
}

TEST_F(DebugPanel, WithoutAProfileOrARunTheTabsOfferNothing) {
    ASSERT_FALSE(Game().profile);
    for (const char* tab :
         {"Vessa", "Cards", "Monsters", "Powers", "Companions", "Memories", "Sign", "Skills"}) {
        OpenTab(tab);
        EXPECT_THAT(Widget("page").GetAllInChildren<Control>(), IsEmpty()) << tab;
    }
    // The button exists even without a run, and pressing it must simply do nothing.
    Press("bar/ladder");

    // Behind the title a saved run is loaded, but it has no views.
    StartRun();
    Launch({.fixture = "rules", .debug = true});
    ASSERT_TRUE(Game().run);
    OpenTab("Monsters");
    EXPECT_THAT(Widget("page").GetAllInChildren<Control>(), IsEmpty());
}

TEST_F(DebugPanel, SlotsInsertAndDeleteCards) {
    StartRun();
    GivenHand({"sword", "arrow"});
    GivenDeck({"potion"});
    OpenTab("Cards");
    // Nothing is picked yet. Slots 2 and 1 lie past the last card and change nothing, while Hand/0
    // deletes the sword and leaves only the arrow. With the whip picked, Hand/1 makes arrow, whip
    // and Deck/0 makes whip, potion. The ladder then goes to the front of the hand.
    Press("Hand/2");
    Press("Deck/1");
    Press("Hand/0");
    Press("catalogue/whip");
    Press("Hand/1");
    Press("Deck/0");
    Press("bar/ladder");

    EXPECT_THAT(HandNames(), ElementsAre("ladder", "arrow", "whip"));
    EXPECT_THAT(DeckNames(), ElementsAre("whip", "potion"));
}

TEST_F(DebugPanel, TheGridFollowsTheFloor) {
    StartRun();
    GivenBoard({{"skelet"}, {"skelet"}, {"skelet"}});
    OpenTab("Monsters");
    EXPECT_EQ(TextOf("2, 0/occupant"), "skelet");
    CloseTools();
    GivenBoard({{"skelet", "archer"}, {"skelet"}});
    OpenTab("Monsters");
    // Widget throws when nothing visible matches, which shows that the third column is gone from
    // the grid.
    EXPECT_THROW(Widget("2, 0"), std::runtime_error);

    // With no monster picked, pressing an occupied cell empties it, and the archer behind has to
    // be in front after the turn.
    Press("0, 0");
    CloseTools();
    EndTurn();
    EXPECT_EQ(ColumnNames(0).front(), "archer");
}

TEST_F(DebugPanel, NumbersAreTakenAsTypedAndFloorsByName) {
    StartRun();
    OpenTab("Vessa");
    // A start value other than 0 makes sure that the 0 below comes from the unreadable text.
    CurrentRun().coins = 3;
    Fill("Health", "99");
    Fill("Coins", "lots");
    EXPECT_EQ(CurrentRun().currentHealth, 99);
    EXPECT_EQ(CurrentRun().coins, 0);

    const std::string first = FloorName();
    Fill("floorName", "nowhere");
    // An unknown name must be harmless: the tools have to go on working for the next press.
    Press("Go to the floor named");
    Press("Go to the next floor");
    Settle();
    EXPECT_NE(FloorName(), first);
    Fill("floorName", first);
    Press("Go to the floor named");
    Settle();
    EXPECT_EQ(FloorName(), first);
}

TEST_F(DebugPanel, ShowingATabChangesNothing) {
    StartRun();
    // An upgrade that requires another power is made active without it, a state the tab must show
    // without correcting it.
    const auto upgrade = std::ranges::find_if(
        Content().powersByName, [](const Core::Power& power) { return !power.onlyWithPower.empty(); });
    ASSERT_NE(upgrade, Content().powersByName.end());
    const Names signs = Content().GetSignNames();
    CurrentRun().activePowers = {upgrade->name};
    Game().playerController->GetSign(signs.at(1));
    OpenTab("Powers");
    OpenTab("Sign");

    // The state is changed behind the tabs, so reopening them has to update the toggles. If that
    // update counted as a click, the run or the profile would be altered.
    CurrentRun().activePowers = {upgrade->onlyWithPower};
    Game().playerController->GetSign(signs.at(0));
    OpenTab("Powers");
    OpenTab("Sign");

    EXPECT_THAT(CurrentRun().activePowers, ElementsAre(upgrade->onlyWithPower));
    EXPECT_EQ(Profile().SignName(), signs[0]);
    EXPECT_TRUE(IsOn(signs[0]));
}

TEST_F(DebugPanel, OneSignAtMostIsOn) {
    Game().CreateProfile(0);
    const Names signs = Content().GetSignNames();
    OpenTab("Sign");
    Press(signs.at(0));
    Press(signs.at(1));
    EXPECT_FALSE(IsOn(signs[0]));
    EXPECT_EQ(Profile().SignName(), signs[1]);
    // Pressing the sign that is on takes it off and leaves none; pressing it again puts it back.
    Press(signs[1]);
    EXPECT_EQ(Profile().sign, nullptr);
    Press(signs[1]);
    EXPECT_EQ(Profile().SignName(), signs[1]);
}

TEST_F(DebugPanel, ANameThatCouldLeaveTheFolderIsRefused) {
    StartRun();
    // The list is taken once the run has started, so files written by the start itself do not
    // count as a difference.
    const auto files = SaveManager::GetFileNames();
    Open("Save");
    for (const char* name : {"../escaped", ""}) {
        Fill("newName", name);
        Press("New save");
        EXPECT_THAT(TextOf("status"), HasSubstr("not a valid name"));
    }
    EXPECT_EQ(SaveManager::GetFileNames(), files);
    EXPECT_FALSE(std::filesystem::exists(dataDirectory.path / "escaped.bin"));
}

TEST_F(DebugPanel, AFileThatCannotBePlayedChangesNothing) {
    // Saved with a profile but before any run, so the file "idle" has nothing to play on.
    Game().CreateProfile(0);
    SaveManager::SaveGame("idle");
    StartRun();
    GivenHand({"sword"});
    SaveManager::SaveGame("0");
    System::WriteFileSynced(SaveManager::GetSaveFilePath("damaged"), "not a save");
    System::WriteFileSynced(SaveManager::GetDirPath() / "dotless", "");
    const Core::Run* run = &CurrentRun();

    Open("Load");
    for (const std::string line : {"0.bin", "damaged", "idle", "dotless"}) {
        Press("files/" + line + "/pick");
        EXPECT_THAT(TextOf("status"), HasSubstr(line));
        // The address is compared: a load that replaced the run, even by an equal one, would be
        // noticed.
        EXPECT_EQ(Game().run.get(), run) << line;
    }
    Press("files/damaged/ui_trash");
    EXPECT_FALSE(SaveManager::SaveFileExists("damaged"));
    CloseTools();
    // The game must still take input after the refused loads.
    Select("sword");
}

}  // namespace
}  // namespace Vessa::Testing
