#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "platform/StoreSettings.h"

namespace Vessa {

enum class PermissionAnswer { granted, denied, deniedForGood };
enum class ScreenOrientation { landscape, portrait };
enum class VideoEvent { loaded, shown, failed, clicked, closed, completed };

/// How much memory the device grants the program, in megabytes.
struct MemoryLimits {
    int regular = 0;
    int large = 0;  ///< At the most, when it asks for more.
};

/// The advertising service's video for one slot.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
};

/// The device and the store's services, as far as the game uses them. The one made last is in force.
///
/// The game calls it on the main thread. It may copy and call its listeners on any thread, so they hold
/// nothing but plain values and pass on to the main thread whatever they learn.
class StorePlatform : public Component {
public:
    static inline StorePlatform* Instance = nullptr;

    StorePlatform() { Instance = this; }
    ~StorePlatform() override {
        if (Instance == this) Instance = nullptr;
    }

    StoreSettings settings = StoreSettings::Read();

    // The device.
    virtual int ApiLevel() const = 0;
    virtual MemoryLimits GetMemoryLimits() const = 0;
    virtual bool IsOnline() const = 0;
    virtual bool HasPermission(const std::string& name) const = 0;
    virtual void RequestPermission(const std::string& name,
                                   std::function<void(PermissionAnswer)> listener) = 0;
    virtual void OpenSystemSettings() = 0;
    /// A short message over everything, which goes by itself.
    virtual void ShowToast(const std::string& text) = 0;

    // The services.
    virtual void StartAnalytics(const std::string& appKey, const std::string& channel, bool logging) = 0;
    virtual void StartAuxiliary(const std::string& gameId, ScreenOrientation orientation,
                                std::function<void(int code, std::string message)> onFinished) = 0;
    virtual void OpenGamePage(int page) = 0;
    virtual void OpenForum() = 0;
    virtual void StartAgeCompliance(const std::string& gameId, ScreenOrientation orientation, bool debug,
                                    Action onSucceeded, std::function<void(int code)> onFailed) = 0;
    virtual void StartAdvertising(const std::string& appId, std::function<void(bool succeeded)> listener) = 0;
    virtual bool IsValidSlot(const std::string& slot) const = 0;
    virtual std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& slot,
                                                               std::function<void(VideoEvent)> listener) = 0;
};

}  // namespace Vessa
