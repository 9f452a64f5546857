#pragma once

#include "support/game/GameTest.h"

namespace Vessa::Testing {

/// The game with the debug flag, and the tools worked by the pointer. Paths start anywhere in the tools.
class DevToolsTest : public GameTest {
protected:
    void SetUp() override { Launch({.fixture = "rules", .debug = true}); }

    /// The visible widget at a path such as "catalogue/sword", whose steps may lie at any depth.
    static Node& Widget(const std::string& path);
    static const std::string& TextOf(const std::string& path) { return Widget(path).Get<Text>()->text; }
    static bool IsOn(const std::string& path) { return Widget(path).Get<Toggle>()->IsOn(); }

    /// Scrolls to the widget if need be, and clicks it.
    void Press(const std::string& path);
    /// Replaces the text of a field.
    void Fill(const std::string& path, const std::string& text);
    void Open(const std::string& entry);
    void OpenTab(const std::string& tab);
    /// Closes the window that is open, and the bar.
    void CloseTools();
    void Tap(Key key);
};

}  // namespace Vessa::Testing
