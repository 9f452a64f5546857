#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Vessa {

class IVideoAdProvider;
struct ZeltConfig;

/// The one door to rewarded videos. Each request returns at once; its success action runs later, on the
/// main thread and at most once, when the video was watched to its end. A later manager destroys its node.
class VideoAdManager : public Component {
public:
    static inline VideoAdManager* instance = nullptr;

    VideoAdManager();
    ~VideoAdManager() override;

    void InitZeltProvider(const ZeltConfig& config);

    /// The failure action runs when no video can be shown; one that is closed early runs neither.
    void ShowRewardVideoRevive(Action onSucceseComplete, Action onFailComplete);
    void ShowRewardVideoRefresh(Action onComplete);
    void ShowRewardVideoLevel(Action onComplete);
    void ShowRewardVideoGet(Action onComplete);
    void ShowRewardVideoUnlock(Action onComplete);

private:
    IVideoAdProvider* _adProvider = nullptr;
};

inline constexpr int VIDEOS_FOR_FERRYMAN = 15;
inline constexpr int VIDEOS_FOR_CHRONOS = 30;

/// Counts a watched video towards the run types, sets its purpose's flag if it has one, and saves.
void RecordRewardedVideo(std::string_view purposeFlag = {});

}  // namespace Vessa
