#include "app/Application.h"

#include "app/GameScene.h"
#include "content/DataManager.h"
#include "flow/GlobalControl.h"
#include "localization/LocalizationManager.h"

namespace Vessa::App {
namespace {

/// Keeps the texts and the content for as long as the runtime lives.
class Catalogue : public Component {
    Localization::LocalizationManager _texts;
    Core::DataManager _content;
};

}  // namespace

void Start(const Options& options) {
    Node& lasting = Scene::Persistent();
    lasting.AddChild("edition").Add<GlobalControl>().debug |= options.debug;
    lasting.AddChild("catalogue").Add<Catalogue>();

    System::SetWindowIcon("window_icon");
    System::SetCursor("ui_cursor");
    Scene::Create("start").Add<Boot>(BuildGameScene, options.pictureTime);
}

}  // namespace Vessa::App
