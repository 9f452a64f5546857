#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Runtime.h"

namespace Vessa::Testing {

/// A headless engine on a stepped clock. Any logged error that the test does not claim fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 30;

    EngineTest();
    ~EngineTest() override;

    /// Replaces the runtime; the fixture starts with one of default options and seed 1.
    void Restart(RuntimeOptions options);
    /// A path under tests/.
    static std::filesystem::path TestFile(const std::string& relative);

    void Step(int frames = 1);
    void StepFor(float seconds);
    /// Steps until the condition holds; false when it does not within the time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 60);
    /// Steps until the routine has ended, and fails the test if it does not.
    void Finish(Routine routine);

    /// These move the real pointer and step a frame; they fail the test when the node cannot be reached.
    void Hover(const Node& node);
    void Click(const Node& node);

    /// Whether an error containing the text was logged; such errors no longer fail the test.
    [[nodiscard]] bool TakeError(const std::string& text);
    bool WasWarned(const std::string& text) const;

    /// Writes NAME.png to the folder that $VESSA_SHOTS names; does nothing when it is not set. The pictures
    /// are $VESSA_SHOTS_HEIGHT pixels high, or 720.
    void Shot(const std::string& name);

    std::unique_ptr<Runtime> runtime;

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    Log::Sink _previousSink;
};

}  // namespace Vessa::Testing
