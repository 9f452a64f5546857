/*
 * Checks how the score of a run becomes medals, how the player reveals and accepts them, and what
 * they change afterwards. The first two tests ask RewardUtil directly for slots and reward names;
 * the others work through the rewards panel, where items are clicked face up before the OK button
 * stores them. Profile state links the steps: basicRewardAcquired is the position in a fixed list
 * of first rewards, and the rewards list carries medals into the next StartRun. A test that
 * depends on that position must therefore set it before the panel is filled.
 */
#include "flow/FlowTest.h"
#include "flow/RewardUtil.h"
#include "flow/RunLifecycle.h"
#include "localization/LocalizationManager.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/run/GameOverPanel.h"

namespace Vessa::Testing {
namespace {

namespace RewardUtil = Core::RewardUtil;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// The name is read from the record that the reward fills in, which works alike for cards,
// companions, powers and signs.
std::string RewardName(const Core::RewardPtr& reward) {
    Core::IReward::Record record;
    reward->FillData(record);
    return record.name;
}

Names RewardNames(const RewardUtil::RewardList& rewards) {
    Names names;
    for (const Core::RewardPtr& reward : rewards) names.push_back(RewardName(reward));
    return names;
}

class Medals : public FlowTest {
protected:
    void SetUp() override { StartRun(); }

    static Core::Database& Catalogue() { return Core::DataManager::Instance->database; }
    // Moves the position in the fixed list to 1000, which these tests take as past its end, so
    // that rewards are drawn instead.
    static void GivenBasicRewardsAreTaken() { Profile().basicRewardAcquired = 1000; }

    // Opens the panel for a chosen score without playing a run to its end. SetData fills it before
    // it is activated, and Settle lets it come to rest before a test clicks anything.
    void ShowRewards(int score) {
        Core::GameUtil::HandleGameEndStatsCommon();
        Rewards().SetData(score);
        Rewards().node.SetActive(true);
        Settle();
    }

