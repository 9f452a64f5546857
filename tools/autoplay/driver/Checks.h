#pragma once

#include <string>
#include <vector>

namespace Vessa::Autoplay {

/// What is wrong with the game at the start of a turn: views that disagree with the board or the hand, or a
/// floor that can no longer be left.
std::vector<std::string> FindBrokenChecks();
/// The labels on the screen that show a key of the string tables in place of its text.
std::vector<std::string> FindMissingTexts();

/// The run, the hand and the board in a few lines.
std::string DescribeState();

}  // namespace Vessa::Autoplay
