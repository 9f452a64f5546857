/*
 * Fills the shared info panel when the pointer enters a widget and switches it off when the
 * pointer leaves. The keys are translated on each entry, so a change of language shows at the next
 * hover.
 */
#include "ui/hud/InfoOnHover.h"

#include "localization/LocalizationManager.h"
#include "render/LevelRenderer.h"
#include "ui/controls/InfoPanel.h"

namespace Vessa::UI {
namespace {

// Used for the second and third key. The first is translated without this test, so it should name
// a text.
std::optional<std::string> Line(const std::string& key) {
    return key.empty() ? std::nullopt : std::optional(Localization::Translate(key));
}

}  // namespace

InfoOnHover::InfoOnHover(std::string key1, std::string key2, std::string key3)
    : line1Key(std::move(key1)), line2Key(std::move(key2)), line3Key(std::move(key3)) {
    node.Add<HitArea>();
}

void InfoOnHover::OnPointerEnter(const PointerEvent&) {
    Renderer::LevelRenderer::Instance->infoPanel->SetData(Localization::Translate(line1Key), Line(line2Key),
                                                          Line(line3Key));
}

void InfoOnHover::OnPointerExit(const PointerEvent&) {
    Renderer::LevelRenderer::Instance->infoPanel->SetEnabled(false);
}

}  // namespace Vessa::UI
