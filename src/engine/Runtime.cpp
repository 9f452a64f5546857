/*
 * Owns the engine's services and drives them frame by frame. `Run` measures the wall clock, lets
 * `Step` advance the game, then has `PrepareFrame` build the quads and `ShowFrame` draw them; a
 * caller without a window can call `Step` by itself. All state sits in one `Services` object,
 * whose members are built in the order of declaration and destroyed in reverse.
 */
#include "engine/Runtime.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/Timeline.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/graphics/Display.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneGraph.h"
#include "engine/system/Host.h"
#include "engine/system/System.h"
#include "engine/system/WriteQueue.h"
#include "engine/text/FontLibrary.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace Vessa::Engine {
namespace {

/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float LONGEST_FRAME = 0.25f;

std::vector<std::filesystem::path> AssetFolders(const RuntimeOptions& options) {
    auto folders = options.assetOverlays;
    folders.push_back(System::AssetDirectory());
    return folders;
}

std::unique_ptr<Display> OpenDisplay(const RuntimeOptions& options) {
    return std::make_unique<Display>(options.title, options.width, options.height, options.window);
}

}  // namespace

/// The engine's parts, each after those that it needs.
struct Services {
    explicit Services(RuntimeOptions runtimeOptions) : options(std::move(runtimeOptions)) {}

    // Stays first, since the initializers below read it.
    RuntimeOptions options;
    Clock clock;
    Host host{options.dataDirectory};
    PreferenceStore preferences;
    AssetLibrary assets{AssetFolders(options), options.maxLoadFrames};
    FontLibrary fonts;
    std::unique_ptr<Display> display = options.window ? OpenDisplay(options) : nullptr;
    AudioEngine audio{options.audio};
    InputSystem input;
    TweenSystem tweens;
    AnimatorSystem animators;
    Scheduler scheduler;
    SceneGraph scene;
    DrawList frame;
};

Runtime::Runtime(RuntimeOptions options) {
    // The seed must be read here, as the next line moves the options away.
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    _services = std::make_unique<Services>(std::move(options));
}

Runtime::~Runtime() {
    // What the game has asked to store reaches the disk while the state it was taken from is still there.
    WriteQueue::Finish();
    // Routines end first, while everything that their locals refer to is still there.
    _services->scheduler.EndIf([](const Detail::Fiber&) { return true; });
    // Components go while all the services still stand, rather than halfway through the
    // destruction of `Services`.
    _services->scene.Clear();
}

// The order matters: the clock moves before whatever reads it, input is taken before components
// update, and `LateUpdate` sees the poses that tweens and animators have just set. Doomed objects
// are removed last, when nothing in the frame will visit them again.
void Runtime::Step(float seconds) {
    Services& the = *_services;
    the.clock.Advance(seconds);
    the.audio.Tick(seconds);
    Host::RunPosted();
    the.input.Tick();
    the.scene.Update();
    the.scheduler.Tick();
    the.tweens.Tick();
    the.animators.Tick(the.clock.delta);
    the.scene.LateUpdate();
    the.scene.DestroyDoomed();
}

int Runtime::Run() {
    using WallClock = std::chrono::steady_clock;
    Services& the = *_services;
    for (auto last = WallClock::now(); !the.host.quitRequest;) {
        const auto now = WallClock::now();
        const Display::News news = the.display ? the.display->PumpEvents() : Display::News{};
        if (news.closed) break;
        if (news.focused)
            the.scene.Broadcast([&](Component& component) { component.OnFocus(*news.focused); });

        // `last` moves to `now` even when the time is cut, so the excess is dropped, not caught up
        // later: a stall of 2 s plays as 0.25 s.
        Step(std::min(std::chrono::duration<float>(now - std::exchange(last, now)).count(), LONGEST_FRAME));
        PrepareFrame();
        ShowFrame();
        if (the.clock.targetFrameRate > 0) {
            // Counted from the start of the frame, so work already done shortens the sleep: at 60
            // frames a second the frame ends 16,666 microseconds after `now`, or at once if it
            // took longer.
            std::this_thread::sleep_until(now +
                                          std::chrono::microseconds(1'000'000 / the.clock.targetFrameRate));
        }
    }
    // Before the queue is finished, so that what components store in `OnQuit` is still written.
    AnnounceQuit();
    WriteQueue::Finish();
    return the.host.quitRequest.value_or(0);
}

void Runtime::AnnounceQuit() {
    _services->scene.Broadcast([](Component& component) { component.OnQuit(); });
}

std::optional<int> Runtime::QuitRequest() const {
    return _services->host.quitRequest;
}

std::size_t Runtime::PrepareFrame() {
    Services& the = *_services;
    const Vec2 size = the.display ? the.display->OutputSize() : Vec2(the.options.width, the.options.height);
    the.frame.Build(size);
    // Building the frame is what fills the atlas. After an overflow it is emptied and the frame
    // built once more, so that it holds this frame's glyphs without those of earlier ones.
    if (the.fonts.atlas.overflowed) {
        the.fonts.ClearAtlas();
        the.frame.Build(size);
    }
    if (the.display) the.display->LoadTextures(the.frame);
    // Four vertices make a quad, so 400 of them count as 100.
    return the.frame.vertices.size() / 4;
}

void Runtime::ShowFrame() {
    if (!_services->display) return;
    _services->display->Render(_services->frame);
    _services->display->Present();
}

void Runtime::SaveScreenshot(const std::filesystem::path& png) {
    // A display opened here is kept, so later frames take their size from it and `ShowFrame` draws
    // to it.
    if (!_services->display) _services->display = OpenDisplay(_services->options);
    PrepareFrame();
    _services->display->LoadTextures(_services->frame, true);
    _services->display->Render(_services->frame);
    _services->display->SavePng(png);
}

std::filesystem::path Runtime::UserDataDirectory(const std::string& program) {
    // A relative or empty XDG_DATA_HOME is passed over. With HOME=/home/me and the program `game`,
    // the result is then /home/me/.local/share/game.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / program;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / program;
}

}  // namespace Vessa::Engine
