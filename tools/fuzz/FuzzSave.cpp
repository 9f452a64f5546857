#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/Application.h"
#include "engine/Engine.h"
#include "flow/CinematicController.h"
#include "flow/Game.h"
#include "foundation/PreferenceKeys.h"
#include "support/game/SaveFuzzing.h"

namespace {

using namespace Vessa;

/// An exception in a routine is only logged, so any error is a finding.
void AbortOnError(Log::Level level, const std::string& line) {
    if (level != Log::Level::error) return;
    std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
}

void GoToTitleScreen(Runtime& runtime) {
    Preferences::SetInt(KEY_CONSENT_TICKED, 1);
    App::Start({.pictureTime = 0});
    while (!Core::Game::Instance || !Core::Game::Instance->FirstProfileLoaded() ||
           Scene::FindActive("startUp"))
        runtime.Step(1);
    Core::Game::Instance->cinematicController->OnSkipButtonPressed();
    while (!Core::Game::Instance->titleScreen->ActiveSelf()) runtime.Step(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetSink(AbortOnError);
    static std::optional<Runtime> runtime;
    if (!runtime) GoToTitleScreen(runtime.emplace(RuntimeOptions{.seed = 1}));
    // Every run is played in a fresh game, so that a finding repeats from its input alone.
    if (Testing::FuzzSave(*runtime, {reinterpret_cast<const char*>(data), size})) runtime.reset();
    return 0;
}
