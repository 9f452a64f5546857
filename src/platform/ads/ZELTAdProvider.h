#pragma once

#include "platform/ads/IVideoAdProvider.h"
#include "platform/ads/ZELTInit.h"

namespace Vessa {

/// Shows each purpose's video from its slot of the store's advertising service.
class ZELTAdProvider : public Component, public IVideoAdProvider {
public:
    ZELTAdProvider();

    void Init() override;
    void Init(const ZeltConfig& config) override;
    void ShowRewardVideoRevive(Action onSucceseComplete, Action onFailComplete) override;
    void ShowRewardVideoRefresh(Action onComplete) override;
    void ShowRewardVideoLevel(Action onComplete) override;
    void ShowRewardVideoGet(Action onComplete) override;
    void ShowRewardVideoUnlock(Action onComplete) override;
    void ShowRewardVideo(Action onComplete) override;
    /// The video of any slot.
    void ShowRewardVideo(const std::string& placementID, Action onSucceseComplete,
                         const Action& onFailComplete = {});

private:
    void OnInitilized();

    ZELTInit& _zelt;
    ZeltConfig _config;
};

}  // namespace Vessa
