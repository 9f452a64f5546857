#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace Vessa {

/// The game's music sets, read from assets/scenes/music.xml.
class MusicSetData : public Component {
public:
    struct ClipOrderSets {
        std::vector<int> clipOrder;  ///< Indexes into `audioClips`, played in turn and repeated.
    };
    struct RunNumber {
        std::vector<ClipOrderSets> clipOrderSets;  ///< By stage.
    };
    /// Clips of one tempo, and the orders in which they follow each other.
    struct MusicSet {
        std::string setName;
        int bpm = 120;
        int beats = 0;                       ///< Each clip is longer than its music by twice this margin.
        std::vector<AudioClip*> audioClips;  ///< Null for a clip that does not exist.
        std::vector<RunNumber> run;          ///< By playthrough.
        float startTime = 0;                 ///< Seconds into each clip at which it begins.
    };

    MusicSetData();

    std::vector<MusicSet> musicSets;
};

}  // namespace Vessa
