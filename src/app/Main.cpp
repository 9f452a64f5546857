/*
 * Turns the command line into options, opens a runtime with a window and sound, and runs the game
 * in it. `main` lets the parser fill an `Arguments` object and hands that to `Play`, which
 * prepares settings, starts the application and blocks in `Run`. The exit code tells a bad option,
 * a failure by exception and the runtime's own result apart.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "engine/Runtime.h"
#include "foundation/PreferenceKeys.h"
#include "localization/LocalizationManager.h"

namespace {

using namespace Vessa;
using Localization::LocalizationManager;

constexpr int EXIT_BAD_OPTION = 2;

// The parser keeps references to these fields and writes them during `parse`, so the object must
// outlive that call. An empty string means that the option was not given.
struct Arguments {
    std::string dataDirectory;
    std::string language;
    App::Options app;
};

void Describe(CLI::App& parser, Arguments& arguments) {
    const std::vector<std::string> languages(LocalizationManager::LANGUAGES.begin(),
                                             LocalizationManager::LANGUAGES.end());
    parser.set_version_flag("--version", fmt::format("vessa {}", System::Version()),
                            "Print the version and exit");
    parser
        .add_option("--data-dir", arguments.dataDirectory,
                    "Keep saves and settings here, not in your data folder")
        ->type_name("DIR");
    // As a transform, `IsMember` also replaces the typed text by the list's spelling, so a code
    // typed in other case is stored as the list has it.
    parser.add_option("--language", arguments.language, "Play in this language, from now on")
        ->type_name("CODE")
        ->transform(CLI::IsMember(languages, CLI::ignore_case));
    parser.add_flag("--debug", arguments.app.debug, "Enable the developer keys and panels");
}

int Play(const Arguments& arguments) {
    RuntimeOptions options;
    options.title = "Vessa";
    options.window = true;
    options.audio = AudioOutput::device;
    options.dataDirectory = arguments.dataDirectory;
    if (options.dataDirectory.empty()) options.dataDirectory = Runtime::UserDataDirectory("vessa");
    Log::SetVerbose(arguments.app.debug);

    Runtime runtime(std::move(options));
    // Saved at once, so the choice also holds for later launches without the option.
    if (!arguments.language.empty()) {
        Preferences::SetString(KEY_LANGUAGE, arguments.language);
        Preferences::Save();
    }
    // Covers the start only. What `Run` throws goes to the handler of `main`.
    try {
        App::Start(arguments.app);
    } catch (const std::exception& problem) {
        // Started from a desktop, the player would see no more than a window that vanishes.
        FailOnDamagedFiles(problem);
        return EXIT_FAILURE;
    }
    return runtime.Run();
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App parser("Vessa: a card game down the inside of a painted jar.", "vessa");
    Arguments arguments;
    Describe(parser, arguments);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // Requests for help or the version arrive as exceptions too. `Success` derives from
        // `ParseError`, so its handler has to come first.
        return parser.exit(helpOrVersion);
    } catch (const CLI::ParseError& problem) {
        fmt::print(stderr, "vessa: {} (see --help)\n", problem.what());
        return EXIT_BAD_OPTION;
    }
    return Play(arguments);
} catch (const std::exception& problem) {
    std::fprintf(stderr, "vessa: %s\n", problem.what());
    return EXIT_FAILURE;
}
