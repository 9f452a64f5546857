#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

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
    };

    std::string music;  ///< The name of a music set; empty for silence.
    std::vector<TextSequence> textDatas;
    Context context = Context::intro;
    Color textColor;

    // Animation events.
    void OnCinematicEnd();
    void OnCinematicEnd_hide();
};

}  // namespace Vessa::Core
