#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Vessa::Core {

/// A film of painted stills with timed lines of text. The `CinematicController` plays it.
class Cinematic : public Component {
public:
    /// What follows its end.
    enum class Context { intro, beforeCreateFloor, gameEnd, souvenir, credits };

    /// Lines that appear one after another and fade out together. Times are in seconds.
    struct TextSequence {
        std::string voiceOver;  ///< The name of a sound clip; may be empty.
        int textCount = 1;
        float delayBeforeFadeIn = 0;
        float delayBetweenTexts = 0;
        float delayBeforeFadeOut = 0;

        float Duration() const;
    };

    /// A still and the camera's drift over it, for as long as the block of text that goes with it.
    struct Shot {
        Image* still = nullptr;
        float zoomFrom = 1;
        float zoomTo = 1;
        /// The point that the camera leans towards, from -1 to 1 on both axes.
        Vec2 panFrom{0};
        Vec2 panTo{0};
    };

    /// Makes the cinematics of assets/scenes/cinematics.xml loadable as templates.
    static void RegisterAll();

    std::string music;  ///< The name of a music set; empty for silence.
    std::vector<TextSequence> textDatas;
    Context context = Context::intro;
    Color textColor;
    std::vector<Shot> shots;  ///< One for each of `textDatas`.

    /// It plays from the start whenever it is shown.
    void OnEnable() override;

private:
    Routine Roll();
    void OnCinematicEnd();
    void OnCinematicEnd_hide();
};

}  // namespace Vessa::Core
