#pragma once

#include <string>

#include "engine/Engine.h"

namespace Vessa::UI {

/// The statistics page with the profile's overall progress and the figures of its runs.
class ProgressionContent : public Component {
public:
    ProgressionContent();

    /// A jar that is painted from the foot up as the profile gets on.
    Node& image;
    Image& paint;
    Text& overallProgressionText;
    Node& lines;
    Text& playTimeText;
    Text& playedGamesText;
    Text& wonGamesText;
    Text& bestFloorText;
    Text& bestScoreText;
    /// Spirit tracks are not counted, so these two stay hidden.
    Text& foundSpiritTracksText;
    Text& completedSpiritTracksText;

    /// Such as "2h5m9".
    static std::string FormatPlayTime(float seconds);

    void OnEnable() override;
};

}  // namespace Vessa::UI
