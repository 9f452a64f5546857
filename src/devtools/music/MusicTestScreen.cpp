/*
 * Lays out a window with three labelled controls, two buttons and a status text over a picture
 * that follows the chosen set, and attaches the components that do the work. The constructor only
 * builds, while OnEnable and OnDisable take the music over and give it back. The set and stage
 * found on opening are kept in the screen until it closes. The game and its audio controller must
 * exist before the screen is built.
 */
#include "devtools/music/MusicTestScreen.h"

#include "audio/AudioController.h"
#include "core/InPlay.h"
#include "devtools/ToolWidgets.h"
#include "devtools/music/MusicControls.h"
#include "flow/Game.h"

namespace Vessa {
namespace {

using namespace UI;
using namespace UI::Tools;

// The height holds three rows of 50 and the buttons of 38, which makes 188.
constexpr Vec2 ROOM_SIZE{680, 196};
constexpr float LABEL_WIDTH = 120;
constexpr float CONTROL_WIDTH = 300;
constexpr float ROW_STEP = ROW_HEIGHT + 12;
constexpr float HANDOVER_FADE = 0.2f;

Audio::AudioController& GameAudio() {
    return *Core::Game::Instance->audioController;
}

/// The far view of a floor on which the set plays, or else the place where the game begins.
std::string PictureFor(const std::string& setName) {
    // The first floor that fits wins, so a set used on several floors shows the background of the
    // earliest in this order. A floor without a background is passed over.
    for (const Core::Chapter& chapter : Core::Content().chaptersByName) {
        for (const Core::Floor& floor : chapter.floors) {
            if (floor.music == setName && !floor.background.empty()) return floor.background + "-0";
        }
    }
    return "workshop-0";
}

// The control's node name doubles as its visible label. Row 2 lies 100 down, as a step is 38 plus
// 12.
Node& PutLabelled(Node& control, int row) {
    const float down = ROW_STEP * static_cast<float>(row);
    Put(AddCaption(*control.Parent(), control.name, {LABEL_WIDTH, ROW_HEIGHT}, true).node, 0, down);
    return Put(control, LABEL_WIDTH, down);
}

}  // namespace

MusicTestScreen::MusicTestScreen() {
    MusicController& music = GameAudio().musicController;
    AddBackdrop(node, Theme::UMBER);
    Image& picture = node.AddChild("picture").Stretched().Add<Image>();
    picture.stretch = true;
    // Starts out transparent, so the first picture fades in from nothing.
    picture.color = CLEAR;
    auto& background = picture.node.Add<BackgroundController>();
    // One image for each set, in the order of the sets, because MusicSelectMenu uses one index for
    // both.
    for (const auto& set : music.musicSetData.musicSets) background.images.push_back(PictureFor(set.setName));

    Node& room = AddWindow(node, "Music test", ROOM_SIZE);
    Dropdown& sets = AddChoice(room, "Set", CONTROL_WIDTH);
    PutLabelled(sets.node, 0).Add<MusicSelectMenu>(music, background);
    PutLabelled(AddField(room, "Playthrough", CONTROL_WIDTH).node, 1).Add<PlaythroughNumberControl>(music);
    PutLabelled(AddChoice(room, "Stage", CONTROL_WIDTH).node, 2).Add<OrderSelectMenu>(music);

    // Two buttons and the gap between them take up exactly the width of a control.
    constexpr float BUTTON_WIDTH = (CONTROL_WIDTH - GAP) / 2;
    // Neither button gets an action here; ButtonControl adds its own click listeners to both.
    Button& start = AddAction(room, "Start", BUTTON_WIDTH, {}, ButtonStyle::primary);
    Button& stop = AddAction(room, "Stop", BUTTON_WIDTH, {});
    Put(start.node, LABEL_WIDTH, 3 * ROW_STEP);
    Put(stop.node, LABEL_WIDTH + BUTTON_WIDTH + GAP, 3 * ROW_STEP);
    room.Add<ButtonControl>(start, stop, music, sets);

    constexpr float STATUS_LEFT = LABEL_WIDTH + CONTROL_WIDTH + Theme::Space::LARGE;
    Text& status = AddCaption(room, "", ROOM_SIZE - Vec2(STATUS_LEFT, 0));
    status.alignment = Anchor::topLeft;
    status.node.name = "status";
    Put(status.node, STATUS_LEFT, 0).Add<MusicStatusText>(music);
}

void MusicTestScreen::OnEnable() {
    // Set and stage have to be read before ChangeMusic, which may replace them.
    _interruptedSet = GameAudio().musicController.playingSetName;
    _interruptedStage = GameAudio().musicController.stageNumber();
    GameAudio().ChangeMusic("", 0, HANDOVER_FADE);
}

// Closing the window clears the node's own active flag, whereas a parent that goes away leaves it
// set. That is how the two cases are told apart.
void MusicTestScreen::OnDisable() {
    // The end of the scene hides it too, and then there is nothing to hand back to.
    if (node.ActiveSelf()) return;
    MusicController& music = GameAudio().musicController;
    // The playthrough may have been typed in on this screen, so it goes back to zero before the
    // game's music returns.
    music.UpdateStageNumber(0, music.stageNumber());
    GameAudio().ChangeMusic(_interruptedSet, _interruptedStage, HANDOVER_FADE, true);
}

}  // namespace Vessa
