#pragma once

namespace Vessa::Core {
struct Profile;
}

/// How much of the game a profile has seen. Without a profile nothing is found.
namespace Vessa::UI::Progress {

struct Tally {
    int current = 0;
    int max = 0;
};

Tally Cards(const Core::Profile* profile);
Tally Monsters(const Core::Profile* profile);
Tally Memories(const Core::Profile* profile);
Tally Friends(const Core::Profile* profile);
Tally Powers(const Core::Profile* profile);
/// Out of the first chapter's floors and one for winning; longer chapters can take it past that.
Tally BestFloor(const Core::Profile* profile);

/// The six together, rounded down.
int OverallPercentage(const Core::Profile* profile);

}  // namespace Vessa::UI::Progress
