/*
 * Small instruments that each attach to widgets made elsewhere and write their result into a text.
 * Three of them act on a button's click, while PickingInfo checks the pointer in Update. The clock
 * and the frame settings they change belong to the whole program, so the effect outlasts the
 * hiding of the window.
 */
#include "devtools/overlays/Instruments.h"

#include "engine/Engine.h"
#include "platform/StorePlatform.h"

namespace Vessa {
namespace {

constexpr const char* TEXT_PLAY = "▶";
constexpr const char* TEXT_PAUSE = "▮▮";
constexpr int UNHINDERED_FRAME_RATE = 60;

}  // namespace

TimeControl::TimeControl(Button& button, Text& text) : _text(text) {
    // None of the game's fonts has the bar.
    _text.font = "timeControl";
    Fonts::AddIcon(_text.font, U'▮', "ui_glyph_bar");
    _text.text = TEXT_PAUSE;
    button.onClick.Add(*this, [this] { TogglePause(); });
}

void TimeControl::TogglePause() {
    _paused = !_paused;
    // Saved only on the way into the pause: a game running at half speed goes on at 0.5, not at 1.
    if (_paused) _unpausedTimeScale = Time::Scale();
    Time::SetScale(_paused ? 0 : _unpausedTimeScale);
    // The sign shows what the next click will do, not the present state.
    _text.text = _paused ? TEXT_PLAY : TEXT_PAUSE;
}

VSyncSelector::VSyncSelector(Button& button, Text& text) : _text(text) {
    button.onClick.Add(*this, [this] { NextVSync(); });
}

void VSyncSelector::NextVSync() {
    // Switches between 0 and 1; a count of 2 goes to 1.
    Time::SetVSyncCount((Time::VSyncCount() + 1) % 2);
    Time::SetTargetFrameRate(UNHINDERED_FRAME_RATE);
    RefreshText();
}

void VSyncSelector::RefreshText() {
    _text.text = fmt::format("vSync {}", Time::VSyncCount());
}

MemoryInfo::MemoryInfo(Button& buttonQueryMemoryInfo, Text& textOutput) {
    buttonQueryMemoryInfo.onClick.Add(*this, [&textOutput] {
        const MemoryLimits limits = StorePlatform::Instance->GetMemoryLimits();
        textOutput.text = fmt::format("regular: {}\nlarge: {}", limits.regular, limits.large);
    });
}

void PickingInfo::Update() {
    if (!Input::ButtonDown()) return;
    // The marker is a widget and takes the pointer's own position, while the sprites are compared
    // with the point in the world.
    if (_pickTarget) _pickTarget->SetWorldPosition(Input::PointerPosition());
    const Vec2 point = Camera::ScreenToWorld(Input::PointerPosition());
    _outputText.text.clear();
    for (const SpriteRenderer* sprite : Scene::FindAll<SpriteRenderer>()) {
        // Tests the bounds and not the visible pixels, so a sprite's empty corners count as hits
        // too.
        if (!sprite->Bounds().Contains(point)) continue;
        const Node* parent = sprite->node.Parent();
        _outputText.text += fmt::format("{}/{}\n", parent ? parent->name : "", sprite->node.name);
    }
}

}  // namespace Vessa
