#include "ui/screens/popups/AboutPopupContent.h"

#include "engine/system/System.h"
#include "flow/GlobalControl.h"

namespace Vessa::UI {
namespace {

constexpr float TEXT_WIDTH = 700;
constexpr const char* FONT_LICENCE_URL = "https://openfontlicense.org";

void AddSection(Node& list, const std::string& key) {
    AddLabel(list, key,
             {.box = {TEXT_WIDTH, 34}, .color = Theme::MADDER, .bold = true, .alignment = Anchor::bottom});
    AddLabel(list, key + "_text", {.box = {TEXT_WIDTH, 0}, .size = 17});
}

void AddLink(Node& list, const std::string& url) {
    Text& link = AddText(list, "link", {.box = {300, 24}, .size = 17, .color = Theme::LAPIS});
    link.text = url;
    link.node.Add<Control>();
    link.node.Add<URLOpener>(url);
}

}  // namespace

AboutPopupContent::AboutPopupContent()
    : AbstractPopupContent("about", {820, 520}),
      credits(AddScrollList(node, "credits", {740, 350}, 2)),
      braskLogo(AddIcon(node, "store_brask", 56).node.At(-320, -190)),
      omviLogo(AddIcon(node, "store_omvi", 56).node.At(320, -190)) {
    credits.node.At(0, 22);
    AddLabel(credits.content, "About_game", {.box = {TEXT_WIDTH, 0}});
    AddSection(credits.content, "About_fonts");
    AddLink(credits.content, FONT_LICENCE_URL);
    AddSection(credits.content, "About_instruments");
    AddSection(credits.content, "About_libraries");
    AddConfirmButton();
}

void AboutPopupContent::OnEnable() {
    braskLogo.SetActive(GlobalControl::IsBraskVersion());
    omviLogo.SetActive(GlobalControl::IsOmviVersion());
    credits.SetNormalizedPosition(1);
}

void URLOpener::OnPointerClick(const PointerEvent&) {
    System::OpenLink(url);
}

}  // namespace Vessa::UI
