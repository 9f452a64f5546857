#pragma once

#include <optional>
#include <string>

#include "core/Profile.h"
#include "engine/Engine.h"
#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::UI {

class ProfileListScreen;

/// The card of one save slot.
class ProfileItem : public ManualNavigationItem, public PointerHandler {
public:
    static constexpr Vec2 SIZE{220, 380};

    /// Where its node stands now is its place in the list for good.
    explicit ProfileItem(ProfileListScreen& screen);

    const Vec2 originalPosition;
    Image& backgroundImage;
    Text& letterText;
    Text& modeText;
    Node& iconsContainer;
    Text& overallProgressionText;
    Text& bestFloorText;
    Text& foundMemoriesText;

    /// "A" for the first slot.
    static std::string LetterOf(int slotIndex);

    void SetData(int slotIndex, bool exists);
    bool IsEmpty() const { return !_exists; }
    /// It has a save, but not one that can be loaded.
    bool IsUnreadable() const { return _exists && !_profile; }
    bool IsCurrent() const;
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    void UpdateBackgroundIcon();
    void OnClick();

    void OnNavigationItemPressed(bool confirmButton) override;
    void SetNavigationItemSelected(bool selected) override;
    void OnPointerClick(const PointerEvent&) override { OnClick(); }
    void OnPointerEnter(const PointerEvent&) override { SetNavigationItemSelected(true); }
    void OnPointerExit(const PointerEvent&) override { SetNavigationItemSelected(false); }

private:
    void ReadProfile();

    ProfileListScreen& _screen;
    Node& _currentMark;
    std::optional<Core::Profile> _profile;
    int _slotIndex = 0;
    bool _exists = false;
    bool _selected = false;
    bool _highlighted = false;
};

}  // namespace Vessa::UI
