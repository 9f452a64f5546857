#include "ui/hud/FloorCaption.h"

#include "flow/Game.h"
#include "localization/LocalizationManager.h"

namespace Vessa::UI {

using Localization::Translate;

std::string WithRegion(const Core::Floor& floor, const std::string& label) {
    const std::string regionKey = "Region_" + floor.background;
    if (!Localization::LocalizationManager::Instance->Exists(regionKey)) return label;
    return Translate("Hud_floor", Translate(regionKey), label);
}

// The HUD may come back too late in a frame for an update, and would flash the last floor's name.
void FloorCaption::OnEnable() {
    _floor = nullptr;
    Update();
}

void FloorCaption::Update() {
    const Core::Run* run = Core::Game::Instance->run.get();
    const Core::Floor* floor = run ? run->CurrentFloor() : nullptr;
    const auto& texts = *Localization::LocalizationManager::Instance;
    if (!floor || (floor == _floor && texts.CurrentLanguageIndex() == _language)) return;
    _floor = floor;
    _language = texts.CurrentLanguageIndex();

    const int number = (run->portalMode ? run->portalCurrentFloorIndex : run->currentFloorIndex) + 1;
    _text.text = WithRegion(*floor, std::to_string(number));
}

}  // namespace Vessa::UI
