/*
 * Turns widget paths into nodes and drives them with simulated clicks and keys. Widget does the
 * lookup for Press, Fill and the opening and closing helpers, and throws when a step is not
 * visible, so a missing widget ends the test at once.
 */
#include "devtools/DevToolsTest.h"

#include "devtools/panel/DebugLayer.h"
#include "foundation/Text.h"

namespace Vessa::Testing {
namespace {

// Searches depth first and skips inactive branches whole. The parent itself is never a match.
Node* FindVisible(const Node& parent, const std::string& name) {
    for (Node* child : parent.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (child->name == name) return child;
        if (Node* found = FindVisible(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Node& DevToolsTest::Widget(const std::string& path) {
    Node* node = Scene::FindActive("devTools");
    // Each step searches only below the node found so far and takes the first match without going
    // back, so a name that occurs twice needs a more specific path.
    for (const std::string& name : Utility::Split(path, '/')) {
        node = node ? FindVisible(*node, name) : nullptr;
    }
    if (!node) throw std::runtime_error("the tools show no " + path);
    return *node;
}

void DevToolsTest::Press(const std::string& path) {
    const Node& widget = Widget(path);
    if (auto* list = widget.GetInParent<ScrollView>()) {
        // Moves the list by the distance between the two centres: with the list at 300 and the
        // widget at 420 it scrolls by -120. Without this the click could land outside the visible
        // part.
        list->ScrollBy(list->node.WorldRect().Center().y - widget.WorldRect().Center().y);
    }
    Click(widget);
    Step();
}

void DevToolsTest::Fill(const std::string& path, const std::string& text) {
    Press(path);
    // The length is read once, before the first backspace; Press has already given the field the
    // focus.
    for (std::size_t left = Widget(path).Get<TextInput>()->Value().size(); left > 0; --left)
        Tap(Key::backspace);
    Input::Type(text);
    Tap(Key::enter);
}

void DevToolsTest::Open(const std::string& entry) {
    // The corner toggles the bar, so pressing it while the bar is open would close it.
    if (!Scene::FindActive("devTools/bar")) Press("corner");
    Click(*Scene::FindActive("devTools/bar/" + entry));
    Step(2);
}

void DevToolsTest::OpenTab(const std::string& tab) {
    if (!Views().debugLayer->IsActive()) Open("Panel");
    Press("tabs/" + tab);
}

void DevToolsTest::CloseTools() {
    // Expects both a window and the bar to be open: without a window the lookup throws.
    Press("ui_close");
    Press("corner");
}

void DevToolsTest::Tap(Key key) {
    // Both events happen before the step, so the game sees press and release within a single
    // frame.
    Input::PressKey(key);
    Input::ReleaseKey(key);
    Step();
}

}  // namespace Vessa::Testing
