#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Namespace.h"

namespace Vessa::Engine {

struct Services;

enum class AudioOutput {
    silent,  ///< Nothing is decoded or mixed; the audio clock follows the frames.
    device,
    buffer,  ///< Mixed frame by frame into `Mixer::Recording`.
};

struct RuntimeOptions {
    std::string title;
    /// Without a window nothing is drawn but the frames that are asked for.
    bool window = false;
    /// Of the window at first, or of the pictures taken without one.
    int width = 1280;
    int height = 720;
    AudioOutput audio = AudioOutput::silent;
    /// Empty: a temporary folder that goes with the runtime.
    std::filesystem::path dataDirectory;
    /// Searched before the program's own assets, file by file.
    std::vector<std::filesystem::path> assetOverlays;
    /// None: a different one each time.
    std::optional<std::uint64_t> seed;
    /// Makes the first load of each address take up to so many frames, to shake out races.
    int maxLoadFrames = 0;
};

/// The running engine. One exists at a time; a process may build and drop any number in turn.
/// The constructor throws, with a line fit for the player, when there is no display or no assets.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();

    /// Plays one frame of the given length without drawing it.
    void Step(float seconds);
    /// Steps and draws by the wall clock until the program quits; returns its exit code.
    int Run();
    /// Tells every component that the program ends, as closing the window does.
    void AnnounceQuit();
    /// The exit code, once something has asked to quit.
    std::optional<int> QuitRequest() const;

    /// Turns the scene into quads and, with a window, has their pictures ready. Returns how many there are.
    std::size_t PrepareFrame();
    /// Hands the frame prepared last to the graphics driver, and shows it.
    void ShowFrame();
    void SaveScreenshot(const std::filesystem::path& png);

    /// The user's folder for a program's data.
    static std::filesystem::path UserDataDirectory(const std::string& program);

private:
    std::unique_ptr<Services> _services;
};

}  // namespace Vessa::Engine
