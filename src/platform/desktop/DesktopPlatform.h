#pragma once

#include "engine/Engine.h"
#include "platform/StorePlatform.h"

namespace Vessa {

class Interlude;

/// The platform of a desktop computer, which has no store: permissions are granted, the services report
/// success and send nothing anywhere, and a video is a short interlude that the game draws itself.
class DesktopPlatform : public StorePlatform {
public:
    DesktopPlatform();

    Interlude& interlude;

    int ApiLevel() const override;
    /// The memory that is free now, and all that the machine has.
    MemoryLimits GetMemoryLimits() const override;
    bool IsOnline() const override { return true; }
    bool HasPermission(const std::string&) const override { return true; }
    void RequestPermission(const std::string&, std::function<void(PermissionAnswer)> listener) override;
    void OpenSystemSettings() override {}
    void ShowToast(const std::string& text) override;

    void StartAnalytics(const std::string&, const std::string&, bool) override {}
    void StartAuxiliary(const std::string&, ScreenOrientation,
                        std::function<void(int, std::string)> onFinished) override;
    void OpenGamePage(int) override {}
    void OpenForum() override {}
    void StartAgeCompliance(const std::string&, ScreenOrientation, bool, Action onSucceeded,
                            std::function<void(int)>) override;
    void StartAdvertising(const std::string&, std::function<void(bool)> listener) override;
    bool IsValidSlot(const std::string& slot) const override;
    std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string&,
                                                       std::function<void(VideoEvent)> listener) override;

private:
    Node& _toasts;
};

}  // namespace Vessa
