/*
 * Turns pointer and key events into control state and visuals. Controls with a value share one
 * pattern: `Show` corrects and stores it and updates the visuals, while `SetValue` or `SetOn` also
 * raises the event if the stored value has changed, and user input takes that second way.
 * `Control::LateUpdate` eases the pose from the hover and press flags. `TextInput` tracks keyboard
 * focus in a variable shared by all inputs, and `Dropdown` builds its list outside its own node,
 * so it has to close it itself.
 */
#include "engine/widgets/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/widgets/Layout.h"

namespace Vessa::Engine {
namespace {

constexpr float PRESSED_SCALE = 0.96f;
constexpr float SWELL_RATE = 22;
constexpr Color DIMMED{0.62f, 0.62f, 0.62f, 0.7f};

constexpr int DROPDOWN_CANVAS_ORDER = 10000;
constexpr float DROPDOWN_ROW_HEIGHT = 30;
constexpr float DROPDOWN_MAX_HEIGHT = 360;

// The input that last took focus. It is not reset when focus is lost, so `AnyFocused` also checks
// the input's own flag.
Handle<TextInput> focusedInput;

}  // namespace

Control::Control() {
    node.Add<HitArea>();
}

void Control::OnPointerEnter(const PointerEvent&) {
    onHover(_hovered = true);
}

void Control::OnPointerExit(const PointerEvent&) {
    onHover(_hovered = false);
}

// Puts the state back as if the pointer had left, and raises `onHover` only if it was over the
// control.
void Control::OnDisable() {
    _pressed = false;
    node.pose.scale = Vec2(1);
    if (std::exchange(_hovered, false)) onHover(false);
}

void Control::LateUpdate() {
    // A `hoverScale` of 1 switches off the dip as well as the swell.
    const bool swells = interactable && _hovered && hoverScale != 1;
    const float goal = !swells ? 1 : _pressed ? PRESSED_SCALE : hoverScale;
    // Covers a share of the remaining way: a 0.02 s frame covers 0.44 of it, so 1 moves to 1.022
    // on the way to 1.05. The cap at 1 prevents overshooting in long frames, and real time keeps
    // it moving when the game's scale is 0.
    const float next = Lerp(node.pose.scale.x, goal, std::min(Time::RealDelta() * SWELL_RATE, 1.0f));
    // Easing by shares would only creep up on the goal, so the last thousandth is a jump.
    node.pose.scale = Vec2(std::abs(next - goal) < 1e-3f ? goal : next);
    node.pose.tint = interactable ? WHITE : DIMMED;
}

Button::Button(Action action) {
    if (action) onClick.Add(std::move(action));
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick();
}

Toggle::Toggle(Node* mark) : _mark(mark) {
    Show(false);
}

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    Show(on);
    onValueChanged(on);
}

void Toggle::Show(bool on) {
    _on = on;
    if (_mark) _mark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable) SetOn(!_on);
}

Slider::Slider(Node* knob, Image* bar) : _knob(knob), _bar(bar) {
    hoverScale = 1;
    if (bar) bar->fill = Image::Fill::fromLeft;
    Show(0);
}

// Compares stored values, so with `wholeNumbers` a move from 2 to 2.2 raises nothing.
void Slider::SetValue(float value) {
    const float before = _value;
    Show(value);
    if (_value != before) onValueChanged(_value);
}

void Slider::Show(float value) {
    // `std::clamp` needs ordered bounds; if `maxValue` is below `minValue`, the value stays at
    // `minValue` and the share is 0.
    _value = std::clamp(wholeNumbers ? std::round(value) : value, minValue, std::max(minValue, maxValue));
    const float share = maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0;
    if (_bar) _bar->fillAmount = share;
    if (_knob) _knob->anchorMin.x = _knob->anchorMax.x = share;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    OnPointerDrag(event);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    const Rect track = node.WorldRect();
    // A track without width would divide by zero. On one from 100 to 300, a pointer at 150 picks a
    // quarter of the range.
    if (interactable && track.Size().x > 0) {
        SetValue(Lerp(minValue, maxValue, (event.position.x - track.min.x) / track.Size().x));
    }
}

TextInput::TextInput(Text& label) : _label(label), _value(label.text) {
    hoverScale = 1;
}

