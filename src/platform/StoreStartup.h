#pragma once

#include "engine/Engine.h"
#include "platform/StorePlatform.h"

namespace Vessa {

/// The store edition's half of the title screen, on whose node it sits. When the title first shows, it
/// asks for consent, then for the storage permission, and then starts the store's services. It also puts
/// the store's links along the bottom edge of the title.
class StoreStartup : public Component {
public:
    static inline StoreStartup* Instance = nullptr;

    StoreStartup();
    ~StoreStartup() override;

    /// Whether the player has consented; when not, a short message asks them to.
    static bool RequireConsent();

    Node* UserAgreement = nullptr;
    Toggle* agree = nullptr;
    Button* agreeButton = nullptr;
    Node* PermissionTips = nullptr;
    /// Shows an agreement that ships with the game.
    Node* agreementPage = nullptr;

    void OnCheckBoxChoose();
    void OnAgreeButtonClick();
    void OnRefuseButtonClick();
    void startSetting();

    void OpenPrivacyAgreement();
    void OpenUserAgreement();
    void JoinQQGroup();
    void OpenForum(int value);

    void OnStart() override;
    void OnFocus(bool focused) override;

private:
    void BuildLinks();
    void BuildConsentPanel();
    void BuildPermissionTips();
    void BuildAgreementPage();

    void AskForPermission();
    void OnPermissionAnswer(PermissionAnswer answer);
    void InitSDK();
    void OpenAgreement(const std::string& url, const std::string& key);

    Text* _pageTitle = nullptr;
    Text* _pageText = nullptr;
    bool gotoSettings = false;
};

}  // namespace Vessa
