/*
 * Reads the store's part of the edition file into one StoreSettings value, through pugixml.
 */
#include "platform/StoreSettings.h"

#include "engine/assets/Xml.h"

namespace Vessa {

StoreSettings StoreSettings::Read() {
    const pugi::xml_node store = Xml::Root("Edition.xml").child("store");
    // A missing element or attribute yields an empty string, because pugixml's null nodes can be
    // queried without a check.
    const auto text = [&store](const char* element, const char* attribute) -> std::string {
        return store.child(element).attribute(attribute).value();
    };
    // The values read here replace the defaults in the struct: without an "enabled" attribute
    // sdkEnable becomes false, and a missing storePage becomes 0. Addiction and Ads are filled by
    // position, so their entries must keep the order in which the fields are declared.
    return {
        .sdkEnable = store.attribute("enabled").as_bool(),
        .getPermission = store.attribute("askForStorage").as_bool(),
        .config = {.GameID = store.attribute("gameId").value(),
                   .Debug = store.attribute("debug").as_bool(),
                   .Addiction = {text("ageCompliance", "defaultPassword"), text("ageCompliance", "contact")},
                   .Ads = {text("ads", "appId"), text("ads", "revive"), text("ads", "refresh"),
                           text("ads", "level"), text("ads", "get"), text("ads", "unlock")}},
        .analyticsKey = text("analytics", "appKey"),
        .channel = text("analytics", "channel"),
        .privacyAgreementUrl = text("links", "privacyAgreement"),
        .userAgreementUrl = text("links", "userAgreement"),
        .chatGroupLink = text("links", "chatGroup"),
        .chatGroupKey = text("links", "chatGroupKey"),
        .storePage = store.child("links").attribute("storePage").as_int(),
        .fileHost = text("hosts", "files"),
        .avatarHost = text("hosts", "avatars"),
    };
}

}  // namespace Vessa
