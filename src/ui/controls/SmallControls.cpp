/*
 * Looks the layout up only after the delay, so a node without one is left alone.
 */
#include "ui/controls/SmallControls.h"

#include "engine/widgets/Layout.h"

namespace Vessa {

void RebuildLayout::OnStart() {
    constexpr float DELAY = 0.2f;
    CallAfter(DELAY, [this] { UpdateLayout(); });
}

void RebuildLayout::UpdateLayout() {
    if (auto* layout = node.Get<Layout>()) layout->Arrange();
}

}  // namespace Vessa
