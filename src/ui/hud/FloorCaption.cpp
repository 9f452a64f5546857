#include "ui/hud/FloorCaption.h"

#include "flow/Game.h"
#include "localization/LocalizationManager.h"

namespace Vessa::UI {

using Localization::Translate;

void FloorCaption::Update() {
    const Core::Run* run = Core::Game::Instance->run.get();
    const Core::Floor* floor = run ? run->CurrentFloor() : nullptr;
    const auto& texts = *Localization::LocalizationManager::Instance;
    if (!floor || (floor == _floor && texts.CurrentLanguageIndex() == _language)) return;
    _floor = floor;
    _language = texts.CurrentLanguageIndex();

    const std::string regionKey = "Region_" + floor->background;
    const int number = (run->portalMode ? run->portalCurrentFloorIndex : run->currentFloorIndex) + 1;
    _text.text = texts.Exists(regionKey) ? Translate("Hud_floor", Translate(regionKey), number) : std::to_string(number);
}

}  // namespace Vessa::UI
