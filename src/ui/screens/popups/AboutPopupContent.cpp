/*
 * Fills a popup with a scrolling list of credits and opens a web page from the link in it. The
 * constructor adds the rows once, and the order of its calls is their order in the list. OnEnable
 * only chooses the store mark and resets the scrolling. Headings and paragraphs are given as
 * translation keys, while the notices and the address are set as plain text.
 */
#include "ui/screens/popups/AboutPopupContent.h"

#include "engine/system/System.h"
#include "flow/GlobalControl.h"

namespace Vessa::UI {
namespace {

constexpr float TEXT_WIDTH = 700;
constexpr const char* FONT_LICENCE_URL = "https://openfontlicense.org";

// The holders' own notices, which are not translated. packaging/NOTICE.md has them too.
constexpr const char* FONT_NOTICES =
    "Noto Serif © 2010–2020 Google\n"
    "Noto Sans CJK © 2014–2021 Adobe · Noto Serif CJK © 2017–2022 Adobe";
constexpr const char* INSTRUMENT_NOTICES =
    "MuseScore General © 2018–2021 S. Christian Collins, mirabilos\n"
    "FluidR3 © 2000–2002, 2008 Frank Wen, 2008 Toby Smithe · FluidR3 Mono © 2014–2017 Michael Cowgill\n"
    "Temple Blocks © 2002 Ethan Winer · Drumline Cymbals © 2016 Michael Schorsch";

// Needs two translations for each key: About_fonts gives the heading and About_fonts_text the
// paragraph under it.
void AddSection(Node& list, const std::string& key) {
    AddLabel(list, key,
             {.box = {TEXT_WIDTH, 34}, .color = Theme::MADDER, .bold = true, .alignment = Anchor::bottom});
    AddLabel(list, key + "_text", {.box = {TEXT_WIDTH, 0}, .size = 17});
}

void AddNotices(Node& list, const char* notices) {
    // The text is assigned directly instead of being passed as a key, so it reads the same in each
    // language.
    AddText(list, "notices", {.box = {TEXT_WIDTH, 0}, .size = 14, .color = Theme::FADED_UMBER}).text =
        notices;
}

void AddLink(Node& list, const std::string& url) {
    Text& link = AddText(list, "link", {.box = {300, 24}, .size = 17, .color = Theme::LAPIS});
    // The same string is shown and opened, so the reader sees where the click leads.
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
    AddNotices(credits.content, FONT_NOTICES);
    AddLink(credits.content, FONT_LICENCE_URL);
    AddSection(credits.content, "About_instruments");
    AddNotices(credits.content, INSTRUMENT_NOTICES);
    AddSection(credits.content, "About_libraries");
    // Added to the popup and not to the list, so it stays put while the credits scroll.
    AddConfirmButton();
}

void AboutPopupContent::OnEnable() {
    // In an edition for neither store both marks are hidden.
    braskLogo.SetActive(GlobalControl::IsBraskVersion());
    omviLogo.SetActive(GlobalControl::IsOmviVersion());
    // Each opening starts at the same place, wherever the list was left the last time.
    credits.SetNormalizedPosition(1);
}

void URLOpener::OnPointerClick(const PointerEvent&) {
    System::OpenLink(url);
}

}  // namespace Vessa::UI
