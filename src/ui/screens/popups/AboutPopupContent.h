#pragma once

#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

/// Credits the fonts, instruments and libraries that the game is made with.
class AboutPopupContent : public AbstractPopupContent {
public:
    AboutPopupContent();

    ScrollView& credits;
    /// The marks of the two desktop stores, each shown only in its own edition.
    Node& braskLogo;
    Node& omviLogo;

    void OnEnable() override;
};

/// Opens a web page when its node is clicked.
class URLOpener : public Component, public PointerHandler {
public:
    explicit URLOpener(std::string address) : url(std::move(address)) {}

    std::string url;

    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace Vessa::UI
