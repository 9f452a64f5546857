/*
 * Builds the store links on the title and the three panels that StoreStartup shows and hides:
 * consent, permission tips and agreement page. Each panel is a hidden canvas with an AddDialog
 * window on it, and its buttons call back into the component. The builders leave in its members
 * the nodes and widgets that the later steps need.
 */
#include "localization/LocalizationManager.h"
#include "platform/Dialog.h"
#include "platform/StoreStartup.h"

namespace Vessa {
namespace {

using namespace UI;
using Localization::LocalizationManager;

// Above the revive offer, which BuildPlatform puts at POPUPS + 10.
constexpr int PANEL_ORDER = Theme::Order::POPUPS + 20;

void AddLink(Node& row, std::string key, Action open, const TextStyle& style) {
    Node& link = AddLabel(row, key, style).node;
    // The label was given a copy of the key, so the key can be moved only now.
    link.name = std::move(key);
    link.Add<Button>(std::move(open)).hoverScale = 1.08f;
}

/// Nobody should have to agree to what they cannot read, and the panel covers the title's own switch.
void AddLanguageRow(Node& canvas) {
    Node& row = canvas.AddChild("languages").Anchored(Anchor::bottom).At(0, 44);
    row.Add<RowLayout>(LayoutStyle{.spacing = Vec2(Theme::Space::SMALL), .alignment = Anchor::bottom});
    const auto names = LocalizationManager::Instance->GetLanguageNames();
    for (int index = 0; index < std::ssize(names); ++index) {
        // The same index picks the name, the node's name, the font and the language chosen, so all
        // of these must share one order.
        const auto choose = [index] { LocalizationManager::Instance->ChooseLanguage(index); };
        Button& button = AddButton(row, "", choose, {ButtonStyle::dark, {144, 46}});
        button.node.name = LocalizationManager::LANGUAGES.at(index);
        // Each name is set as plain text in its own language's font, so it stays readable whatever
        // language is current.
        LabelOf(button).text = names[index];
        LabelOf(button).font = LocalizationManager::GetFontAsset(index);
    }
}

}  // namespace

void StoreStartup::BuildLinks() {
    const StoreSettings& settings = StorePlatform::Instance->settings;
    if (!settings.sdkEnable) return;
    Node& row = node.AddChild("links").Anchored(Anchor::bottom).At(0, 2);
    row.Add<RowLayout>(LayoutStyle{.alignment = Anchor::bottom});
    const TextStyle style{
        .box = {250, 26}, .size = Theme::FontSize::SMALL, .color = Theme::IVORY, .outlined = true};

    AddLink(row, "Consent_privacy", [this] { OpenPrivacyAgreement(); }, style);
    AddLink(row, "Consent_terms", [this] { OpenUserAgreement(); }, style);
    // JoinQQGroup joins the two parts into one address, so the link needs both.
    if (!settings.chatGroupLink.empty() && !settings.chatGroupKey.empty()) {
        AddLink(row, "Store_chat", [this] { JoinQQGroup(); }, style);
    }
    // The value 0 stands for no page, and it is also what a missing attribute reads as.
    if (settings.storePage != 0)
        AddLink(row, "Store_page", [this, page = settings.storePage] { OpenForum(page); }, style);
}

void StoreStartup::BuildConsentPanel() {
    UserAgreement = &AddCanvas(node, "consent", PANEL_ORDER).Hidden();
    // The window sits 36 above the centre to leave room for the language row below it.
    Node& window = AddDialog(*UserAgreement, "Consent_title", {760, 460}).At(0, 36);
    AddLabel(window, "Consent_text", {.box = {630, 130}}).node.At(0, 102);

    Node& links = window.AddChild("links").At(0, 8);
    links.Add<RowLayout>();
    const TextStyle style{.box = {310, 36}, .color = Theme::LAPIS, .bold = true};
    AddLink(links, "Consent_privacy", [this] { OpenPrivacyAgreement(); }, style);
    AddLink(links, "Consent_terms", [this] { OpenUserAgreement(); }, style);

    agree = &AddCheckbox(window, "Consent_box", 530);
    agree->node.At(0, -62);
    // The new value is ignored because OnCheckBoxChoose reads it from agree, which must therefore
    // be assigned first.
    agree->onValueChanged.Add([this](bool) { OnCheckBoxChoose(); });
    AddRefusal(window, "Consent_refuse", [this] { OnRefuseButtonClick(); });
    agreeButton = &AddAcceptance(window, "Consent_accept", [this] { OnAgreeButtonClick(); });
    AddLanguageRow(*UserAgreement);
}

void StoreStartup::BuildPermissionTips() {
    PermissionTips = &AddCanvas(node, "permissionTips", PANEL_ORDER).Hidden();
    Node& window = AddDialog(*PermissionTips, "Permission_title", {640, 340});
    AddLabel(window, "Permission_text", {.box = {520, 130}}).node.At(0, 26);
    // As on the consent panel, refusing quits the program.
    AddRefusal(window, "Consent_refuse", [this] { OnRefuseButtonClick(); });
    AddAcceptance(window, "Permission_settings", [this] { startSetting(); });
}

void StoreStartup::BuildAgreementPage() {
    // One order higher than the consent panel, from which this page can be opened.
    agreementPage = &AddCanvas(node, "agreement", PANEL_ORDER + 1).Hidden();
    Node& window = AddDialog(*agreementPage, "", {800, 490}).At(0, 30);
    // AddDialog does not return its heading, so it is looked up before the body label adds a
    // second text. OpenAgreement fills in both.
    _pageTitle = window.GetInChildren<Text>(true);
    _pageText = &AddLabel(window, "", {.box = {670, 300}, .size = 22, .alignment = Anchor::left});
    _pageText->node.At(0, 26);
    // AddAcceptance places its button right of the centre; as the only answer here, it is moved
    // back to the middle.
    AddAcceptance(window, "Consent_back", [this] { agreementPage->SetActive(false); }).node.position.x = 0;
}

}  // namespace Vessa
