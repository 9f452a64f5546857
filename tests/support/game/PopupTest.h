#pragma once

#include "support/game/GameTest.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::Testing {

/// A run on a quiet floor with a small deck, for tests of the HUD and its popups.
class PopupTest : public GameTest {
protected:
    void StartQuietRun(const RunSetup& setup = {}) {
        StartRun(setup);
        GivenBoard({{"wall", "skelet"}, {"wall"}, {"wall"}});
        GivenDeck({"sword", "axe", "sword", "sword"});
        GivenHand({"sword", "sword"});
    }

    static UI::PopupRenderer& Frame() { return *Views().popupRenderer; }

    /// Waits until that popup is on the screen.
    template <class Content>
    Content& Shown() {
        Content& content = *Frame().FindContent<Content>();
        EXPECT_TRUE(StepUntil([&] { return content.node.ActiveInHierarchy(); }, 10)) << content.popupDataName;
        StepFor(0.2f);
        return content;
    }

    /// Opens the side menu and clicks the entry with that text key.
    void ClickMenu(const std::string& entry);
};

}  // namespace Vessa::Testing
