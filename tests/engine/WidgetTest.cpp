/*
 * Tests hit areas, controls, text layout and drawing through the same pointer and keyboard input
 * that a player gives. World nodes are placed in units and canvas nodes in pixels from the middle
 * of the screen, with y pointing up. Input is queued first and handled by the next Step, and the
 * tests then look at notes, widget state or a picture. The last test draws a whole scene and reads
 * single pixels back.
 */
#include "engine/graphics/Pixels.h"
#include "support/EngineTest.h"

namespace Vessa::Testing {
namespace {

using testing::ElementsAre;

// Notes the node that handled an event, which need not be the node that was hit.
struct Listener : Component, PointerHandler {
    std::vector<std::string>& trace;
    explicit Listener(std::vector<std::string>& notes) : trace(notes) {}
    void OnPointerEnter(const PointerEvent&) override { trace.push_back(node.name + " enter"); }
    void OnPointerExit(const PointerEvent&) override { trace.push_back(node.name + " exit"); }
    void OnPointerClick(const PointerEvent&) override { trace.push_back(node.name + " click"); }
};

class Widgets : public EngineTest {
protected:
    static constexpr Vec2 MIDDLE = SCREEN_SIZE * 0.5f;

    Widgets() { canvas.Add<Canvas>(); }
    Text& AddText(std::string text, Vec2 box, float size = 20) {
        return canvas.AddChild("text").Sized(box).Add<Text>(std::move(text), size);
    }

