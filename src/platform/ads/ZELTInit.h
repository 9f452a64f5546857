#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/StorePlatform.h"

namespace Vessa {

/// Drives the advertising service: one video object for each slot, and one request at a time.
class ZELTInit : public Component {
public:
    static inline ZELTInit* instance = nullptr;

    ZELTInit() { instance = this; }
    ~ZELTInit() override {
        if (instance == this) instance = nullptr;
    }

    void InitSDK(const std::string& appId, Action onInitilized);
    /// Makes sure that the slot has a video object.
    void PreloadRewardedAd(const std::string& posId);
    /// Gives the slot a new one.
    void SetRewardedAds(const std::string& posId);
    static bool IsValidPositionID(const std::string& posId);
    void showRewardVideo(const std::string& placementID, Action onSucceseComplete,
                         const Action& onFailComplete = {});

private:
    /// The video shown last, and what watching it earns until that has been paid.
    struct Request {
        std::string slot;
        Action reward;
        bool showing = false;
    };

    void OnVideoEvent(const std::string& slot, VideoEvent event);

    std::map<std::string, std::unique_ptr<RewardedVideo>> _rewardedAds;
    Action _onInitilized;
    Request _request;
};

}  // namespace Vessa
