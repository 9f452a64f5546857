/*
 * Builds a jar, a percentage and a column of icon lines once, in the constructor, and fills them
 * anew each time the page is enabled. OnEnable reads the profile, writes the lines and then sets
 * how much of the painted jar covers the bare one. The widgets belong to the node tree; the
 * members are references into it.
 */
#include "ui/screens/stats/ProgressionContent.h"

#include "flow/Game.h"
#include "localization/LocalizationManager.h"
#include "ui/Widgets.h"
#include "ui/screens/StatsScreen.h"
#include "ui/screens/stats/Progress.h"

namespace Vessa::UI {
namespace {

using Localization::Translate;

constexpr Vec2 JAR_SIZE{320, 400};
constexpr Vec2 LINE_SIZE{580, 76};
constexpr float JAR_X = -330;
constexpr float TWEEN_DURATION = 0.35f;

// The row is the text's parent, and OnEnable relies on this to hide a whole line through its text.
Text& AddLine(Node& lines, std::string_view icon) {
    Node& row = AddPanel(lines, "line", LINE_SIZE, PanelStyle::lightInset);
    AddIcon(row, icon, 52).node.Anchored(Anchor::left).At(18, 0);
    Text& text =
        AddText(row, "text", {.box = LINE_SIZE - Vec2(110, 12), .size = 24, .alignment = Anchor::left});
    text.node.Anchored(Anchor::right).At(-20, 0);
    return text;
}

}  // namespace

// Members are initialised in the order the header declares them, so image must stay ahead of
// paint, and lines ahead of the texts that are built inside it.
ProgressionContent::ProgressionContent()
    : image(AddPicture(node, "stats_jar_bare", JAR_SIZE).node.At(JAR_X, 38)),
      paint(AddPicture(image, "stats_jar", JAR_SIZE)),
      overallProgressionText(
          AddText(node, "percentage", {.box = {320, 60}, .size = Theme::FontSize::TITLE, .bold = true})),
      lines(node.AddChild("lines").At(230, 0)),
      playTimeText(AddLine(lines, "ui_clock")),
      playedGamesText(AddLine(lines, "ui_sword")),
      wonGamesText(AddLine(lines, "ui_laurel")),
      bestFloorText(AddLine(lines, "ui_flag")),
      bestScoreText(AddLine(lines, "ui_trophy")),
      foundSpiritTracksText(AddLine(lines, "ui_star_empty")),
      completedSpiritTracksText(AddLine(lines, "ui_star")) {
    paint.fill = Image::Fill::fromBottom;
    overallProgressionText.node.At(JAR_X, -200);
    lines.Add<ColumnLayout>(LayoutStyle{.spacing = Vec2(14)});
}

std::string ProgressionContent::FormatPlayTime(float seconds) {
    // The fraction is dropped first. 7509.8 gives 2 hours, 125 % 60 = 5 minutes and 9 seconds;
    // hours are not wrapped into days.
    const auto whole = static_cast<long long>(seconds);
    return fmt::format("{}h{}m{}", whole / 3600, whole / 60 % 60, whole % 60);
}

void ProgressionContent::OnEnable() {
    Core::Game& game = *Core::Game::Instance;
    // Must come before the statistics are copied, as the copy does not follow later changes to the
    // profile.
    game.UpdateStatsPlayTime();
    const Core::Profile* profile = game.profile.get();
    const Core::Statistics statistics = profile ? profile->statistics : Core::Statistics{};
    playTimeText.text = Translate("Stats_time", FormatPlayTime(statistics.playTime));
    playedGamesText.text = Translate("Stats_gamesCount", statistics.playedRuns);
    wonGamesText.text = Translate("Stats_gamesWin", statistics.wonRuns);
    bestFloorText.text = Translate("Stats_bestFloor", statistics.bestFloor, Progress::BestFloor(profile).max);
    bestScoreText.text = Translate("Stats_bestScore", statistics.bestScore);
    for (const auto& [text, key] : {std::pair(&foundSpiritTracksText, "Stats_puzzleCount"),
                                    {&completedSpiritTracksText, "Stats_puzzleWin"}}) {
        text->text = Translate(key, "COMING SOON");
        text->node.Parent()->SetActive(false);
    }

    overallProgressionText.text = StatsScreen::GetOverallProgressionPercentage(profile);
    // The percentage can pass 100, so the share is capped: 43 fills 0.43 of the paint, 104 fills
    // it all.
    paint.fillAmount = std::min(static_cast<float>(Progress::OverallPercentage(profile)) / 100, 1.0f);
    // A tween left from an earlier showing is ended first, so that two do not pull at the same
    // scale.
    Tweens::KillAll(image);
    Tweens::Scale(image, Vec2(1), TWEEN_DURATION).From(Vec2(0, 1));
}

}  // namespace Vessa::UI
