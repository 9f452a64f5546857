/*
 * Shows the challenges of the current run in two groups, the open ones and the failed ones, under
 * a heading with floor and turn. The constructor builds the frame once, and UpdateContent fills it
 * from the run each time it is called. When both groups are empty, a single message is shown
 * instead.
 */
#include "ui/screens/popups/ChallengesPopupContent.h"

#include "flow/Game.h"
#include "localization/LocalizationManager.h"
#include "ui/Descriptions.h"

namespace Vessa::UI {
namespace {

constexpr float LINE_WIDTH = 640;

ScrollView& AddWell(Node& popup) {
    Node& well = AddPanel(popup, "well", {700, 270}, PanelStyle::lightInset).At(0, 2);
    // The list is 16 smaller than its panel each way, 684 by 254, which leaves room for lines of
    // 640.
    return AddScrollList(well, "challenges", well.size - Vec2(16), 4);
}

Text& AddListHeading(Node& list, std::string key, Color color) {
    return AddLabel(list, std::move(key),
                    {.box = {LINE_WIDTH, 36}, .color = color, .bold = true, .alignment = Anchor::bottomLeft});
}

Node& AddLines(Node& list, std::string name) {
    Node& lines = list.AddChild(std::move(name)).Sized(LINE_WIDTH, 0);
    // The height starts at 0 because the column fits itself to its lines, whose number changes.
    lines.Add<ColumnLayout>(LayoutStyle{.spacing = Vec2(4), .fitContent = true});
    return lines;
}

void Fill(Text& heading, Node& list, const std::vector<std::string>& lines, Color color) {
    // An empty group hides its heading too, so no title stands over nothing.
    heading.node.SetActive(!lines.empty());
    // Without this, each update would add its lines below the old ones.
    list.DestroyChildren();
    for (const std::string& line : lines) {
        AddText(list, "challenge", {.box = {LINE_WIDTH, 0}, .color = color, .alignment = Anchor::left}).text =
            line;
    }
}

}  // namespace

// The groups are built inside list.content, so the class has to declare list before them.
ChallengesPopupContent::ChallengesPopupContent()
    : AbstractPopupContent("challenges", {800, 500}),
      infoText(AddText(node, "heading", {.box = {680, 36}, .size = 22, .bold = true})),
      list(AddWell(node)),
      activeHeading(AddListHeading(list.content, "achievements_open", Color::Hex(0x2C6B5A))),
      activeChallengeList(AddLines(list.content, "active")),
      inactiveHeading(AddListHeading(list.content, "achievements_failed", Theme::MADDER)),
      inactiveChallengeList(AddLines(list.content, "inactive")),
      allCompleteText(AddLabel(node, "achievements_allComplete", {.box = {600, 200}, .size = 22})) {
    infoText.node.At(0, 166);
    AddConfirmButton();
}

void ChallengesPopupContent::UpdateContent() {
    // Needs a run under way, since the pointer is followed at once.
    const Core::Run& run = *Core::Game::Instance->run;
    // Both numbers are shown one higher than they are stored: floor index 2 and turn 14 read as 3
    // and 15.
    infoText.text =
        Localization::Translate("achievements_0", run.currentFloorIndex + 1, run.wholeRunTurnNumber + 1);
    const auto [active, inactive] = Core::GameUtil::GetChallengeDescriptionLists();
    Fill(activeHeading, activeChallengeList, active, Theme::UMBER);
    Fill(inactiveHeading, inactiveChallengeList, inactive, Theme::FADED_UMBER);
    allCompleteText.node.SetActive(active.empty() && inactive.empty());
    // Comes after the filling because the position is relative to the length of the content.
    list.SetNormalizedPosition(1);
}

}  // namespace Vessa::UI
