#pragma once

#include "engine/Engine.h"
#include "ui/controls/AsyncImage.h"
#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::UI {

class LoadoutScreen;

/// A memory or a companion on its screen. It is "selected" while it goes along on the next run, and
/// "chosen" while the confirm button stands beside it.
class LoadoutItem : public ManualNavigationItem, public PointerHandler {
public:
    bool IsLocked() const { return _locked; }
    bool Selected() const { return _selected; }
    bool Chosen() const { return _chosen; }

    virtual void ToggleSelected();
    virtual void SetChosen(bool chosen) = 0;

    void OnNavigationItemPressed(bool confirmButton) override;
    void SetNavigationItemSelected(bool selected) override { _gamepadSelection.SetActive(selected); }

protected:
    static constexpr float CHOSEN_TWEEN_DURATION = 0.15f;
    static constexpr float SELECT_TWEEN_DURATION = 0.3f;

    LoadoutItem(LoadoutScreen& screen, float size, float iconSize);

    /// Shows the state that it is in.
    virtual void UpdateLook() = 0;
    /// The part of `UpdateLook` that both kinds share.
    void UpdateBackground(std::string_view picture, bool pulsing);
    static Tween ScaleTo(Node& target, float scale, float duration = CHOSEN_TWEEN_DURATION);

    /// Holds the pictures, so that it can be punched while the item itself is scaled.
    Node& _body;
    Image& _background;
    /// Lies around the background.
    Node& _chosenMark;
    AsyncImage& _icon;
    Control& _control;
    bool _locked = false;
    bool _selected = false;
    bool _chosen = false;

private:
    LoadoutScreen& _screen;
    Animator& _backgroundAnimator;
    Node& _tick;
    Node& _particles;
    Node& _gamepadSelection;
    Tween _punch;
    Job _particlesTimer;
};

}  // namespace Vessa::UI
