/*
 * Leads the player through consent and the storage permission to the start of the store's
 * services. OnStart goes straight to AskForPermission when both the tick and the acceptance are
 * stored, and otherwise opens the consent panel, whose accept button leads there. The permission's
 * answer then leads to InitSDK, to quitting, or to the tips panel, from which OnFocus resumes
 * after a visit to the system settings.
 */
#include "platform/StoreStartup.h"

#include "foundation/PreferenceKeys.h"
#include "localization/LocalizationManager.h"
#include "platform/VideoAdManager.h"
#include "platform/store/Services.h"
#include "ui/Widgets.h"

namespace Vessa {
namespace {

constexpr const char* STORAGE_PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr int FIRST_API_LEVEL_THAT_ASKS = 24;

const StoreSettings& Settings() {
    return StorePlatform::Instance->settings;
}

}  // namespace

// The builders fill the pointers that OnStart and the button handlers use, so they run here, ahead
// of both.
StoreStartup::StoreStartup() {
    Instance = this;
    BuildLinks();
    BuildConsentPanel();
    BuildPermissionTips();
    BuildAgreementPage();
}

StoreStartup::~StoreStartup() {
    if (Instance == this) Instance = nullptr;
}

bool StoreStartup::RequireConsent() {
    if (Preferences::GetInt(KEY_CONSENT_TICKED) == 1) return true;
    StorePlatform::Instance->ShowToast("请阅读并同意隐私协议和用户协议");
    return false;
}

void StoreStartup::OnStart() {
    for (const std::string_view key : {KEY_CONSENT_TICKED, KEY_CONSENT_ACCEPTED}) {
        if (!Preferences::HasKey(key)) Preferences::SetInt(key, 0);
    }
    agree->Show(Preferences::GetInt(KEY_CONSENT_TICKED) == 1);
    // A stored tick without the acceptance, 1 and 0, still opens the panel, with its box already
    // ticked.
    if (agree->IsOn() && Preferences::GetInt(KEY_CONSENT_ACCEPTED) == 1) {
        AskForPermission();
    } else {
        UserAgreement->SetActive(true);
    }
}

void StoreStartup::OnCheckBoxChoose() {
    Preferences::SetInt(KEY_CONSENT_TICKED, agree->IsOn() ? 1 : 0);
}

void StoreStartup::OnAgreeButtonClick() {
    if (!agree->IsOn()) {
        StorePlatform::Instance->ShowToast(Localization::Translate("Consent_tick_first"));
        Tweens::Scale(agree->node, 1, 0.4f).From(1.15f).Eased(Ease::outBack);
        return;
    }
    UserAgreement->SetActive(false);
    Preferences::SetInt(KEY_CONSENT_ACCEPTED, 1);
    // Saved before the permission question, since a refusal there quits the program.
    Preferences::Save();
    AskForPermission();
}

void StoreStartup::OnRefuseButtonClick() {
    System::Quit();
}

void StoreStartup::AskForPermission() {
    StorePlatform& platform = *StorePlatform::Instance;
    // Level 24 is asked, while 23 goes straight on to InitSDK.
    if (!Settings().getPermission || platform.ApiLevel() < FIRST_API_LEVEL_THAT_ASKS) return InitSDK();
    // The listener captures nothing and looks up Instance on the main thread, because the title
    // may be gone when the answer arrives.
    platform.RequestPermission(STORAGE_PERMISSION, [](PermissionAnswer answer) {
        System::PostToMainThread([answer] {
            if (Instance) Instance->OnPermissionAnswer(answer);
        });
    });
}

void StoreStartup::OnPermissionAnswer(PermissionAnswer answer) {
    switch (answer) {
        case PermissionAnswer::granted: InitSDK(); break;
        case PermissionAnswer::denied: System::Quit(); break;
        // Asking again would bring no question, so the player is shown the way to the system
        // settings.
        case PermissionAnswer::deniedForGood: PermissionTips->SetActive(true); break;
    }
}

void StoreStartup::startSetting() {
    StorePlatform::Instance->OpenSystemSettings();
    gotoSettings = true;
}

void StoreStartup::OnFocus(bool focused) {
    // Without the permission the flag and the panel both stay, so the player can go to the
    // settings again. Clearing the flag afterwards keeps later returns to the program from
    // starting the services again.
    if (!focused || !gotoSettings || !StorePlatform::Instance->HasPermission(STORAGE_PERMISSION)) return;
    gotoSettings = false;
    PermissionTips->SetActive(false);
    InitSDK();
}

void StoreStartup::InitSDK() {
    const StoreSettings& settings = Settings();
    if (!settings.sdkEnable) return;
    // None of them waits for the one before it to be ready.
    AnalyticsController::Init(settings.analyticsKey, settings.channel);
    ZeltAuxs::initAuxsSDK(settings.config);
    AntiAddictionSystem::InitSDK(settings.config);
    VideoAdManager::instance->InitZeltProvider(settings.config);
    Preferences::Save();
}

void StoreStartup::OpenPrivacyAgreement() {
    OpenAgreement(Settings().privacyAgreementUrl, "Consent_privacy");
}

void StoreStartup::OpenUserAgreement() {
    OpenAgreement(Settings().userAgreementUrl, "Consent_terms");
}

void StoreStartup::OpenAgreement(const std::string& url, const std::string& key) {
    // The consent panel has its links even with the services off, so the check is needed here too.
    if (!Settings().sdkEnable) return;
    if (!url.empty()) return System::OpenLink(url);
    UI::SetLabelKey(*_pageTitle, key);
    // The key "Consent_terms" gives the title and "Consent_terms_text" the body.
    UI::SetLabelKey(*_pageText, key + "_text");
    agreementPage->SetActive(true);
}

void StoreStartup::JoinQQGroup() {
    if (Settings().sdkEnable) System::OpenLink(Settings().chatGroupLink + Settings().chatGroupKey);
}

void StoreStartup::OpenForum(int value) {
    if (Settings().sdkEnable) ZeltAuxs::openGameDetail(value);
}

}  // namespace Vessa
