/*
 * Checks how DataManager turns the XML of a test catalogue into linked entries, and what it does
 * with text that it cannot accept. The fixture loads the catalogue before each test; the tests
 * then look entries up by name and compare their fields with expected numbers and names. One test
 * loads broken documents over the good ones and expects an exception and unchanged data. The last
 * two feed in a corpus of files and turn loaded rewards into text. The constants are reached
 * through a shared instance instead of the manager.
 */
#include "content/DataManager.h"
#include "content/xml/ContentError.h"
#include "foundation/Collections.h"
#include "support/Catalogue.h"
#include "support/ContentFuzzing.h"
#include "support/EngineTest.h"

namespace Vessa::Testing {
namespace {

using namespace Core;
using namespace testing;
using Utility::ListNames;

class ContentLoading : public EngineTest {
protected:
    // The body runs after both members are built, so each test starts with a loaded catalogue.
    ContentLoading() { manager.LoadGameData(Catalogue()); }

    DataManager manager;
    // Refers into manager and so must stay declared after it. A reload shows through it, but
    // pointers to entries taken earlier may not follow.
    const Database& database = manager.database;
};

TEST_F(ContentLoading, ReadsEveryAttributeOfACard) {
    const Card& c = *database.FindCardByName("sword");
    // The ten numbers all differ, so an attribute that is read into its neighbour's field fails
    // the comparison.
    EXPECT_THAT((std::array{c.pack1, c.pack2, c.damage, c.leech, c.greed, c.steal, c.stun, c.selfDamage,
                            c.selfDamageScore, c.increaseMaxHP}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(
        (std::array{c.sound, c.rare, c.replay, c.extraTurn, c.boomerang, c.dontHitStuff, c.removeShield,
                    c.removeArmor, c.temporary, c.stunLongRangeMonsters, c.applyLeechSkill}),
        Each(true));
    EXPECT_THAT(std::tie(c.range, c.row, c.type, c.damageType, c.killEffect),
                FieldsAre(Card::Range::crossBig, Card::Row::both, Card::Type::anvilMagic,
                          Card::DamageType::poison, Card::KillEffect::stun));
    EXPECT_THAT(std::tie(c.replayFamily, c.changeWithSign, c.changeTo), FieldsAre("blade", "moon", "arrow"));
    // Compares addresses: the card must point at the database's own entry for the bull, not at a
    // copy of it.
    EXPECT_EQ(c.monster, database.FindMonsterByName("bull"));

    const Card& bare = *database.FindCardByName("arrow");
    EXPECT_THAT(std::tie(bare.pack1, bare.boomerang, bare.range, bare.monster),
                FieldsAre(0, false, Card::Range::single, nullptr));
    // The null monster above must come without a warning, so a card that names no monster may not
    // cause a lookup of the empty name.
    EXPECT_FALSE(WasWarned("Monster with name \"\""));
}

TEST_F(ContentLoading, KeepsInterleavedCardsDecksAndPacksInFileOrder) {
    EXPECT_THAT(database.GetCardNames(), ElementsAre("sword", "arrow", "reflect"));
    ASSERT_EQ(database.Decks().size(), 2U);
    EXPECT_EQ(database.Decks()[0].start, 3);
    // The cast leaves out the deck's own members, so that FieldsAre sees just the twelve strings
    // of the constraints. Their distinct letters reveal two that are mixed up.
    EXPECT_THAT(static_cast<const RunConstraints&>(database.Decks()[0]),
                FieldsAre("a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"));
    const ChestPack& pack = *database.FindChestPackByName("arrow");
    EXPECT_THAT(std::tie(pack.shop, pack.floor, pack.tuto, pack.onlyWithSign), FieldsAre(2, 3, 4, "moon"));
}

TEST_F(ContentLoading, ReadsEveryAttributeOfAMonster) {
    EXPECT_THAT(database.GetMonsterNames(), ElementsAre("skelet", "bull", "wallSecret", "hoplite"));
    const Monster& m = *database.FindMonsterByName("bull");
    // One number is negative, which shows that the sign is read as well.
    EXPECT_THAT(
        (std::array{m.img, m.value, m.life, m.damage, m.attackDelay, m.attackPerTurn, m.king, m.weaponImage,
                    m.specialXPGain, m.specificState, m.changeXPOnCardPlayed, m.shieldLife}),
        ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -11, 3));
    EXPECT_THAT((std::array{m.notInFront, m.jump, m.boss, m.demon, m.cannotBeTargeted, m.stats, m.metamorph,
                            m.breakShield}),
                Each(true));
    EXPECT_THAT(std::tie(m.shield, m.family, m.action, m.range),
                FieldsAre(Monster::Shield::magicPlus, Monster::Family::charon, Monster::Action::auto_,
                          Monster::Range::medium));
    EXPECT_THAT((std::array{m.steal, m.variantOf, m.specialRenderer, m.transformsInto, m.attackSound,
                            m.deathSound, m.kingSound, m.changeWithSign, m.changeTo, m.thrownTrapName}),
                ElementsAre("sword", "skelet", "big", "calf", "charge", "fall", "roar", "sun", "ox", "horn"));

    // The default differs by field: an unset attackPerTurn is 1, while an unset shieldLife is 0.
    const Monster& bare = *database.FindMonsterByName("skelet");
    EXPECT_THAT(std::tie(bare.attackPerTurn, bare.shieldLife), FieldsAre(1, 0));
}

TEST_F(ContentLoading, ReadsEveryKindOfItem) {
    const Skill& skill = database.skills.at(0);
    EXPECT_THAT(std::tie(skill.image, skill.title, skill.max, skill.notWithFriend),
                FieldsAre(1, "Life", 2, "owl"));
    const Power& power = *database.FindPowerByName("magicBow");
    EXPECT_THAT(std::tie(power.image, power.reward, power.notWithPower), FieldsAre(3, 4, "plain"));
    // FieldsAre needs one matcher for each field, so a field added to the struct stops this from
    // compiling until it is covered here.
    EXPECT_THAT(
        *database.FindFriendByName("owl"),
        FieldsAre("owl", 5,
                  FieldsAre(7, 8, 9, 10, 11, 12, 13, Card::DamageType::magic, "sword", true, true, true, 2),
                  6));
    // A companion without an achievement gets zeros and empty values, not leftovers from the entry
    // read before.
    EXPECT_THAT(database.FindFriendByName("moth")->achievement,
                FieldsAre(0, 0, 0, 0, 0, 0, 0, Card::DamageType::none, "", false, false, false, 0));

    const Memory* left = database.FindMemoryByName("left");
    EXPECT_THAT(*left, FieldsAre("left", 14, true, "", database.FindMemoryByName("right")));
    // Twins are linked by address in both directions, so two steps from left lead back to the same
    // object.
    EXPECT_EQ(left->twin->twin, left);
    EXPECT_EQ(database.FindMemoryByName("lonely")->twin, nullptr);

    const ClassicReward& medal = *database.FindRewardByName("purse");
    EXPECT_THAT(std::tie(medal.image, medal.type, medal.number),
                FieldsAre(15, ClassicReward::Type::startRunWithCoin, 16));
    EXPECT_THAT(*database.FindSignByName("moon"),
                FieldsAre("moon", 17, ElementsAre(FieldsAre("bull", 3), FieldsAre("skelet", 1)),
                          ElementsAre(FieldsAre("skelet", "bull")), ElementsAre(FieldsAre("sword", "arrow")),
                          ElementsAre(FieldsAre(MiscRule::RuleType::ArrowsDealTwoDamage))));
    EXPECT_THAT(database.hints, ElementsAre(FieldsAre("tip", 18, 19)));
    EXPECT_THAT(*database.FindPopupByName("quit"),
                FieldsAre("quit", 20, Popup::Family::info, Popup::Color::red,
                          ElementsAre(FieldsAre("ok", "leave", true))));
}

TEST_F(ContentLoading, ReadsEveryAttributeOfAFloor) {
    const Chapter& chapter = *database.FindChapterByName("tolvar");
    const Floor& f = *chapter.FindFloorByName("1");
    EXPECT_THAT((std::array{f.size, f.action, f.lvl, f.cinematic, f.portal, f.musicStage, f.ambientVolume}),
                ElementsAre(2, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(
        (std::array{f.noChest, f.noCoin, f.noTolvarHelp, f.inside, f.dontMoveBosses, f.monstersInFront}),
        Each(true));
    EXPECT_THAT((std::array{f.id, f.wall, f.secret, f.effect, f.memory, f.background, f.background2,
                            f.background3, f.music, f.ambientLoop}),
                ElementsAre("first", "ice", "1S", "snow", "left", "sky", "hills", "rocks", "calm", "wind"));
    // The space in " 3B" is kept, because the names in this list are split but not trimmed.
    EXPECT_THAT(f.altern, ElementsAre("2B", " 3B"));
    // The empty name in the middle stands for a card that was not found; it keeps its place
    // instead of closing the gap.
    EXPECT_THAT(ListNames(f.cards), ElementsAre("sword", "", "arrow"));
    EXPECT_THAT(f.mainMonsterList, ElementsAre(FieldsAre(ElementsAre(database.FindMonsterByName("skelet"),
                                                                     database.FindMonsterByName("bull")),
                                                         3, true, 1, "right"),
                                               FieldsAre(IsEmpty(), 1, false, 0, "")));
    // An unknown monster stays in the list as a null pointer and only causes the warning checked
    // below. Whoever walks such a list has to expect null.
    EXPECT_THAT(
        f.secondaryMonsterLists,
        ElementsAre(FieldsAre(ElementsAre(Field(&Floor::MonsterRef::monsters, ElementsAre(nullptr))), 11)));
    EXPECT_TRUE(WasWarned("Monster with name \"gone\" not found in the database"));

    // This floor shows the defaults: size 4, action 3 and wall "0", with empty lists for the rest.
    const Floor& bare = *chapter.FindFloorByName("2");
    EXPECT_THAT(std::tie(bare.size, bare.action, bare.wall, bare.cards, bare.altern),
                FieldsAre(4, 3, "0", IsEmpty(), IsEmpty()));
}

TEST_F(ContentLoading, GivesEachChapterItsOwnCopyOfItsBlock) {
    const Chapter& chapter = *database.FindChapterByName("tolvar");
    EXPECT_THAT(chapter, FieldsAre("tolvar", 1, 0, Chapter::Mode::classic, "start", 2, 3, "teal",
                                   ElementsAre("1", "2"), SizeIs(3), "map_tolvar"));
    // Both chapters have a floor 1, but at different addresses, so a change to one chapter's floor
    // cannot reach the other's.
    EXPECT_THAT(database.FindChapterByName("descent")->FindFloorByName("1"),
                AllOf(NotNull(), Ne(chapter.FindFloorByName("1"))));
    EXPECT_THAT(database.FindChapterByName("unwritten")->floors, IsEmpty());
    // The result follows the order of the request, and the unknown floor 3 leaves an empty place
    // between 2 and 1.
    EXPECT_THAT(ListNames(chapter.FindFloorsByName({"2", "3", "1"})), ElementsAre("2", "", "1"));
    EXPECT_THAT(ListNames(database.FindChapterByName("puzzle")->FindFloorsByLvl(1)), ElementsAre("p1", "p3"));
}

TEST_F(ContentLoading, ReadsTheConstants) {
    const Constants& constants = *Constants::Instance;
    EXPECT_THAT(std::tie(constants.SMALL_CROSS_SIZE, constants.PER_LEVEl_SKILL_XP_NEEDED,
                         constants.PORTAL_MAX_HEALTH),
                FieldsAre(100, 111, 135));
    EXPECT_THAT(
        std::tie(constants.COIN_NAMES, constants.CHEST_NAMES, constants.WALL_SECRET_CARD_NAMES),
        FieldsAre(ElementsAre("coin_0", "coin_1"), ElementsAre("chest"), ElementsAre("sword", "arrow")));

    const GameModeConstants& easy = *constants.GetGameModeConstants(GameMode::Easy);
    // The underscores accept anything; the lists are checked through the accessors below instead.
    EXPECT_THAT(easy, FieldsAre("Easy", 40, 0.25f, true, true, 1, -2, 3, 4, 5, 6, _, _, true, _, _));
    EXPECT_THAT(ListNames(easy.PandoraThrownMonsters()), ElementsAre("skelet", "", "bull"));
    EXPECT_THAT(ListNames(easy.BirdThrownMonsters()), ElementsAre("bull"));
    EXPECT_THAT(easy.RequiredBonusPoints(), ElementsAre(3, 5, 8));
    EXPECT_THAT(easy.EligibleBonuses(), ElementsAre("left", "right"));

    const GameModeConstants& normal = *constants.GetGameModeConstants(GameMode::Normal);
    EXPECT_EQ(normal.initialHealth, 30);
    EXPECT_THAT(normal.PandoraThrownMonsters(), IsEmpty());
    // A mode that the content does not describe gives null, so callers must test the pointer
    // before they use it.
    EXPECT_EQ(constants.GetGameModeConstants(GameMode::Nightmare), nullptr);
}

TEST_F(ContentLoading, EachLookupReportsAnUnknownNameInItsOwnWay) {
    EXPECT_EQ(database.FindCardByName("x"), nullptr);
    EXPECT_EQ(database.FindRewardByName("x"), nullptr);
    EXPECT_EQ(database.FindSkillIndexByName("x"), -1);
    EXPECT_EQ(database.FindSkillIndexByName("CHEST"), 1);
    // Has to come before the power lookup, which does log a warning with the same name in it.
    EXPECT_FALSE(WasWarned("\"x\""));

    EXPECT_EQ(database.FindPowerByName("x"), nullptr);
    EXPECT_TRUE(WasWarned("Power with name \"x\" not found in the database"));

    // One unknown name fails the whole call, even though sword beside it exists.
    EXPECT_THROW(database.FindCardsByName({"sword", "x"}), std::out_of_range);
    EXPECT_THROW(database.FindChapterByName("x"), std::out_of_range);
}

TEST_F(ContentLoading, BadContentSaysWhereItIsAndChangesNothing) {
    const struct {
        const char* key;
        const char* xml;
        const char* message;
    } cases[] = {
        {"Cards", "", "Cards.xml, line 1: malformed XML"},
        {"Cards", "<racine>\n<card>\n</racine>", "Cards.xml, line 3: malformed XML"},
        {"Cards", "<racine>\n<card name='\xE9'/></racine>", "Cards.xml, line 2: the text is not UTF-8"},
        {"Cards", "<cards/>", "Cards.xml, line 1: the root element is <cards> instead of <racine>"},
        {"Cards", "<racine/>\n<card/>", "Cards.xml, line 2: <card> stands outside the root element"},
        {"Cards", "<racine><card P1='1' P1='2'/></racine>",
         "Cards.xml, line 1: <card> P1=\"1\" is given twice"},
        {"Cards", "<racine>\n<card\n  damage='2x'/></racine>",
         "Cards.xml, line 3: <card> damage=\"2x\" is not a whole number"},
        {"Cards", "<racine><deck start=''/></racine>",
         "Cards.xml, line 1: <deck> start=\"\" is not a whole number"},
        {"Cards", "<racine><card row='First'/></racine>",
         "Cards.xml, line 1: <card> row=\"First\" is not one of: first, medium,"},
        {"Cards", "<racine><card name='a'/>\n<card name='a'/></racine>",
         "Cards.xml, line 2: <card> name=\"a\" is defined twice"},
        {"Monsters", "<racine><onster life='2147483648'/></racine>",
         "Monsters.xml, line 1: <onster> life=\"2147483648\" is not a whole"},
        {"Monsters", "<racine><onster boss='yes'/></racine>",
         "Monsters.xml, line 1: <onster> boss=\"yes\" is neither true nor false"},
        {"Items", "<racine><sign><miscRule type='0'/></sign></racine>",
         "Items.xml, line 1: <miscRule> type=\"0\" is not one of"},
        {"Floors", "<racine><CH><floor size='-1'/></CH></racine>",
         "Floors.xml, line 1: <floor> size=\"-1\" is negative"},
        {"Floors", "<racine><CH><floor><m lock='1' column='4'/></floor></CH></racine>",
         "Floors.xml, line 1: <m> column=\"4\" is not a column"},
        {"Constants",
         "<constants><gameModeConstants><gameMode damageReduction='0,5'/></gameModeConstants></constants>",
         "Constants.xml, line 1: <gameMode> damageReduction=\"0,5\" is not a number"},
        {"Constants",
         "<constants><gameModeConstants><gameMode "
         "requiredBonusPoints='1,,2'/></gameModeConstants></constants>",
         "Constants.xml, line 1: <gameMode> requiredBonusPoints=\"1,,2\" is not a list"},
    };
    // Taken before the failing loads, so that the comparison after the loop can tell an untouched
    // entry from one that was built again with the same contents.
    const Card* sword = database.FindCardByName("sword");
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { manager.LoadGameData(Catalogue({{bad.key, bad.xml}})); },
                    ThrowsMessage<XML::ContentError>(StartsWith(bad.message)));
    }
    EXPECT_EQ(database.FindCardByName("sword"), sword);
    // The constants live outside the database, so they need their own check that a failed load
    // left them alone.
    EXPECT_EQ(Constants::Instance->DEFAULT_SIZE, 4);
}

TEST_F(ContentLoading, SurvivesTheFuzzCorpus) {
    for (const auto& file : std::filesystem::directory_iterator(TestFile("corpus/content"))) {
        SCOPED_TRACE(file.path());
        // Silences the log while one file is tried. The former sink is kept and put back before
        // the next file, which works even when the load throws, since EXPECT_NO_THROW catches
        // that.
        const Log::Sink sink = Log::SetSink([](Log::Level, const std::string&) {});
        EXPECT_NO_THROW(FuzzContent(System::ReadFile(file).value()));
        Log::SetSink(sink);
    }
}

TEST_F(ContentLoading, RewardsDescribeThemselves) {
    // Nothing below names this object, yet the expected descriptions are made from its texts, so
    // it has to live until the end of the test.
    const Localization::LocalizationManager strings(
        {{{.key = "Medal_card", .texts = {"#1 #2 card[1;s]"}},
          {.key = "Card_sword_name", .texts = {"Sword"}},
          {.key = "Medal_friend", .texts = {"Owl: #1"}},
          {.key = "achievements_2", .texts = {"floor #1 before turn #2"}}}},
        {});
    // Here #1 is 2 and #2 is the card's name, Sword; [1;s] adds the plural s because the first
    // number is more than one.
    EXPECT_EQ(database.FindRewardByName("sword")->GetRewardDescription(), "2 Sword cards");
    // The last field of the owl's achievement is 2, which picks the text achievements_2. Its floor
    // 7 and turn 12 fill that text, and the result fills #1 of Medal_friend.
    EXPECT_EQ(FriendReward(*database.FindFriendByName("owl")).GetRewardDescription(),
              "Owl: floor 7 before turn 12");
    // Medals for cards share one icon, whereas the purse has one with its own name in the path.
    EXPECT_EQ(database.FindRewardByName("sword")->GetNewGameIconPath(), "medal_card_menu");
    EXPECT_EQ(database.FindRewardByName("purse")->GetNewGameIconPath(), "medal_medal_purse_menu");
}

}  // namespace
}  // namespace Vessa::Testing
