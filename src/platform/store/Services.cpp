/*
 * Passes the game's calls to the store's services on to `StorePlatform::Instance`, which must be
 * set before any of them. The functions keep no state: a caller's action travels inside the lambda
 * given to the platform. Answers are posted to the main thread, so game code does not run on
 * whichever thread the service answers from.
 */
#include "platform/store/Services.h"

#include "engine/system/System.h"
#include "platform/StorePlatform.h"

namespace Vessa {
namespace {

/// The age-compliance failure after which the player may not play.
constexpr int PLAY_FORBIDDEN = 2005;

#ifdef NDEBUG
// Follows the build, whereas age compliance takes its debug flag from the configuration.
constexpr bool DEBUG_BUILD = false;
#else
constexpr bool DEBUG_BUILD = true;
#endif

}  // namespace

void AnalyticsController::Init(const std::string& appKey, const std::string& channel) {
    StorePlatform::Instance->StartAnalytics(appKey, channel, DEBUG_BUILD);
}

// `onReady` may be empty, in which case the answer is dropped and nothing is posted. The code is
// passed on uninterpreted, failures included.
void ZeltAuxs::initAuxsSDK(const ZeltConfig& config, std::function<void(int, std::string)> onReady) {
    StorePlatform::Instance->StartAuxiliary(
        config.GameID, ScreenOrientation::landscape,
        [onReady = std::move(onReady)](int code, std::string message) {
            if (onReady)
                System::PostToMainThread(
                    [onReady, code, message = std::move(message)] { onReady(code, message); });
        });
}

void ZeltAuxs::openGameDetail(int value) {
    StorePlatform::Instance->OpenGamePage(value);
}

void ZeltAuxs::openBBS() {
    StorePlatform::Instance->OpenForum();
}

void AntiAddictionSystem::InitSDK(const ZeltConfig& config, Action onReady) {
    StorePlatform::Instance->StartAgeCompliance(
        config.GameID, ScreenOrientation::landscape, config.Debug,
        [onReady = std::move(onReady)] {
            if (onReady) System::PostToMainThread(onReady);
        },
        [](int code) {
            // Other codes are ignored here, and `onReady` is not called for them. Quitting is
            // posted too, so that it happens on the main thread.
            if (code == PLAY_FORBIDDEN) System::PostToMainThread([] { System::Quit(); });
        });
}

}  // namespace Vessa
