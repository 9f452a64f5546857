/*
 * Answers the game's platform requests within the process. Permissions and service starts call
 * their listener before the method returns, so a caller must have its own state ready beforehand.
 * The constructor builds two canvases, one for the interlude and one for toasts. Videos created
 * here share that one interlude, so a single one can play at a time, and its events go straight to
 * the listener of the video that was shown.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <algorithm>
#include <array>

#include "platform/desktop/Interlude.h"
#include "ui/Widgets.h"

namespace Vessa {
namespace {

using namespace UI;

/// High enough for the permission to be asked for, so that the desktop walks the phone's path.
constexpr int API_LEVEL = 30;
constexpr std::array<std::string_view, 5> SLOTS{"101", "102", "104", "105", "113"};
constexpr int BYTES_PER_MEGABYTE = 1 << 20;
// Seconds at full opacity. With a fade of 0.25 at either end, a toast lasts 2.5 seconds.
constexpr float TOAST_DURATION = 2;
constexpr float TOAST_FADE_DURATION = 0.25f;

// Pairs the shared interlude with the listener of one slot. It owns no playback state, so two of
// these become ready and busy together.
class InterludeVideo : public RewardedVideo {
public:
    InterludeVideo(Interlude& interlude, std::function<void(VideoEvent)> listener)
        : _interlude(interlude), _listener(std::move(listener)) {}

    // False while a video of any slot is playing, and also once the handle no longer refers to a
    // live interlude. `Show` does not check either, so ask this first.
    bool IsReady() const override { return _interlude && !_interlude->IsActive(); }
    // Hands over a copy of the listener, so the same object can be shown again.
    void Show() override { _interlude->Play(_listener); }

private:
    Handle<Interlude> _interlude;
    std::function<void(VideoEvent)> _listener;
};

}  // namespace

// The toasts are ordered one above the interlude, so a message stays visible over a playing video.
DesktopPlatform::DesktopPlatform()
    : interlude(AddCanvas(node, "interlude", Theme::Order::PLATFORM).Hidden().Add<Interlude>()),
      _toasts(AddCanvas(node, "toasts", Theme::Order::PLATFORM + 1)) {}

int DesktopPlatform::ApiLevel() const {
    return API_LEVEL;
}

MemoryLimits DesktopPlatform::GetMemoryLimits() const {
    const System::MemoryFigures memory = System::Memory();
    // The division drops the remainder: 1.9 megabytes count as 1.
    return {.regular = static_cast<int>(memory.availableBytes / BYTES_PER_MEGABYTE),
            .large = static_cast<int>(memory.totalBytes / BYTES_PER_MEGABYTE)};
}

void DesktopPlatform::RequestPermission(const std::string&, std::function<void(PermissionAnswer)> listener) {
    listener(PermissionAnswer::granted);
}

void DesktopPlatform::ShowToast(const std::string& text) {
    // A new toast replaces the one on screen instead of queueing behind it.
    _toasts.DestroyChildren();
    Node& toast =
        AddPanel(_toasts, "toast", Vec2(1), PanelStyle::tooltip).Anchored(Anchor::bottom).At(0, 104);
    Text& message = AddText(toast, "text", {.color = Theme::IVORY});
    message.text = text;
    // The panel starts with a placeholder size, because its real one depends on the text: a
    // message of 200 by 30 gives a panel of 256 by 54.
    toast.size = message.PreferredSize() + Vec2(56, 24);
    // Runs in real time, since the interlude sets the time scale to 0 and a toast would otherwise
    // hang on the screen.
    Tweens::Sequence(toast)
        .Append(Tweens::Fade(toast, 1, TOAST_FADE_DURATION).From(0.0f))
        .AppendInterval(TOAST_DURATION)
        .Append(Tweens::Fade(toast, 0, TOAST_FADE_DURATION))
        .RealTime()
        .OnComplete([&toast] { toast.Destroy(); });
}

void DesktopPlatform::StartAuxiliary(const std::string&, ScreenOrientation,
                                     std::function<void(int, std::string)> onFinished) {
    onFinished(0, "");
}

void DesktopPlatform::StartAgeCompliance(const std::string&, ScreenOrientation, bool, Action onSucceeded,
                                         std::function<void(int)>) {
    onSucceeded();
}

void DesktopPlatform::StartAdvertising(const std::string&, std::function<void(bool)> listener) {
    listener(true);
}

bool DesktopPlatform::IsValidSlot(const std::string& slot) const {
    return std::ranges::find(SLOTS, slot) != SLOTS.end();
}

std::unique_ptr<RewardedVideo> DesktopPlatform::CreateRewardedVideo(
    const std::string&, std::function<void(VideoEvent)> listener) {
    // The listener hears `loaded` before the caller holds the video, so it must not look for the
    // new object yet. The call also has to come before the move below, which empties `listener`.
    listener(VideoEvent::loaded);
    return std::make_unique<InterludeVideo>(interlude, std::move(listener));
}

}  // namespace Vessa