    std::vector<std::string> trace;
    // Has to be declared before canvas, which is initialised as its child.
    Node& world = Scene::Create("world");
    Node& canvas = world.AddChild("canvas");
};

// The hit shape is on a child without a handler, so the event climbs to the cell. The first tap
// lies beside the triangle, which narrows towards its tip, and leaves no note.
TEST_F(Widgets, ATouchEntersClicksAndLeavesTheNearestHandler) {
    Node& cell = world.AddChild("cell");
    cell.Add<Listener>(trace);
    cell.AddChild("shape").Add<HitArea>(std::vector<Vec2>{{-1, -1}, {1, -1}, {0, 1}});

    Input::Tap(MIDDLE + Vec2(90, 90));
    Input::Tap(MIDDLE);
    Step();

    EXPECT_THAT(trace, ElementsAre("cell enter", "cell click", "cell exit"));
}

TEST_F(Widgets, TheTopmostHitWinsAndWidgetsBlockTheWorld) {
    Node& low = world.AddChild("low").Sized(2, 2);
    Node& high = world.AddChild("high").Sized(2, 2);
    // A higher order beats the node that was added later.
    low.Add<HitArea>().order = 1;
    high.Add<HitArea>();
    EXPECT_EQ(Input::HitAt(MIDDLE), &low);

    auto& veil = canvas.AddChild("veil").Stretched().Add<HitArea>();
    EXPECT_EQ(Input::HitAt(MIDDLE), &veil.node);
    EXPECT_FALSE(Input::PointOn(low));

    // The filter refuses just the middle point, so the hit falls through the veil to the world,
    // where low no longer takes part.
    veil.raycastFilter = [](Vec2 at) { return at != MIDDLE; };
    low.hittable = false;
    EXPECT_EQ(Input::HitAt(MIDDLE), &high);
}

TEST_F(Widgets, AListClipsScrollsAndDoesNotClickWhenDragged) {
    auto& list = canvas.AddChild("list").Sized(200, 100).Add<ScrollView>();
    list.content.Add<ColumnLayout>(LayoutStyle{.spacing = Vec2(10), .fitContent = true});
    for (const char* name : {"a", "b", "c", "d"}) {
        list.content.AddChild(name).Sized(200, 50).Add<Button>([this, name] { trace.emplace_back(name); });
    }
    // The layout must have run before the range is read: four rows of 50 and three gaps of 10 make
    // 230, less the 100 in view leaves 130.
    Step();
    EXPECT_EQ(list.Range(), 130);
    EXPECT_FALSE(Input::PointOn(list.content.Child(3)));

    // Pressed on the first row and moved 20 pixels before the release. The content follows by the
    // same 20, and the row gets no click.
    Input::MovePointer(MIDDLE + Vec2(0, 20));
    Input::Press();
    Input::MovePointer(MIDDLE + Vec2(0, 40));
    Input::Release();
    Step();
    EXPECT_EQ(list.content.position.y, 20);

    // More than enough to reach the end, where the position is 0 and the last row can be clicked.
    Input::Scroll(-9);
    Step();
    Click(list.content.Child(3));
    EXPECT_EQ(list.NormalizedPosition(), 0);
    EXPECT_THAT(trace, ElementsAre("d"));
}

TEST_F(Widgets, ControlsTakeThePointerAndTheKeyboard) {
    auto& slider = canvas.AddChild("slider").At(0, 200).Sized(200, 20).Add<Slider>();
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    // The slider spans -100 to 100, so 45 lies at 145 / 200 = 0.725 of its length. Times 4 that is
    // 2.9, which whole numbers round to 3.
    Input::Click(MIDDLE + Vec2(45, 200));

    Text& typed = AddText("", {200, 30});
    auto& input = typed.node.Add<TextInput>(typed);
    Click(input.node);
    Input::Type("caféé");
    Step();
    // Must remove a whole letter, though é takes more than one byte in UTF-8.
    Input::PressKey(Key::backspace);
    Input::PressKey(Key::enter);
    Step();

    Text& chosen = AddText("", {200, 30});
    auto& dropdown = chosen.node.At(0, 100).Add<Dropdown>(chosen);
    dropdown.SetOptions({"clay", "bronze"});
    Click(dropdown.node);
    // An open option is a node named after its text.
    Click(*Scene::FindActive("bronze"));

    EXPECT_EQ(slider.Value(), 3);
    EXPECT_EQ(typed.text, "café");
    EXPECT_EQ(chosen.text, "bronze");
    EXPECT_FALSE(Scene::FindActive("dropdown"));
}

TEST_F(Widgets, TextWrapsShrinksAndKnowsItsTags) {
    // An empty box sets no width, so this measures the text on one line; tags must add nothing to
    // it.
    const auto width = [this](std::string text) { return AddText(std::move(text), {}).PreferredSize().x; };
    EXPECT_EQ(width("<color=#FF0000>jar</color>"), width("jar"));
    EXPECT_NEAR(width("<size=40>jar</size>"), 2 * width("jar"), 0.01);
    EXPECT_GT(width("<b>jar</b>"), 2 * width("jar"));
    EXPECT_EQ(Utf8::ToUpper("maß <color=#aabbcc>щит</color>"), "MASS <color=#aabbcc>ЩИТ</color>");

    // Four ideographs fill the line, but a comma may not begin the next.
    const Vec2 wrapped = AddText("网络异常，无法", {81, 0}).PreferredSize();
    EXPECT_EQ(wrapped.y, AddText("a\nb", {}).PreferredSize().y);
    EXPECT_EQ(AddText("网络异常，", {81, 0}).PreferredSize().x, 60);

    const Text& shrunk = AddText("the great painted jar", {160, 22});
    EXPECT_LT(shrunk.FittedFontSize(), 20);
    EXPECT_FALSE(shrunk.Overflows());
    // Shrinking has a limit: in a box this narrow the text still does not fit.
    EXPECT_TRUE(AddText("the great painted jar", {60, 22}).Overflows());
}

// Draws one bull for each material, then a panel, text in several scripts and partly filled
// images. The checks below sample single pixels, so moving or resizing a node here means moving
// its sample point too.
TEST_F(Widgets, APictureShowsSpritesMaterialsWidgetsAndAllScripts) {
    world.AddChild("camera").Add<Camera>().background = Color::Hex(0x406050);
    const Material materials[] = {
        {}, {.tint = Color::Hex(0x8080FF)}, {.greyscale = true}, {.flash = WHITE}, {.additive = true}};
    float x = -5;
    for (const Material& material : materials) {
        // exchange hands over the old x and moves it on by 2, which sets the columns 200 pixels
        // apart in the picture.
        world.AddChild("bull").At(std::exchange(x, x + 2), 1.5f).Add<SpriteRenderer>("bull").material =
            material;
    }
    canvas.AddChild("panel").At(-250, -120).Sized(700, 400).Add<Image>("ui_popup_frame");
    Text& text = AddText(
        "Vessa's <color=#A32F35>jar</color>, <size=40>Größe</size> à 3 < 4\nКувшин проснулся\n"
        "<font=\"cn\">广告还没准备好，请稍等</font>\n<font=\"jp\">日本語</font> <size=14>small print, "
        "quite small</size>",
        {600, 300}, 26);
    text.node.At(-250, -120);
    text.color = Color::Hex(0x2B1B17);
    Text& rimmed = AddText("Outlined", {}, 44);
    rimmed.node.At(380, 20).rotation = 8;
    rimmed.bold = true;
    rimmed.outlineWidth = 3;
    for (const auto fill : {Image::Fill::fromLeft, Image::Fill::clockwise}) {
        auto& image = canvas.AddChild("fill")
                          .At(fill == Image::Fill::fromLeft ? 300 : 500, -150)
                          .Sized(100, 100)
                          .Add<Image>(WHITE);
        image.fill = fill;
        // From the left, 0.4 of 100 pixels fills x 890 to 930, so 900 is white and 970 is not.
        // Clockwise from the top it covers 144 degrees: the sample at upper right lies at about
        // 56, the one at upper left at about 304.
        image.fillAmount = 0.4f;
    }
    Step();
    Shot("engine");

    const auto file = System::DataDirectory() / "picture.png";
    runtime->SaveScreenshot(file);
    Pixels picture = Pixels::FromFile(file);
    ASSERT_EQ(picture.width, 1280);
    const Pixels::Rgba backdrop{0x40, 0x60, 0x50, 255};
    const Pixels::Rgba white{255, 255, 255, 255};
    const Pixels::Rgba plain = picture.At(145, 150);
    const Pixels::Rgba grey = picture.At(545, 150);
    EXPECT_EQ(picture.At(5, 5), backdrop);
    // The plain bull must have some colour here, or equal channels in the grey one would prove
    // nothing.
    EXPECT_NE(plain[0], plain[2]);
    EXPECT_LT(picture.At(345, 150)[0], plain[0]);
    EXPECT_EQ(grey[0], grey[2]);
    EXPECT_EQ(picture.At(745, 150), white);
    EXPECT_EQ(picture.At(900, 510), white);
    EXPECT_EQ(picture.At(970, 510), backdrop);
    EXPECT_EQ(picture.At(1170, 490), white);
    EXPECT_EQ(picture.At(1110, 490), backdrop);
}

}  // namespace
}  // namespace Vessa::Testing
