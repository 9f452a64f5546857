#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "autoplay/driver/Driver.h"
#include "autoplay/driver/Referee.h"
#include "autoplay/driver/Report.h"
#include "autoplay/driver/Watchdog.h"
#include "autoplay/policies/Monkey.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/system/TemporaryFolder.h"

namespace Vessa::Autoplay {

/// One run of the real game, headless and on a stepped clock: from the launch, through the run and its
/// rewards, back to the title.
class Session {
public:
    explicit Session(Options options);
    ~Session();

    /// For measurements: these change how the engine is set up, and how each frame is played.
    std::function<void(RuntimeOptions&)> configure;
    std::function<void(Runtime&, float seconds)> step = &Runtime::Step;

    /// What goes wrong in the game is reported, not thrown.
    Report Play();

private:
    void Launch();
    void Close();
    void PrepareSave();
    /// False when the session is over.
    bool PlayFrame();
    void FollowRun();
    bool IsOver(Screen screen) const;
    /// Gives a screen that shows for the first time a moment to come to rest, without clicking, and pictures
    /// it when asked to. True while it rests.
    bool PosesForShot(Screen screen);
    void NoteError(std::string error);
    /// Notes what other threads, such as the one that writes the saves, have logged since.
    void NoteErrorsOfOtherThreads();

    const Options _options;
    /// Empty when the options name a folder.
    std::optional<TemporaryFolder> _temporaryFolder;
    Log::Sink _previousSink;
    const std::thread::id _mainThread = std::this_thread::get_id();
    std::mutex _otherThreadsMutex;
    std::vector<std::string> _errorsOfOtherThreads;
    std::unique_ptr<Runtime> _runtime;
    std::unique_ptr<Policy> _policy;
    std::optional<Driver> _driver;
    std::optional<Monkey> _monkey;
    Referee _referee;
    Watchdog _watchdog;
    Report _report;
    bool _runEnded = false;
    /// Since the game came back to the title after the run; empty until then.
    std::optional<float> _secondsAfterRun;
    std::set<std::string> _shots;
    std::string _posing;
    double _posingSince = 0;
};

}  // namespace Vessa::Autoplay