void TextInput::SetValue(std::string value) {
    const std::string before = _value;
    Show(std::move(value));
    if (_value != before) onValueChanged(_value);
}

void TextInput::Show(std::string value) {
    // `maxLength` counts code points, not bytes, so the cut cannot split a character. The cursor
    // bar goes into the label alone, not into the value.
    _value = Utf8::Encode(Utf8::Decode(value).substr(0, static_cast<std::size_t>(maxLength)));
    _label->text = _focused ? _value + "|" : _value;
}

bool TextInput::AnyFocused() {
    return focusedInput && focusedInput->_focused;
}

// Does not take focus from another input; that one lets go in its own `Update` when the button
// goes down outside it.
void TextInput::SetFocused(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    if (focused) focusedInput = this;
    Show(_value);
}

void TextInput::OnPointerClick(const PointerEvent&) {
    SetFocused(interactable);
}

// Focus is dropped here without raising `onEndEdit`.
void TextInput::OnDisable() {
    Control::OnDisable();
    SetFocused(false);
}

void TextInput::Update() {
    if (!_focused) return;
    if (Input::KeyDown(Key::backspace) && !_value.empty()) {
        // Decoded first, so that backspace removes a whole code point and not one byte of it.
        std::u32string characters = Utf8::Decode(_value);
        characters.pop_back();
        SetValue(Utf8::Encode(characters));
    }
    if (!Input::TypedText().empty()) SetValue(_value + Input::TypedText());
    // Escape ends the edit just as enter does and keeps the text. Focus goes first, so `onEndEdit`
    // handlers find this input unfocused.
    if (Input::KeyDown(Key::enter) || Input::KeyDown(Key::escape) || (Input::ButtonDown() && !IsHovered())) {
        SetFocused(false);
        onEndEdit(_value);
    }
}

Dropdown::Dropdown(Text& label) : _label(label) {
    hoverScale = 1;
}

// An open list has rows for the old options, so it is closed. The index is clamped silently: 5
// becomes 2 when three options are left.
void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    Show(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    Show(index);
    if (_value != before) onValueChanged(_value);
}

void Dropdown::Show(int index) {
    _value = std::clamp(index, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
    _label->text = _options.empty() ? "" : _options[_value];
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (interactable && !_options.empty()) Open();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // The list hangs under the persistent scene and would not vanish with this node.
    Close();
}

void Dropdown::Open() {
    // On a canvas of its own, so that no list around the dropdown cuts it off.
    Node& overlay = Scene::Persistent().AddChild("dropdown");
    _list = overlay;
    overlay.Add<Canvas>(DROPDOWN_CANVAS_ORDER);
    // Fills the canvas to catch clicks beside the list.
    overlay.AddChild("outside").Stretched().Add<Button>([this] { Close(); }).hoverScale = 1;

    const Rect field = node.WorldRect();
    // Five options take 150; twenty would take 600, but get 360 and scroll.
    const float height =
        std::min(DROPDOWN_ROW_HEIGHT * static_cast<float>(_options.size()), DROPDOWN_MAX_HEIGHT);
    Node& panel = overlay.AddChild("list").Anchored(Anchor::bottomLeft).Sized(field.Size().x, height);
    // Opens below the field, but is pushed up where it would pass the bottom edge: a field at 100
    // with a list 150 high puts it at 0.
    panel.At(field.min.x, std::max(field.min.y - height, 0.0f)).Add<Image>(listColor);
    Node& rows = panel.Add<ScrollView>(listTextColor).content;
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) {
        Node& row = rows.AddChild(_options[i]).Sized(field.Size().x - 16, DROPDOWN_ROW_HEIGHT);
        row.Add<Text>(_options[i], _label->fontSize, listTextColor).bold = i == _value;
        row.Add<Button>([this, i] {
            Close();
            SetValue(i);
        });
    }
    // Arranged now so that the rows have their places, and the content its height for scrolling,
    // in this frame.
    rows.Add<ColumnLayout>(LayoutStyle{.fitContent = true}).Arrange();
}

void Dropdown::Close() {
    if (_list) std::exchange(_list, nullptr)->Hidden().Destroy();
}

}  // namespace Vessa::Engine
