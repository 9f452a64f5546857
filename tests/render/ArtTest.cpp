/*
 * Checks the game's pictures against its content: whatever cards, creatures, floors, medals,
 * popups and scene files refer to must be found among the sprites. Addresses are built from the
 * content's own lists, so a new entry there is covered without touching the tests. Further tests
 * read the picture files themselves, to find blank ones, drawings used twice and creatures of
 * different kinds with nearly the same outline. The game is launched before each test, and one
 * test also starts a run, because a card's face depends on the powers, sign and deck in play.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "content/Constants.h"
#include "core/PlayerCardsController.h"
#include "engine/assets/Xml.h"
#include "engine/graphics/Pixels.h"
#include "foundation/AssetBundleSystem.h"
#include "support/game/GameTest.h"

namespace Vessa::Testing {
namespace {

using Core::Monster;

class Art : public GameTest {
protected:
    void SetUp() override { Launch(); }

    template <class... Args>
    static void ExpectPicture(fmt::format_string<Args...> pattern, Args&&... args) {
        const std::string address = fmt::format(pattern, std::forward<Args>(args)...);
        // An expectation and not an assertion, so one run reports every address that is missing
        // and not just the first.
        EXPECT_TRUE(Assets::Find<Sprite>(address)) << address;
    }

    static Names CardsWithAFace() {
        Names cards = Content().GetCardNames();
        // These two have frames of their own, `c_b_words` and `c_b_reflect`, and no `c_` face to
        // look for.
        std::erase_if(cards, [](const std::string& name) { return name == "words" || name == "reflect"; });
        return cards;
    }

    // Padded to four digits: an `img` of 7 gives `m0007`.
    static std::string BodyOf(const Monster& monster) { return fmt::format("m{:04}", monster.img); }
};

/// The kind whose body a creature may share: its family, or for one without, its name up to the first
/// capital, so that `rabbitA` is a rabbit.
std::string KindOf(const Monster& monster) {
    if (monster.family != Monster::Family::none) return std::string(Core::NameOf(monster.family));
    // For `rabbitA` the search stops at index 6 and the first six letters remain; a name without a
    // capital is kept whole. The cast matters because isupper is undefined for negative values,
    // which a plain char can hold.
    return monster.name.substr(0, std::ranges::find_if(monster.name, [](char c) {
                                      return std::isupper(static_cast<unsigned char>(c)) != 0;
                                  }) - monster.name.begin());
}

/// Where a picture is opaque, on a coarse grid.
std::vector<bool> Silhouette(const std::string& file) {
    constexpr int CELLS = 40;
    Pixels pixels = Pixels::FromFile(file);
    std::vector<bool> mask;
    // Samples the middle of each cell. With a width of 200, column 0 reads x = 1 * 200 / 80 = 2
    // and column 39 reads x = 79 * 200 / 80 = 197, so the index stays inside the picture. The mask
    // has 1600 entries whatever the picture's size, which lets pictures of different sizes be
    // compared.
    for (int row = 0; row < CELLS; ++row) {
        for (int column = 0; column < CELLS; ++column)
            mask.push_back(pixels.At((2 * column + 1) * pixels.width / (2 * CELLS),
                                     (2 * row + 1) * pixels.height / (2 * CELLS))[3] > 128);
    }
    return mask;
}

/// How much of two silhouettes is shared, from 0 to 1.
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    // Both masks must have the same length, as the loop follows the first. With 600 cells opaque
    // in both and 800 in at least one, the result is 0.75.
    int both = 0;
    int either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    // Two empty masks count as equal, which also avoids dividing by zero.
    return either == 0 ? 1 : static_cast<double>(both) / either;
}

/// What the animators put after `$` for the states of a board entry. A missing one shows no error.
Names StatePoses(const Monster& monster) {
    // The first match wins, so the jump pose is reached just by creatures that none of the earlier
    // lines claim. A curse that is no demon, or a chest creature whose name starts otherwise,
    // falls through to it.
    if (monster.name.starts_with("hydra")) return {"_1", "_2", "_3"};
    if (monster.name.starts_with("curse") && monster.demon) return {"_1", "_2"};
    if (monster.family == Monster::Family::cyclop || monster.family == Monster::Family::bear) return {"_1"};
    if (monster.family == Monster::Family::chest && monster.name.starts_with("chest")) return {"_open"};
    if (monster.name == "pandora") return {"_eat"};
    return monster.jump ? Names{"_crouch"} : Names{};
}

TEST_F(Art, EveryBoardEntryHasItsBodyAndThePosesOfItsStates) {
    for (const std::string& name : Content().GetMonsterNames()) {
        if (name == "tolvar2") continue;
        const Monster& monster = *Content().FindMonsterByName(name);
        const Sprite* body = Assets::Find<Sprite>(BodyOf(monster));
        // Has to stop the test, because the poses below are named after the body's file.
        ASSERT_TRUE(body) << name;
        // The pose goes behind the file's stem and not behind the address: a body stored as
        // `m0012.png` with the pose `_1` asks for `m0012_1`.
        for (const std::string& pose : StatePoses(monster))
            ExpectPicture("{}{}", std::filesystem::path(body->file).stem().string(), pose);
    }
    for (int life = 1; life <= 8; ++life) ExpectPicture("crystal_{}", life);
    for (int rank = 0; rank <= 2; ++rank) ExpectPicture("hoplite_head_{}", rank);
    // Twenty levels of four pieces each, 80 pictures in all; levels count from 1, pieces from 0.
    for (int level = 1; level <= 20; ++level) {
        for (int piece = 0; piece <= 3; ++piece) ExpectPicture("armor_{}_dead_{}", level, piece);
    }
}

TEST_F(Art, EveryFloorHasItsLayersAndItsWallsAtEveryLife) {
    for (const std::string& chapter : Content().chaptersByName.Names()) {
        for (const Core::Floor& floor : Content().FindChapterByName(chapter)->floors) {
            // Layers and broken walls are numbered 0 to 3, whole walls 1 to 4, hence the `i + 1`.
            for (int i = 0; i < 4; ++i) {
                ExpectPicture("{}-{}", floor.background, i);
                ExpectPicture("wall_{}_{}", floor.wall, i + 1);
                ExpectPicture("wall_{}_dead_{}", floor.wall, i);
            }
        }
    }
    for (const std::string& kind : Core::Constants::Instance->WALL_SECRET_CARD_NAMES)
        ExpectPicture("wall_secret_icon_{}", kind);
}

TEST_F(Art, EveryCardHasAFaceUnderEveryMixOfWhatChangesIt) {
    StartRun();
    Core::Run& run = CurrentRun();
    // Each entry changes the run or the profile in one way: it adds a power, sets the sign or puts
    // a card into the deck. A mix is a list of indices into this vector.
    std::vector<std::function<void()>> influences;
    for (const std::string& name : Content().GetPowerNames())
        influences.emplace_back([&run, name] { run.activePowers.push_back(name); });
    // There is one sign at a time, so in a mix with two of them the later one counts.
    for (const std::string& name : Content().GetSignNames())
        influences.emplace_back([name] { Profile().sign = Content().FindSignByName(name); });
    for (const Core::Card* card : Content().FindCardsByName(Content().GetCardNames()))
        influences.emplace_back([&run, card] { run.deck.push_back(card); });

    std::set<std::string> faces;
    for (const std::string& card : CardsWithAFace()) {
        const auto faceUnder = [&](const std::vector<std::size_t>& mix) {
            // Starts from nothing each time, so that no mix inherits what the one before it left
            // behind.
            run.activePowers.clear();
            run.deck.clear();
            Profile().sign = nullptr;
            for (const std::size_t influence : mix) influences[influence]();
            return Core::PlayerCardsController::GetCardImageName(card, false);
        };
        // Begins with the empty mix, which gives the plain face. Each influence that matters then
        // doubles the list, so three of them make eight mixes.
        std::vector<std::vector<std::size_t>> mixes{{}};
        for (std::size_t influence = 0; influence < influences.size(); ++influence) {
            // Skips what does not change this card's face by itself; without that the mixes would
            // double for each influence in the game. It relies on the plain face bearing the
            // card's own name.
            if (faceUnder({influence}) == card) continue;
            // Loops over a copy, since appending to `mixes` may move its elements while they are
            // being read.
            for (auto mix : std::vector(mixes)) {
                mix.push_back(influence);
                mixes.push_back(std::move(mix));
            }
        }
        for (const auto& mix : mixes) faces.insert(faceUnder(mix));
    }
    // Guards the search itself. If the influences lost their effect, `faces` would hold little but
    // plain names and the loop below would pass without checking much.
    EXPECT_THAT(faces, testing::IsSupersetOf({"arrow_fast_3_snake", "thunder_stun_rage"}));
    for (const std::string& face : faces) ExpectPicture("c_{}", face);

    // Checks all 18 pairs of kind and form, whether or not a card in the content uses them.
    for (const char* kind : {"weapon", "magic", "self", "normal", "reflect", "words"}) {
        for (const char* form : {"", "_temp", "_boomrang"}) ExpectPicture("c_b_{}{}", kind, form);
    }
}

TEST_F(Art, EverythingThatContentListsHasItsIcon) {
    using namespace AssetBundleSystem;
    const Core::Database& content = Content();
    for (const std::string& name : content.GetPowerNames()) ExpectPicture("{}", GetPowerPath(name));
    for (const std::string& name : content.GetMemoryNames()) ExpectPicture("{}", GetMemoryBonusPath(name));
    for (const Core::Friend& companion : content.friends) ExpectPicture("{}", GetFriendPath(companion.name));
    for (const Core::Hint& hint : content.hints) ExpectPicture("{}", GetHintPath(hint.image));
    // Skill pictures have lower-case addresses, whatever the spelling in the content.
    for (const Core::Skill& skill : content.skills) ExpectPicture("skill_{}", Utf8::ToLower(skill.name));
    for (const std::string& name : content.GetSignNames()) {
        ExpectPicture("{}", GetMedalIconDayPath(name));
        ExpectPicture("medal_day_{}", name);
    }
    for (const auto& medal : content.rewards) {
        ExpectPicture("{}", medal->GetBackgroundName());
        ExpectPicture("{}", medal->GetNewGameIconPath());
    }
    for (const std::string& name : content.popupsByName.Names()) {
        // These two popups come in three pictures, with `-1` to `-3` behind the image name; for
        // the others the suffix is empty.
        const bool showsChestLife = name == "openChest" || name == "openChestBone";
        for (const std::string& form : showsChestLife ? Names{"-1", "-2", "-3"} : Names{""})
            ExpectPicture("popup_{}{}", content.FindPopupByName(name)->image, form);
    }
    // Addresses written out here by hand, in addition to those derived from the content lists.
    for (const char* address : {"hint_0", "hint_38", "popup_57", "skill_chest_big", "medal_card_magic_menu"})
        ExpectPicture("{}", address);
}

TEST_F(Art, EveryPictureThatTheSceneFilesNameExists) {
    const pugi::xml_node cinematics = Xml::Root("scenes/cinematics.xml");
    for (const pugi::xpath_node& picture : cinematics.select_nodes(".//@picture"))
        ExpectPicture("{}", picture.attribute().value());
    // One picture for each `memory` element, counted from 1: the first is `SOUVENIR0001`.
    for (std::size_t movie = 1; movie <= cinematics.select_nodes("memory").size(); ++movie)
        ExpectPicture("SOUVENIR{:04}", movie);

    for (const pugi::xml_node& map : Xml::Roots("scenes/maps")) {
        for (const pugi::xml_node& band : map.children("band"))
            ExpectPicture("map_band_{}", band.attribute("region").value());
    }
    for (const char* folder : {"scenes/templates", "scenes/animators", "scenes/particles"}) {
        for (const pugi::xml_node& file : Xml::Roots(folder)) {
            for (const pugi::xpath_node& sprites : file.select_nodes(".//@sprite")) {
                // A track is a list of "time: address;".
                for (std::string word : Xml::Split(sprites.attribute().value())) {
                    // In a track such as `0.5: arrow;` the time is passed over because of its
                    // colon, and `arrow;` is checked as `arrow`. Addresses with a `$` are
                    // completed from the body shown, so they are left to the test of the board
                    // entries' poses.
                    if (word.ends_with(';')) word.pop_back();
                    if (!word.empty() && !word.ends_with(':') && !word.starts_with('$'))
                        ExpectPicture("{}", word);
                }
            }
        }
    }
}

TEST_F(Art, NoPictureIsBlank) {
    // A set, because several addresses may lead to one file, which then needs reading once.
    std::set<std::string> files;
    for (const std::string& address : Assets::SpriteAddresses())
        files.insert(Assets::Get<Sprite>(address)->file);
    // Without any file the loop would pass without having looked at anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // Every pixel would take long under the sanitizers, and a few stray ones are no picture anyway.
        constexpr std::size_t STRIDE = 37;
        const Pixels pixels = Pixels::FromFile(file);
        bool shows = false;
        // Stops at the first sampled pixel that is not fully transparent. In a picture 100 wide
        // the samples fall on columns 0, 37 and 74 of the first row and on column 11 of the
        // second, so they spread over the columns.
        for (std::size_t i = 0; i < pixels.data.size() && !shows; i += STRIDE) shows = pixels.data[i][3] > 0;
        EXPECT_TRUE(shows) << file;
    }
}

TEST_F(Art, NoTwoCardsOrKindsOfCreatureShareADrawing) {
    std::map<std::string, std::string> ownerByDrawing;
    const auto claim = [&](const std::string& address, const std::string& owner) {
        const std::string drawing = System::ReadFile(Assets::Get<Sprite>(address)->file).value();
        // emplace keeps an existing entry, so this compares the first owner of the same file
        // content with the present one. Copies under different file names are found as well, and
        // an owner may claim its own drawing again.
        EXPECT_EQ(ownerByDrawing.emplace(drawing, owner).first->second, owner);
    };
    for (const std::string& card : CardsWithAFace()) claim("c_" + card, "card " + card);
    for (const std::string& name : Content().GetMonsterNames()) {
        const Monster& monster = *Content().FindMonsterByName(name);
        if (monster.demon && name != "tolvar2") claim(BodyOf(monster), name);
    }
}

TEST_F(Art, CreaturesOfDifferentKindsDifferInOutline) {
    // A body taken from another family and tinted keeps its outline. The variants of one family overlap by
    // nine tenths and more, the closest two kinds by less than eight tenths.
    std::map<std::string, std::pair<std::string, std::vector<bool>>> bodies;
    for (const std::string& name : Content().GetMonsterNames()) {
        const Monster& monster = *Content().FindMonsterByName(name);
        if (!monster.demon || name == "tolvar2") continue;
        const std::string& file = Assets::Get<Sprite>(BodyOf(monster))->file;
        // Creatures that use the same file are entered once, under the kind of the first one met.
        bodies.try_emplace(file, KindOf(monster), Silhouette(file));
    }
    // Makes sure that enough bodies were collected for the comparison to mean something.
    ASSERT_GT(bodies.size(), 50u);
    for (auto a = bodies.begin(); a != bodies.end(); ++a) {
        // Starts behind `a`, so each pair is compared once and no body with itself.
        for (auto b = std::next(a); b != bodies.end(); ++b) {
            // Within a kind a shared outline is expected. The limit of 0.85 lies in the gap
            // between variants and strangers.
            if (a->second.first != b->second.first)
                EXPECT_LT(Overlap(a->second.second, b->second.second), 0.85)
                    << a->first << " and " << b->first;
        }
    }
}

}  // namespace
}  // namespace Vessa::Testing
