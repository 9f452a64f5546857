#pragma once

#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

/// During a run: the companions' challenges that it can still meet, and those it has failed.
class ChallengesPopupContent : public AbstractPopupContent {
public:
    ChallengesPopupContent();

    Text& infoText;
    ScrollView& list;
    Text& activeHeading;
    Node& activeChallengeList;
    Text& inactiveHeading;
    Node& inactiveChallengeList;
    Text& allCompleteText;

    void UpdateContent();

    void OnEnable() override { UpdateContent(); }
};

}  // namespace Vessa::UI
