#pragma once

#include <map>
#include <string>

namespace Vessa::Core {

/// How often each name occurred.
using NameCounts = std::map<std::string, int>;

inline int CountOf(const NameCounts& counts, const std::string& name) {
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

/// A profile's totals over all its runs.
struct Statistics {
    void Init() {
        playedCardCounts.clear();
        killedMonsterCounts.clear();
    }
    void CardPlayed(const std::string& name) { ++playedCardCounts[name]; }
    void MonsterKilled(const std::string& name) { ++killedMonsterCounts[name]; }

    NameCounts playedCardCounts;  ///< Cards gained; its size is the number of cards discovered.
    NameCounts killedMonsterCounts;
    float playTime = 0;  ///< Seconds.
    int startedRuns = 0;
    int playedRuns = 0;
    int wonRuns = 0;
    int bestFloor = 0;
    int bestScore = 0;
};

}  // namespace Vessa::Core
