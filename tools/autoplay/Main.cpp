/*
 * Turns the command line into a series of automatic runs and reports each of them. The option
 * table writes straight into local variables of main, and each pass of the loop builds a new
 * Session from them, plays it and prints its report to stdout. Error details go to stderr, so
 * stdout carries only report lines once parsing has succeeded. The exit code sums up the whole
 * series: success if no run reported an error, failure if one did or an exception ended the
 * program, and a code of its own for a bad option.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "autoplay/driver/Session.h"
#include "localization/LocalizationManager.h"

namespace {

using namespace Vessa;
using namespace Vessa::Autoplay;

constexpr int EXIT_BAD_OPTION = 2;

// The transform replaces what was typed with the key as the map spells it, so "NIGHTMARE" reaches
// the callback as "Nightmare" and `at` finds it. An unknown name is rejected before that. The
// callback copies the map, because callers pass a temporary, but refers to `value`, which must
// outlive the parsing.
template <class Enum>
void AddChoice(CLI::App& parser, const std::string& flag, Enum& value, const std::string& help,
               const std::map<std::string, Enum>& choices) {
    parser
        .add_option_function<std::string>(
            flag, [&value, choices](const std::string& name) { value = choices.at(name); }, help)
        ->transform(CLI::IsMember(choices, CLI::ignore_case));
}

// Nothing is stored here yet: the parser keeps references to the arguments and fills them when it
// parses. An option that isn't given leaves its variable as it was, so defaults must be set
// beforehand.
void Describe(CLI::App& parser, Options& options, int& runs, std::pair<int, int>& size) {
    using enum Core::GameMode;
    using enum Core::RunType;
    const auto& codes = Localization::LocalizationManager::LANGUAGES;

    parser.add_option("--seed", options.seed, "Of the first run; each further run takes the next")
        ->required();
    parser.add_option("--runs", runs, "How many runs to play")->check(CLI::PositiveNumber);
    AddChoice(parser, "--mode", options.mode, "The difficulty of a new profile",
              {{"Normal", Normal}, {"Easy", Easy}, {"Nightmare", Nightmare}});
    AddChoice(parser, "--run-type", options.runType, "The kind of a new run",
              {{"Tolvar", Tolvar}, {"Descent", Descent}, {"Hades", Hades}, {"Chronos", Chronos}});
    AddChoice(
        parser, "--policy", options.policy, "Play to win, make any legal move, or click anywhere",
        {{"skilled", PolicyKind::skilled}, {"random", PolicyKind::random}, {"monkey", PolicyKind::monkey}});
    AddChoice(parser, "--profile", options.profile, "Start with nothing or with everything unlocked",
              {{"fresh", ProfileKind::fresh}, {"veteran", ProfileKind::veteran}});
    parser.add_option("--language", options.language, "Play in this language")
        ->type_name("CODE")
        ->transform(CLI::IsMember(std::vector<std::string>(codes.begin(), codes.end()), CLI::ignore_case));
    parser.add_option("--data-dir", options.dataDirectory, "Keep saves here, and continue a run found here")
        ->type_name("DIR");
    parser.add_option("--max-turns", options.maxTurns, "Close the game when the run reaches this turn")
        ->check(CLI::NonNegativeNumber);
    parser.add_option("--shots", options.shotDirectory, "Write a picture of each floor, screen and popup")
        ->type_name("DIR");
    // The range holds for each of the two numbers. The help shows the values that `size` has at
    // this moment as the default.
    parser.add_option("--size", size, "Width and height of those pictures, in pixels")
        ->type_name("W H")
        ->check(CLI::Range(270, 4320))
        ->capture_default_str();
    parser.add_option("--pace", options.pace, "Seconds of thought before each move; 2 in Chronos, else 0")
        ->check(CLI::Range(0.0f, 30.0f));
    parser.add_option("--fps", options.framesPerSecond, "Frames in a second of game time; fewer play faster")
        ->check(CLI::Range(4, 240));
    parser.add_flag("--trace", options.trace, "Print the board and every move to stderr");
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App parser("Plays Vessa without a window, by the pointer alone. Prints one JSON line a run.",
                    "vessa-autoplay");
    Options options;
    int runs = 1;
    std::pair<int, int> size{1280, 720};
    Describe(parser, options, runs, size);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& problem) {
        // A request for help also arrives as a ParseError, but `exit` returns 0 for it, so it
        // counts as success. The library's various other codes all become one.
        return parser.exit(problem) == 0 ? EXIT_SUCCESS : EXIT_BAD_OPTION;
    }

    bool sound = true;
    // Three runs from seed 7 play 7, 8 and 9. The seed rises only after the Session of the pass
    // has been destroyed, and `continue` doesn't skip that step.
    for (int run = 0; run < runs; ++run, ++options.seed) {
        Session session(options);
        session.configure = [size](RuntimeOptions& runtime) {
            runtime.width = size.first;
            runtime.height = size.second;
        };
        const Report report = session.Play();
        fmt::print("{}\n", report.ToJson());
        // Sends the line out at once even when stdout is a pipe, so finished reports survive if a
        // later run crashes.
        std::fflush(stdout);
        if (report.errors.empty()) continue;
        // One failed run doesn't stop the series; it only settles the exit code.
        sound = false;
        fmt::print(stderr, "seed {}: {}\n{}", report.seed, report.errors.front(), report.stateAtFirstError);
    }
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& problem) {
    std::fprintf(stderr, "vessa-autoplay: %s\n", problem.what());
    return EXIT_FAILURE;
}
