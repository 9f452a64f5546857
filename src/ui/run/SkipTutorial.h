#pragma once

#include "engine/Engine.h"

namespace Vessa::UI {

/// A bar that fills while the pointer is held on it, and raises `skip` when it is full.
class SkipTutorial : public Component, public PointerHandler {
public:
    SkipTutorial();

    Event<> skip;

    void OnPointerDown(const PointerEvent&) override { _press = true; }
    void OnPointerUp(const PointerEvent&) override { _press = false; }
    void OnDisable() override;
    void Update() override;

private:
    void SetProgress(int progress);

    Image& _bar;
    int _progress = 0;
    bool _press = false;
};

}  // namespace Vessa::UI
