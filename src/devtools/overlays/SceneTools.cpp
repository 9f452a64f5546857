/*
 * Gives developer tools that switch, hide or remove parts of the running scene. The canvas list
 * adds a row for each canvas it has not met before when it is enabled, then copies the live state
 * into the switches; later clicks act on the canvas directly. The two tools driven by a typed name
 * resolve the text at the click, through one lookup that refuses an ancestor of the tool.
 */
#include "devtools/overlays/SceneTools.h"

#include <algorithm>

#include "devtools/ToolWidgets.h"
#include "engine/scene/Scene.h"

namespace Vessa {
namespace {

using namespace UI::Tools;

/// Never one that the tool itself hangs from: there would be no way back.
Node* FindTarget(const std::string& name, const Node& tool) {
    Node* found = Scene::FindActive(name);
    return found && !tool.IsUnder(*found) ? found : nullptr;
}

}  // namespace

void CanvasToggleList::OnEnable() {
    for (Canvas* canvas : Scene::FindAll<Canvas>()) {
        const auto controlsIt = [canvas](const CanvasControl& control) { return control.canvas == canvas; };
        // Rows outlive a disable, so a canvas that is found again must not get a second one.
        if (!node.IsUnder(canvas->node) && std::ranges::none_of(_controls, controlsIt)) AddControl(*canvas);
    }
    for (const auto& [canvas, sceneObjectToggle, componentToggle] : _controls) {
        // The parent of a switch is its row. Once the handle reads as null the row is hidden, but
        // its entry stays in the list.
        sceneObjectToggle->node.Parent()->SetActive(canvas != nullptr);
        if (!canvas) continue;
        sceneObjectToggle->Show(canvas->node.ActiveSelf());
        componentToggle->Show(canvas->Enabled());
    }
}

void CanvasToggleList::AddControl(Canvas& canvas) {
    constexpr float BOX_WIDTH = 32;
    const Node* parent = canvas.node.Parent();
    Node& row = node.AddChild("canvas").Sized(CellSize(node));
    Toggle& object = AddSwitch(row, "", BOX_WIDTH);
    // A canvas "main" under "hud" is labelled "hud/main"; one without a parent gets its bare name.
    Toggle& component =
        AddSwitch(row, (parent ? parent->name + "/" : "") + canvas.node.name, row.size.x - BOX_WIDTH);
    object.node.Anchored(Anchor::left);
    component.node.Anchored(Anchor::right);

    const Handle<Canvas> target = canvas;
    // The listeners hold a handle rather than the reference, since a switch may outlive its
    // canvas.
    object.onValueChanged.Add([target](bool on) {
        if (target) target->node.SetActive(on);
    });
    component.onValueChanged.Add([target](bool on) {
        if (target) target->SetEnabled(on);
    });
    _controls.push_back({target, &object, &component});
}

SceneObjectToggle::SceneObjectToggle(TextInput& inputField, Button& toggleButton) {
    toggleButton.onClick.Add(*this, [this, &inputField] {
        Handle<Node>& object = _cache[inputField.Value()];
        // Only an empty entry starts a search. A name that matched nothing leaves such an entry,
        // so the next click searches again.
        if (!object) object = FindTarget(inputField.Value(), node);
        if (object) object->SetActive(!object->ActiveSelf());
    });
}

SceneObjectDestroy::SceneObjectDestroy(TextInput& inputField, Button& destroyButton) {
    Node& destroyed = node.AddChild("destroyed").Hidden();
    destroyButton.onClick.Add(*this, [this, &inputField, &destroyed] {
        Node* object = FindTarget(inputField.Value(), node);
        // An object without a parent is a root and is left where it is.
        if (object && object->Parent()) object->SetParent(destroyed);
    });
}

}  // namespace Vessa
