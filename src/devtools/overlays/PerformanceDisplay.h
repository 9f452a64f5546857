#pragma once

#include <array>

#include "engine/text/Text.h"
#include "foundation/RingBuffer.h"

namespace Vessa {

/// Shows the mean time of the last frames on the game's clock, and their rate. It never allocates.
class PerformanceDisplay : public Component {
public:
    /// The enabled one.
    static inline PerformanceDisplay* Instance = nullptr;

    explicit PerformanceDisplay(Text* output);

    void OnEnable() override { Instance = this; }
    void OnDisable() override { Instance = nullptr; }
    void Update() override;
    void LateUpdate() override;

private:
    Handle<Text> _output;
    /// In tenths of a millisecond.
    RingBuffer<int> _frameDurations{64};
    std::array<char, 32> _charBuffer{};
    double _timeLastUpdate = -1;
};

}  // namespace Vessa
