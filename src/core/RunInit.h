#pragma once

namespace Vessa::Core {

struct Chapter;
struct Run;

namespace RunInit {

/// Turns the game's fresh `run` into the start of a run through `chapter` for the current profile.
void InitRun(Run& run, const Chapter& chapter);
/// Puts the cards that the tutorial teaches with on top of the deck.
void PrepareDeckForTutorial(Run& run);

}  // namespace RunInit
}  // namespace Vessa::Core
