#include <chrono>
#include <cstdlib>
#include <thread>

#include <malloc.h>

#include "Allocations.h"
#include "autoplay/driver/Session.h"
#include "content/DataManager.h"
#include "engine/Engine.h"
#include "flow/Game.h"

namespace Vessa {
namespace {

using namespace Autoplay;
using Core::Game;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr float FRAME = 1.0f / 30;
constexpr double MEGABYTE = 1 << 20;

/// A run that the skilled player takes a long way.
Options LongRun(std::uint64_t seed = 1) {
    return {.seed = seed,
            .mode = Core::GameMode::Easy,
            .runType = Core::RunType::Descent,
            .profile = ProfileKind::veteran};
}

/// Plays with everything that a player's game has: a window, if need be an unseen one, and sound.
void UseWindowAndSound(RuntimeOptions& options) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    options.window = true;
    options.audio = AudioOutput::device;
}

/// Includes the textures only where they live in main memory, as they do without a graphics card.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
}

void Play(Session& session, benchmark::State& state) {
    const Report report = session.Play();
    if (!report.errors.empty()) state.SkipWithError(report.errors.front().c_str());
}

/// The floor and turn with the most to draw, of those with five columns.
int BusiestFrame() {
    static const int busiest = [] {
        int frame = 0;
        std::pair<std::size_t, int> most{0, -1};
        Session session(LongRun());
        session.step = [&](Runtime& runtime, float seconds) {
            runtime.Step(seconds);
            if (CurrentScreen() == Screen::board && Game::Instance->level->columns.size() == 5) {
                most = std::max(most, {runtime.PrepareFrame(), frame});
            }
            ++frame;
        };
        session.Play();
        return most.second;
    }();
    return busiest;
}

/// Replays the run up to that moment, lets it come to rest, and measures there.
void OnBusiestFloor(benchmark::State& state, void (*measure)(benchmark::State&, Runtime&)) {
    int framesLeft = BusiestFrame();
    if (framesLeft < 0) return state.SkipWithError("the run met no floor of five columns");
    Session session(LongRun());
    session.step = [&](Runtime& runtime, float seconds) {
        runtime.Step(seconds);
        if (framesLeft-- != 0) return;
        runtime.SaveScreenshot(System::DataDirectory() / "busiest.png");
        for (int i = 0; i < 300; ++i) {
            runtime.Step(FRAME);
            state.counters["quads"] = static_cast<double>(runtime.PrepareFrame());
        }
        measure(state, runtime);
        throw std::runtime_error("measured");
    };
    session.Play();
}

template <class Work>
double TimeOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

void StepAndPrepare(Runtime& runtime, float seconds = FRAME) {
    runtime.Step(seconds);
    runtime.PrepareFrame();
}

void IdleFrame(benchmark::State& state, Runtime& runtime) {
    MeasureFrames(state, [&] { StepAndPrepare(runtime); });
}
BENCHMARK_CAPTURE(OnBusiestFloor, IdleFrame, IdleFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

/// Showing a prepared frame is nothing but the calls of SDL. The two take turns, so that noise hits both.
void AgainstBareSdl(benchmark::State& state, Runtime& runtime) {
    double whole = 0, bare = 0;
    for ([[maybe_unused]] auto iteration : state) {
        whole += TimeOf([&] {
            StepAndPrepare(runtime);
            runtime.ShowFrame();
        });
        bare += TimeOf([&] { runtime.ShowFrame(); });
    }
    state.counters["whole_over_bare"] = whole / bare;
}
BENCHMARK_CAPTURE(OnBusiestFloor, AgainstBareSdl, AgainstBareSdl)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

/// Every frame of a run is stepped and prepared, with its pictures and sounds decoded, but not shown.
void SlowestFrameOfARun(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        double slowest = 0, late = 0, heap = 0, textures = 0;
        Session session(LongRun());
        session.configure = UseWindowAndSound;
        session.step = [&](Runtime& runtime, float seconds) {
            const bool inRun = Game::Instance && Game::Instance->run;
            const double taken = TimeOf([&] { StepAndPrepare(runtime, seconds); });
            if (inRun) slowest = std::max(slowest, taken);
            if (inRun && taken > 33) ++late;
            // The threads that decode ahead need real time to pass, if far less than a player gives them.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (Time::Frame() % 30 != 0) return;
            heap = std::max(heap, HeapMegabytes());
            textures = std::max(textures, static_cast<double>(System::Memory().textureBytes) / MEGABYTE);
        };
        Play(session, state);
        state.counters = {{"slowest_ms", slowest},
                          {"over_33_ms", late},
                          {"peak_heap_MB", heap},
                          {"peak_textures_MB", textures}};
    }
}
BENCHMARK(SlowestFrameOfARun)->Iterations(1)->Unit(benchmark::kSecond);

/// Whole runs without drawing, the player's thinking included, and what they leave on the heap.
void FiftyRuns(benchmark::State& state) {
    std::uint64_t seed = 0;
    double frames = 0, heapAfterFirst = 0;
    for ([[maybe_unused]] auto iteration : state) {
        frames += Session(LongRun(++seed)).Play().frames;
        if (seed == 1) heapAfterFirst = HeapMegabytes();
    }
    state.counters = {{"frames", {frames, benchmark::Counter::kIsRate}},
                      {"heap_growth_MB", HeapMegabytes() - heapAfterFirst}};
}
BENCHMARK(FiftyRuns)->Iterations(50)->Unit(benchmark::kMillisecond);

void LoadContent(benchmark::State& state) {
    const Runtime runtime({});
    for ([[maybe_unused]] auto iteration : state) Core::DataManager().LoadGameData();
}
BENCHMARK(LoadContent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vessa
