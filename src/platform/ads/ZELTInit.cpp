/*
 * Keeps one video for each slot and a single current request, and pays that request's reward when
 * its video completes. The service's listeners carry plain values, post to the main thread and
 * look up instance there, so a late event finds either a living object or nothing.
 */
#include "platform/ads/ZELTInit.h"

#include "engine/system/System.h"

namespace Vessa {
namespace {

constexpr const char* AD_NOT_READY_TIP = "广告还没准备好，请稍等";
constexpr const char* NET_NOT_CONNECT_TIP = "网络异常，无法播放广告";

}  // namespace

void ZELTInit::InitSDK(const std::string& appId, Action onInitilized) {
    // PreloadRewardedAd skips slots that have a video, so the old ones must go for a new start to
    // load its own.
    _rewardedAds.clear();
    _onInitilized = std::move(onInitilized);
    StorePlatform::Instance->StartAdvertising(appId, [](bool succeeded) {
        System::PostToMainThread([succeeded] {
            if (succeeded && instance && instance->_onInitilized) instance->_onInitilized();
        });
    });
}

void ZELTInit::PreloadRewardedAd(const std::string& posId) {
    if (!_rewardedAds.contains(posId)) SetRewardedAds(posId);
}

void ZELTInit::SetRewardedAds(const std::string& posId) {
    _rewardedAds[posId] = StorePlatform::Instance->CreateRewardedVideo(posId, [posId](VideoEvent event) {
        System::PostToMainThread([posId, event] {
            if (instance) instance->OnVideoEvent(posId, event);
        });
    });
}

bool ZELTInit::IsValidPositionID(const std::string& posId) {
    return StorePlatform::Instance->IsValidSlot(posId);
}

void ZELTInit::showRewardVideo(const std::string& placementID, Action onSucceseComplete,
                               const Action& onFailComplete) {
    // An invalid slot pays the reward at once, even while another video is showing.
    if (!IsValidPositionID(placementID)) return onSucceseComplete();
    // A second request fails here, as it would otherwise replace the reward that the running video
    // is to pay.
    if (_request.showing) {
        if (onFailComplete) onFailComplete();
        return;
    }

    StorePlatform& platform = *StorePlatform::Instance;
    const auto video = _rewardedAds.find(placementID);
    const bool hasVideo = video != _rewardedAds.end();
    if (hasVideo && platform.IsOnline() && video->second->IsReady()) {
        // The request is stored before Show, so that the video's events find it.
        _request = {placementID, std::move(onSucceseComplete), true};
        return video->second->Show();
    }
    if (onFailComplete) onFailComplete();
    platform.ShowToast(hasVideo && !platform.IsOnline() ? NET_NOT_CONNECT_TIP : AD_NOT_READY_TIP);
    // Replaces the slot's video with a new one, so that a later try may find it ready.
    SetRewardedAds(placementID);
}

void ZELTInit::OnVideoEvent(const std::string& slot, VideoEvent event) {
    if (slot != _request.slot) return;
    if (event == VideoEvent::completed) {
        // The request is emptied before the reward runs, so a repeated completion pays nothing and
        // the reward may itself ask for another video.
        if (const Action reward = std::exchange(_request, {}).reward) reward();
    } else if (event == VideoEvent::closed || event == VideoEvent::failed) {
        // The reward is kept: a service may report the completion after the closing.
        _request.showing = false;
    }
}

}  // namespace Vessa
