/*
 * Checks the file helpers against real files in the data directory of the test engine. The tests
 * build the files they need there and compare contents, listings or returned values. They also fix
 * how each helper reacts to a missing or existing file, since some stay quiet where others throw.
 */
#include "foundation/Files.h"
#include "support/EngineTest.h"

namespace Vessa::Testing {
namespace {

using namespace DirectoryUtils;
using namespace testing;

class Files : public EngineTest {
protected:
    const std::filesystem::path dir = System::DataDirectory();
};

TEST_F(Files, AreOverwrittenOnlyOnRequest) {
    WriteToFile(dir / "a", "one", true);
    // The last argument appends here, so "a" ends up as "onetwo", while for CopyFile it permits
    // overwriting.
    WriteToFile(dir / "a", "two", true);
    WriteToFile(dir / "b", "old", false);
    CopyFile(dir / "a", dir / "b", false);
    // Renaming a file that does not exist neither throws nor touches the target.
    RenameFile(dir / "missing", dir / "b");
    EXPECT_EQ(ReadFile(dir / "b"), "old");

    CopyFile(dir / "a", dir / "b", true);
    EXPECT_EQ(ReadFile(dir / "b"), "onetwo");
    EXPECT_EQ(ReadFile(dir / "missing"), "");
    // The folder "missing" does not exist, and writing does not create it.
    EXPECT_THROW(WriteToFile(dir / "missing" / "a", "", false), std::runtime_error);
}

TEST_F(Files, AreCopiedAndListedWithOrWithoutSubfolders) {
    CreateDirectory(dir / "from" / "sub", false);
    WriteToFile(dir / "from" / "a.jpg", "", false);
    WriteToFile(dir / "from" / "sub" / "b.png", "", false);
    CopyDirectory(dir / "from", dir / "flat", false, false);
    CopyDirectory(dir / "from", dir / "deep", true, false);

    const auto list = [&](const char* folder, bool recursive) {
        return FileUtils::GetFilesFrom(dir / folder, {"png", "jpg"}, recursive);
    };
    // ElementsAre fixes the order too: b.png from the subfolder comes before a.jpg.
    EXPECT_THAT(list("deep", true), ElementsAre(dir / "deep/sub/b.png", dir / "deep/a.jpg"));
    EXPECT_THAT(list("deep", false), SizeIs(1));
    EXPECT_THAT(list("flat", true), SizeIs(1));
    // This copy fails because "flat" already exists and the last argument is false. The next one
    // sets it to true and fails because the source is missing.
    EXPECT_ANY_THROW(CopyDirectory(dir / "from", dir / "flat", false, false));
    EXPECT_ANY_THROW(CopyDirectory(dir / "missing", dir / "flat", false, true));

    // With true, creating a folder that exists empties it, so the files copied into "deep" are
    // gone.
    CreateDirectory(dir / "deep", true);
    EXPECT_TRUE(IsDirectoryMissingOrEmpty(dir / "deep"));
}

TEST_F(Files, APathReachesTheFileBrowserAsOneArgumentThatIsNoOption) {
    // The name starts with a dash and contains quotes and spaces. Making it absolute puts another
    // character in front of the dash, and passing a list of arguments keeps the quotes as plain
    // text.
    const std::filesystem::path hostile = "-a\" --evil \"b";
    EXPECT_THAT(FileBrowser::Command(FileBrowser::Desktop::mac, hostile),
                ElementsAre("open", "-R", (std::filesystem::current_path() / hostile).string()));
}

TEST_F(Files, PicturesLoadFromAnyPathAndOtherFilesDoNot) {
    const std::filesystem::path picture = Assets::Get<Sprite>("bull")->file;
    const auto width = static_cast<float>(Utility::LoadTexture(picture).value().width);
    // Twice the pixels per unit halves the size, so a picture 100 pixels wide would measure 50.
    EXPECT_FLOAT_EQ(Utility::LoadNewSprite(picture, 2 * PIXELS_PER_UNIT)->size.x, width / 2);

    const std::filesystem::path other = System::DataDirectory() / "note.png";
    // The file does not exist yet, and both loaders give nothing. Once it holds text that is no
    // picture, LoadPNG differs from the others and returns a texture 2 pixels wide.
    EXPECT_FALSE(DirectoryUtils::LoadPNG(other) || Utility::LoadNewSprite(other));
    DirectoryUtils::WriteToFile(other, "no picture", false);
    EXPECT_FALSE(Utility::LoadTexture(other) || Utility::LoadNewSprite(other));
    EXPECT_EQ(DirectoryUtils::LoadPNG(other).value().width, 2);
}

TEST_F(Files, AssetFoldersAreListedUnderTheirTopFolder) {
    EXPECT_THAT(Utility::AssetDatabaseGetSubfolders("vessa/scenes"),
                testing::Contains("vessa/scenes/animators"));
    EXPECT_TRUE(Utility::IsInRootFolder("vessa/scenes/music.xml", "vessa/scenes"));
    // The direct parent counts: music.xml lies in "vessa/scenes" and so not in "vessa".
    EXPECT_FALSE(Utility::IsInRootFolder("vessa/scenes/music.xml", "vessa"));
}

TEST_F(Files, TheDeveloperLogGrowsByDatedLines) {
    DevUtils::AddToDevLog("one");
    DevUtils::AddToDevLog("two", true);
    // The second entry, written with the flag, is set off from the first by an empty line.
    EXPECT_THAT(ReadFile(dir / ("DevLog_v" + std::string(System::Version()) + ".txt")),
                MatchesRegex("[-0-9: ]+: one\n\n[-0-9: ]+: two\n"));
}

}  // namespace
}  // namespace Vessa::Testing
