#pragma once

#include "engine/core/Event.h"
#include "platform/StoreSettings.h"

namespace Vessa {

/// A source of rewarded videos, one operation for each purpose.
class IVideoAdProvider {
public:
    virtual ~IVideoAdProvider() = default;

    /// For a provider that needs no configuration; any other throws `std::logic_error`.
    virtual void Init() = 0;
    virtual void Init(const ZeltConfig& config) = 0;
    virtual void ShowRewardVideoRevive(Action onSucceseComplete, Action onFailComplete) = 0;
    virtual void ShowRewardVideoRefresh(Action onComplete) = 0;
    virtual void ShowRewardVideoLevel(Action onComplete) = 0;
    virtual void ShowRewardVideoGet(Action onComplete) = 0;
    virtual void ShowRewardVideoUnlock(Action onComplete) = 0;
    /// A video for no purpose in particular; a provider that has none throws `std::logic_error`.
    virtual void ShowRewardVideo(Action onComplete) = 0;
};

}  // namespace Vessa
