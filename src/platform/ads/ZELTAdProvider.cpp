/*
 * Translates each purpose into its slot from the configuration and passes the request to the
 * ZELTInit on the same node. Init starts the advertising service, whose success leads to
 * OnInitilized and the preloading of the slots. The purpose methods share the overload that takes
 * a slot.
 */
#include "platform/ads/ZELTAdProvider.h"

#include <stdexcept>

#include "engine/scene/Node.h"

namespace Vessa {

// The slots are known from the start: a request before `Init` must not pass for one of an unknown slot.
ZELTAdProvider::ZELTAdProvider()
    : _zelt(node.Add<ZELTInit>()), _config(StorePlatform::Instance->settings.config) {}

void ZELTAdProvider::Init() {
    throw std::logic_error("Use Init(ZeltConfig config) to initialize ZELT ad provider");
}

void ZELTAdProvider::Init(const ZeltConfig& config) {
    // Copied before the start, because OnInitilized reads the slots later, when the caller's
    // object may no longer exist.
    _config = config;
    _zelt.InitSDK(_config.Ads.AdID, [this] { OnInitilized(); });
}

void ZELTAdProvider::OnInitilized() {
    const ZeltConfig::AdsConfig& ads = _config.Ads;
    for (const std::string& slot : {ads.RewardedReviveId, ads.RewardedRefreshId, ads.RewardedLevelId,
                                    ads.RewardedGetId, ads.RewardedUnlockId}) {
        // A slot that already has a video is skipped, so two purposes with the same slot share
        // one.
        _zelt.PreloadRewardedAd(slot);
    }
}

void ZELTAdProvider::ShowRewardVideoRevive(Action onSucceseComplete, Action onFailComplete) {
    ShowRewardVideo(_config.Ads.RewardedReviveId, std::move(onSucceseComplete), onFailComplete);
}

void ZELTAdProvider::ShowRewardVideoRefresh(Action onComplete) {
    // No failure action is given here, so the default empty one is passed on, and showRewardVideo
    // tests for that before calling it.
    ShowRewardVideo(_config.Ads.RewardedRefreshId, std::move(onComplete));
}

void ZELTAdProvider::ShowRewardVideoLevel(Action onComplete) {
    ShowRewardVideo(_config.Ads.RewardedLevelId, std::move(onComplete));
}

void ZELTAdProvider::ShowRewardVideoGet(Action onComplete) {
    ShowRewardVideo(_config.Ads.RewardedGetId, std::move(onComplete));
}

void ZELTAdProvider::ShowRewardVideoUnlock(Action onComplete) {
    ShowRewardVideo(_config.Ads.RewardedUnlockId, std::move(onComplete));
}

void ZELTAdProvider::ShowRewardVideo(Action) {
    // The purpose methods pass a slot as well and so reach the other overload.
    throw std::logic_error("The store's advertising service has no video without a slot");
}

void ZELTAdProvider::ShowRewardVideo(const std::string& placementID, Action onSucceseComplete,
                                     const Action& onFailComplete) {
    _zelt.showRewardVideo(placementID, std::move(onSucceseComplete), onFailComplete);
}

}  // namespace Vessa
