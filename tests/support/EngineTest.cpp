/*
 * Runs the engine for tests, frame by frame, and collects what it logs. The constructor installs a
 * log sink and starts a runtime; the stepping helpers advance it by a fixed frame time, and the
 * pointer helpers build on them. Errors gather until a test claims them, and the destructor fails
 * the test for those left.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/system/WriteQueue.h"

namespace Vessa::Testing {

EngineTest::EngineTest() {
    // The sink is in place before the runtime starts, so errors during startup count as well.
    _previousSink = Log::SetSink([this](Log::Level level, const std::string& line) {
        if (level == Log::Level::error) _errors.push_back(line);
        if (level == Log::Level::warning) _warnings.push_back(line);
    });
    Restart({});
}

EngineTest::~EngineTest() {
    // The runtime goes first, while the sink still listens, so errors from its shutdown are caught
    // too.
    runtime.reset();
    Log::SetSink(std::move(_previousSink));
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::Restart(RuntimeOptions options) {
    // The old runtime is gone before the new one is built, so two never exist together.
    runtime.reset();
    if (!options.seed) options.seed = 1;
    // The layout is the same at any size, but pictures and text are drawn for the output's pixels.
    if (const char* height = std::getenv("VESSA_SHOTS_HEIGHT")) {
        // Text that is no number reads as 0 and so becomes 360. A height of 720 gives a width of
        // 1280.
        options.height = std::max(360, std::atoi(height));
        options.width = options.height * 16 / 9;
    }
    runtime = std::make_unique<Runtime>(std::move(options));
}

std::filesystem::path EngineTest::TestFile(const std::string& relative) {
    return std::filesystem::path(VESSA_SOURCE_DIR) / "tests" / relative;
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // A player's frames take real time, in which the saves reach the disk; these take next to none.
        WriteQueue::Finish();
        runtime->Step(FRAME);
    }
}

void EngineTest::StepFor(float seconds) {
    // Rounds up: 0.05 seconds is 1.5 frames and takes 2 steps.
    Step(static_cast<int>(std::ceil(seconds / FRAME)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and again after the last, so one that already
    // holds costs no frame.
    for (int left = static_cast<int>(seconds / FRAME); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void EngineTest::Finish(Routine routine) {
    const Job job = Scene::Persistent().AddChild("test").Add<Component>().StartTask(std::move(routine));
    EXPECT_TRUE(StepUntil([&] { return job.Done(); })) << "the routine did not end";
}

void EngineTest::Hover(const Node& node) {
    const auto point = Input::PointOn(node);
    // A failed assertion returns from this helper only; the test's own body goes on.
    ASSERT_TRUE(point) << node.Path() << " cannot be reached by the pointer";
    Input::MovePointer(*point);
    Step();
}

void EngineTest::Click(const Node& node) {
    const auto point = Input::PointOn(node);
    ASSERT_TRUE(point) << node.Path() << " cannot be reached by the pointer";
    Input::Click(*point);
    Step();
}

bool EngineTest::TakeError(const std::string& text) {
    // Removes all matching lines at once, so a second call finds only errors logged since.
    return std::erase_if(_errors, [&](const std::string& line) { return line.find(text) != line.npos; }) > 0;
}

bool EngineTest::WasWarned(const std::string& text) const {
    return std::ranges::any_of(_warnings,
                               [&](const std::string& line) { return line.find(text) != line.npos; });
}

void EngineTest::Shot(const std::string& name) {
    if (const char* folder = std::getenv("VESSA_SHOTS")) {
        runtime->SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }
}

}  // namespace Vessa::Testing
