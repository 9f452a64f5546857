#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "platform/StoreSettings.h"

// The glue to the store's three other services. Their actions run on the main thread, but may be copied
// on any, so they must hold no `Handle`.

namespace Vessa::AnalyticsController {
void Init(const std::string& appKey, const std::string& channel);
}

/// The service behind the game's store page and forum.
namespace Vessa::ZeltAuxs {
void initAuxsSDK(const ZeltConfig& config, std::function<void(int code, std::string message)> onReady = {});
void openGameDetail(int value);
void openBBS();
}  // namespace Vessa::ZeltAuxs

/// Age compliance: the service keeps its own limits and dialogs, and may tell the game to quit.
namespace Vessa::AntiAddictionSystem {
void InitSDK(const ZeltConfig& config, Action onReady = {});
}
