/*
 * Hands each request for a rewarded video to the provider on the manager's own node, or pays the
 * reward directly when the store's services are off. The first manager holds instance until it is
 * destroyed. RecordRewardedVideo keeps the stored count of watched videos and the flags that
 * depend on it.
 */
#include "platform/VideoAdManager.h"

#include "engine/Engine.h"
#include "foundation/PreferenceKeys.h"
#include "platform/StorePlatform.h"
#include "platform/ads/ZELTAdProvider.h"

namespace Vessa {
namespace {

/// With the store's services switched off, pays the reward without a video.
bool PaidAtOnce(const Action& reward) {
    // True means the request is settled. The reward has then already run, before the request
    // returns to its caller.
    if (StorePlatform::Instance->settings.sdkEnable) return false;
    if (reward) reward();
    return true;
}

}  // namespace

VideoAdManager::VideoAdManager() {
    if (instance) {
        node.Destroy();
        return;
    }
    instance = this;
    _adProvider = &node.Add<ZELTAdProvider>();
}

VideoAdManager::~VideoAdManager() {
    // A duplicate never became instance, so its end must not clear the first one.
    if (instance == this) instance = nullptr;
}

void VideoAdManager::InitZeltProvider(const ZeltConfig& config) {
    _adProvider->Init(config);
}

void VideoAdManager::ShowRewardVideoRevive(Action onSucceseComplete, Action onFailComplete) {
    // PaidAtOnce takes the action by reference, so it is still whole when it has to be moved on.
    if (PaidAtOnce(onSucceseComplete)) return;
    _adProvider->ShowRewardVideoRevive(std::move(onSucceseComplete), std::move(onFailComplete));
}

void VideoAdManager::ShowRewardVideoRefresh(Action onComplete) {
    if (!PaidAtOnce(onComplete)) _adProvider->ShowRewardVideoRefresh(std::move(onComplete));
}

void VideoAdManager::ShowRewardVideoLevel(Action onComplete) {
    if (!PaidAtOnce(onComplete)) _adProvider->ShowRewardVideoLevel(std::move(onComplete));
}

void VideoAdManager::ShowRewardVideoGet(Action onComplete) {
    if (!PaidAtOnce(onComplete)) _adProvider->ShowRewardVideoGet(std::move(onComplete));
}

void VideoAdManager::ShowRewardVideoUnlock(Action onComplete) {
    if (!PaidAtOnce(onComplete)) _adProvider->ShowRewardVideoUnlock(std::move(onComplete));
}

void RecordRewardedVideo(std::string_view purposeFlag) {
    // The count includes this video: a stored 14 becomes 15 and sets KEY_FERRYMAN, and from 30 on
    // both flags are set.
    const int count = Preferences::GetInt(KEY_VIDEO_COUNT) + 1;
    if (count >= VIDEOS_FOR_FERRYMAN) Preferences::SetInt(KEY_FERRYMAN, 1);
    if (count >= VIDEOS_FOR_CHRONOS) Preferences::SetInt(KEY_CHRONOS, 1);
    Preferences::SetInt(KEY_VIDEO_COUNT, count);
    if (!purposeFlag.empty()) Preferences::SetInt(purposeFlag, 1);
    Preferences::Save();
}

}  // namespace Vessa
