#pragma once

#include <vector>

#include "engine/Engine.h"

namespace Vessa::UI {

/// The marker of one floor of a spirit track.
class PMPSTriangle : public Component {
public:
    PMPSTriangle();

    Image& triangle;
    Text& levelNumberText;
    Image& cristalImage;

    void SetData(bool cristalPicked, int index, int currentLevelIndex);
};

/// Shown between the floors of a spirit track in place of the map.
class PortalModeProgressionScreen : public Component {
public:
    PortalModeProgressionScreen();

    /// Hides the board while the next one is built.
    Node& veil;
    Particles& transitionParticles;
    Node& content;
    std::vector<PMPSTriangle*> levelIndicators;

    /// Runs as part of the floor, and tells the `LevelController` when it opens and closes.
    void Open();
    void SetTriangleParticlesColor(bool failed);
    /// Takes it off the screen at once.
    void Hide();

private:
    void UpdateLevelIndicators();
    Routine OpeningSequence();

    Text& _caption;
    bool _failed = false;
};

}  // namespace Vessa::UI