    // The search result is dereferenced unchecked, so the panel must already hold at least one
    // card item.
    static UI::SimpleRewardItem& FirstClassic() {
        return **std::ranges::find_if(
            Rewards().Items(), [](auto* item) { return dynamic_cast<UI::CardRewardItem*>(item) != nullptr; });
    }
};

TEST_F(Medals, TheScoreSetsSlotsAndRerolls) {
    using enum RewardUtil::RewardType;
    struct Case {
        int score, classics, powers, rerolls;
    };
    // The scores sit on both sides of the steps: 29 gives one classic and 30 two, 89 gives no
    // reroll and 90 the first. At 120 a power takes the place of a classic, so 3 and 0 become 2
    // and 1. A negative score still earns one classic.
    for (const Case& c : {Case{-5, 1, 0, 0},
                          {29, 1, 0, 0},
                          {30, 2, 0, 0},
                          {89, 3, 0, 0},
                          {90, 3, 0, 1},
                          {120, 2, 1, 1},
                          {209, 2, 1, 3},
                          {210, 3, 1, 3},
                          {389, 3, 1, 8},
                          {1000, 3, 1, 9}}) {
        SCOPED_TRACE(c.score);
        const RewardUtil::Slots slots = RewardUtil::GetRewardTypes(c.score, {});
        EXPECT_EQ(std::ranges::count(slots.types, Classic), c.classics);
        EXPECT_EQ(std::ranges::count(slots.types, Power), c.powers);
        EXPECT_EQ(slots.rerolls, c.rerolls);

        // While basic rewards remain there is one slot more, up to four in all. A score of 30 goes
        // from two slots to three, but 210 would reach 3 + 1 + 1 = 5 and stays at four.
        const auto whileBasicLasts =
            RewardUtil::GetRewardTypes(c.score, RewardUtil::GetBasicRewardList()).types;
        EXPECT_EQ(std::ssize(whileBasicLasts), std::min(c.classics + c.powers + 1, 4));
    }
}

TEST_F(Medals, ANewProfileMeetsCompanionsPowersAndSignsInAFixedOrder) {
    Core::Database& catalogue = Catalogue();
    catalogue.powersByName = {};
    catalogue.signsByName = {};
    catalogue.rewards.clear();
    // Only "f" has a reward value, and only "f" is expected in the list below.
    catalogue.friends = {{.name = "given"}, {.name = "f", .reward = 1}};
    for (const char* name : {"p0", "p1"}) {
        Core::Power power;
        power.name = name;
        power.reward = 1;
        catalogue.AddPower(power);
    }
    for (const char* name : {"s0", "s1"}) catalogue.AddSign({.name = name});
    for (const char* name : {"c0", "c1", "c2"}) {
        const auto classic = std::make_shared<Core::ClassicReward>();
        classic->name = name;
        catalogue.rewards.push_back(classic);
    }

    // Three classics come before the companion and again before each later power or sign, starting
    // over at c0. The list stops after fifteen entries, so s1 does not appear.
    EXPECT_THAT(
        RewardNames(RewardUtil::GetBasicRewardList()),
        ElementsAre("c0", "c1", "c2", "f", "p0", "c0", "c1", "c2", "p1", "c0", "c1", "c2", "s0", "c0", "c1"));
    // Each call moves the position on, so these two must stay in this order. Score 0 has two slots
    // and takes entries 0 and 1; score 60 has four and takes entries 2 to 5.
    EXPECT_THAT(RewardNames(RewardUtil::GetRewardList(0).selectedRewardList), ElementsAre("c0", "c1"));
    EXPECT_THAT(RewardNames(RewardUtil::GetRewardList(60).selectedRewardList),
                ElementsAre("c2", "f", "p0", "c0"));

    // Afterwards they are drawn, and a slot whose pool has run dry is left out.
    GivenBasicRewardsAreTaken();
    catalogue.rewards.pop_back();
    catalogue.signsByName = {};
    // Score 60 asks for three classics but only two are left, and neither is given twice. The
    // order is left open because they are drawn.
    EXPECT_THAT(RewardNames(RewardUtil::GetRewardList(60).selectedRewardList),
                UnorderedElementsAreArray({"c0", "c1"}));
}

TEST_F(Medals, ALostRunEndsInMedalsThatTheNextRunStartsWith) {
    Preferences::SetInt("isGetAdRevive", 1);
    // Measured before any medal is at work, as the base for the deck size of the second run.
    const std::size_t plainDeck = DeckNames().size() + HandNames().size();
    // A medal from earlier, which the exact match after the OK button shows to be replaced and not
    // added to.
    Profile().rewards = {Content().FindRewardByName("coins")};
    GivenBoard({{"skelet"}, {"stairs"}, {}});
    GivenHealth(1, 10);
    Click(Views().endTurnButton->node);
    ASSERT_TRUE(StepUntil([] { return Views().gameOverPanel->node.ActiveSelf(); }));
    StepFor(3);
    Shot("game_over");
    EXPECT_EQ(Views().gameOverPanel->gameOverText.text, Localization::Translate("GameOver_dead"));

    Settle();
    Shot("rewards_face_down");
    EXPECT_FALSE(Views().IsInteractionPermitted());
    EXPECT_FALSE(Rewards().okButton.ActiveSelf());
    RevealRewards();
    Click(Rewards().okButton);
    // A poor run has two slots, and a new profile fills them from the start of the fixed list,
    // which follows the order of the catalogue.
    EXPECT_THAT(RewardNames(Profile().rewards),
                ElementsAre(RewardName(Content().rewards[0]), RewardName(Content().rewards[1])));

    const auto& cards = *Content().FindRewardByName("sword");
    Profile().rewards.clear();
    for (const char* name : {"sword", "coins", "stars", "rerolls"})
        Profile().rewards.push_back(Content().FindRewardByName(name));
    // The power goes in last because the check of the active powers reads it with back().
    Profile().rewards.push_back(RewardUtil::ListPowerRewards(true).front());
    StartRun();
    EXPECT_EQ(DeckNames().size() + HandNames().size(), plainDeck + static_cast<std::size_t>(cards.number));
    EXPECT_EQ(CurrentRun().coins, Content().FindRewardByName("coins")->number);
    EXPECT_EQ(CurrentRun().xp, Content().FindRewardByName("stars")->number);
    EXPECT_EQ(CurrentRun().rerolls, Content().FindRewardByName("rerolls")->number);
    EXPECT_THAT(CurrentRun().activePowers, ElementsAre(RewardName(Profile().rewards.back())));
}

TEST_F(Medals, CompanionsAndSignsAreKeptForGood) {
    // Signs come once there are no more powers to give.
    Catalogue().powersByName = {};
    Profile().unlockedPowers.clear();
    const RewardUtil::RewardList basic = RewardUtil::GetBasicRewardList();
    // Four slots from position 2 cover entries 2 to 5, and entry 3 is the first companion, after
    // three classics.
    Profile().basicRewardAcquired = 2;
    ShowRewards(400);
    RevealRewards();
    Shot("rewards");
    for (const UI::SimpleRewardItem* item : Rewards().Items()) {
        EXPECT_EQ(item->rerollObject.ActiveSelf(), dynamic_cast<const UI::CardRewardItem*>(item) != nullptr);
    }
    Click(Rewards().okButton);
    EXPECT_THAT(Profile().unlockedFriends, Contains(RewardName(basic[3])));

    const auto isSign = [](const auto& reward) {
        return dynamic_cast<const Core::SignReward*>(reward.get()) != nullptr;
    };
    const auto sign = std::ranges::find_if(basic, isSign);
    ASSERT_NE(sign, basic.end());
    // With the position on the sign itself, it becomes the first item of the next panel.
    Profile().basicRewardAcquired = static_cast<int>(sign - basic.begin());
    StartRun();
    ShowRewards(90);
    RevealRewards();
    EXPECT_FALSE(Rewards().Items().front()->rerollObject.ActiveSelf()) << "there is nothing to draw for it";
    Click(Rewards().okButton);
    EXPECT_EQ(Profile().SignName(), RewardName(*sign));
}

TEST_F(Medals, DoubleClicksNeitherTurnAMedalBackNorSpendTwice) {
    GivenBasicRewardsAreTaken();
    // A score of 150 brings two rerolls, which the loop below uses up.
    ShowRewards(150);
    UI::SimpleRewardItem& item = FirstClassic();
    EXPECT_FALSE(item.rerollObject.ActiveSelf());
    Click(item.content);
    Click(item.content);
    Settle();
    ASSERT_FALSE(item.Recto());

    // Both clicks come before Settle, so the second arrives while the first is still being shown.
    // The count must go from 2 to 1 and then to 0, one for each pair.
    for (const int left : {1, 0}) {
        // Holds on to the old reward, since the click gives the item another.
        const Core::RewardPtr before = item.SelectedReward();
        Click(item.rerollObject);
        Click(item.rerollObject);
        Settle();
        EXPECT_EQ(Rewards().RerollCount(), left);
        EXPECT_NE(item.SelectedReward(), before);
        EXPECT_THAT(Rewards().itemInfoText.text,
                    testing::StartsWith(item.SelectedReward()->GetRewardDescription()));
    }
    EXPECT_FALSE(item.rerollObject.ActiveSelf());
}

}  // namespace
}  // namespace Vessa::Testing
