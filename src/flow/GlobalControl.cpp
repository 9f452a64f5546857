/*
 * Reads the edition flags from Edition.xml into the first instance and answers through it whether
 * a developer key counts. `Instance` is set last, once the fields are filled, and a second
 * instance leaves before that with its defaults.
 */
#include "flow/GlobalControl.h"

#include "engine/Engine.h"
#include "engine/assets/Xml.h"

namespace Vessa {

GlobalControl::GlobalControl() {
    if (Instance) {
        node.Destroy();
        return;
    }
    const pugi::xml_node edition = Xml::Root("Edition.xml");
    gameVersion = edition.attribute("gameVersion").as_string();
    if (gameVersion.empty()) gameVersion = System::Version();
    braskVersion = edition.attribute("braskVersion").as_bool();
    omviVersion = edition.attribute("omviVersion").as_bool();
    debug = edition.attribute("debug").as_bool();
    demoVersion = edition.attribute("demoVersion").as_bool();
    demoMaxFloorIndex = edition.attribute("demoMaxFloorIndex").as_int();
    Instance = this;
}

bool GlobalControl::DeveloperKeyDown(Key key) {
    return Instance && Instance->debug && Input::KeyDown(key) && !TextInput::AnyFocused();
}

GlobalControl::~GlobalControl() {
    // A duplicate that goes away must not clear the pointer to the one in force.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Vessa
