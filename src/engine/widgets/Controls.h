#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/text/Text.h"

namespace Vessa::Engine {

/// The base of controls. It makes its node's rectangle hittable, and through the node's pose swells
/// under the pointer, dips when pressed and dims while it is not interactable.
class Control : public Component, public PointerHandler {
public:
    Control();

    bool interactable = true;
    float hoverScale = 1.05f;
    Event<bool> onHover;

    bool IsHovered() const { return _hovered; }

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override { _pressed = true; }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool _hovered = false;
    bool _pressed = false;
};

class Button : public Control {
public:
    explicit Button(Action action = {});

    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override;
};

/// A switch. Like the slider and the dropdown it raises its event on every change, also by code;
/// `Show` changes it silently.
class Toggle : public Control {
public:
    /// `mark` is active while it is on.
    explicit Toggle(Node* mark = nullptr);

    Event<bool> onValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    void Show(bool on);

    void OnPointerClick(const PointerEvent&) override;

private:
    Handle<Node> _mark;
    bool _on = false;
};

/// A number picked along the node's width.
class Slider : public Control {
public:
    /// `knob` is a child that is moved along; `bar` is filled up to it.
    explicit Slider(Node* knob = nullptr, Image* bar = nullptr);

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void Show(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;

private:
    Handle<Node> _knob;
    Handle<Image> _bar;
    float _value = 0;
};

/// One line of typed text, shown in `label`. A click gives it the keyboard.
class TextInput : public Control {
public:
    explicit TextInput(Text& label);

    int maxLength = 64;
    Event<const std::string&> onValueChanged;
    /// Enter was pressed or the pointer went elsewhere.
    Event<const std::string&> onEndEdit;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    void Show(std::string value);
    /// Whether any text input has the keyboard, so that keys mean letters and not commands.
    static bool AnyFocused();

    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override;
    void Update() override;

private:
    void SetFocused(bool focused);

    Handle<Text> _label;
    std::string _value;
    bool _focused = false;
};

/// One of several options, shown in `label` and picked from a list that opens over everything.
class Dropdown : public Control {
public:
    explicit Dropdown(Text& label);

    Color listColor = Color::Hex(0x202020);
    Color listTextColor = WHITE;
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    void SetValue(int index);
    void Show(int index);

    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override;

private:
    void Open();
    void Close();

    Handle<Text> _label;
    Handle<Node> _list;
    std::vector<std::string> _options;
    int _value = 0;
};

}  // namespace Vessa::Engine
