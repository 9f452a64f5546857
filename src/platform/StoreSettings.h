#pragma once

#include <string>

namespace Vessa {

/// What the store's services are started with.
struct ZeltConfig {
    struct AddictionSystemConfig {
        std::string DefaultPassword;
        std::string Contact;
    };
    struct AdsConfig {
        std::string AdID;
        std::string RewardedReviveId;
        std::string RewardedRefreshId;
        std::string RewardedLevelId;
        std::string RewardedGetId;
        std::string RewardedUnlockId;
    };

    std::string GameID;
    bool Debug = false;
    AddictionSystemConfig Addiction;
    AdsConfig Ads;
};

/// The `<store>` element of assets/Edition.xml. An empty address or key means there is no such link.
struct StoreSettings {
    static StoreSettings Read();

    /// With this off no service starts, no link opens and every video's reward is granted at once.
    bool sdkEnable = true;
    bool getPermission = true;
    ZeltConfig config;
    std::string analyticsKey;
    std::string channel;
    /// Without these the pages that ship with the game are shown.
    std::string privacyAgreementUrl;
    std::string userAgreementUrl;
    std::string chatGroupLink;
    std::string chatGroupKey;
    int storePage = 0;
    std::string fileHost;
    std::string avatarHost;
};

}  // namespace Vessa
