/*
 * Plays the part of the store platform in tests: requests for a service, a page, a permission or a
 * video go into `calls`, toast texts into `toasts`, and the answers come from plain fields that a
 * test sets beforehand. The listeners for permission, age compliance and videos are kept, so the
 * test decides when an answer arrives and on which thread. The advertising listener is called on
 * the spot instead.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/StorePlatform.h"

namespace Vessa::Testing {

/// A platform that notes what is asked of it and answers as the test says.
class ScriptedPlatform : public StorePlatform {
public:
    std::vector<std::string> calls;
    std::vector<std::string> toasts;

    int apiLevel = 30;
    bool online = true;
    bool permitted = false;
    bool slotsValid = true;
    bool videosReady = true;
    bool advertisingStarts = true;
    int videosCreated = 0;

    // Empty until the matching request has come in, and calling an empty one throws. A repeated
    // request replaces the listener kept before.
    std::function<void(PermissionAnswer)> answerPermission;
    std::function<void(int)> failAgeCompliance;
    std::map<std::string, std::function<void(VideoEvent)>> videos;

    int ApiLevel() const override { return apiLevel; }
    MemoryLimits GetMemoryLimits() const override { return {.regular = 192, .large = 512}; }
    bool IsOnline() const override { return online; }
    bool HasPermission(const std::string&) const override { return permitted; }
    void RequestPermission(const std::string&, std::function<void(PermissionAnswer)> listener) override {
        calls.emplace_back("permission");
        answerPermission = std::move(listener);
    }
    void OpenSystemSettings() override { calls.emplace_back("settings"); }
    void ShowToast(const std::string& text) override { toasts.push_back(text); }

    void StartAnalytics(const std::string&, const std::string&, bool) override {
        calls.emplace_back("analytics");
    }
    void StartAuxiliary(const std::string&, ScreenOrientation,
                        std::function<void(int, std::string)>) override {
        calls.emplace_back("auxiliary");
    }
    void OpenGamePage(int) override { calls.emplace_back("page"); }
    void OpenForum() override { calls.emplace_back("forum"); }
    void StartAgeCompliance(const std::string&, ScreenOrientation, bool, Action,
                            std::function<void(int)> onFailed) override {
        calls.emplace_back("age");
        failAgeCompliance = std::move(onFailed);
    }
    void StartAdvertising(const std::string&, std::function<void(bool)> listener) override {
        calls.emplace_back("advertising");
        // Runs before StartAdvertising returns, so the caller must be ready for the answer inside
        // its own call.
        listener(advertisingStarts);
    }
    bool IsValidSlot(const std::string&) const override { return slotsValid; }
    std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& slot,
                                                       std::function<void(VideoEvent)> listener) override {
        ++videosCreated;
        // Keyed by slot: a second video for the same slot takes over the entry, and later reports
        // reach the newest listener alone.
        videos[slot] = std::move(listener);
        return std::make_unique<Video>(*this, slot);
    }

private:
    struct Video : RewardedVideo {
        Video(ScriptedPlatform& owner, std::string id) : platform(owner), slot(std::move(id)) {}
        bool IsReady() const override { return platform.videosReady; }
        void Show() override { platform.calls.push_back("show " + slot); }

        // The video must not outlive its platform. Readiness is read through this reference at
        // each query, so changing `videosReady` also affects videos that already exist.
        ScriptedPlatform& platform;
        std::string slot;
    };
};

}  // namespace Vessa::Testing
