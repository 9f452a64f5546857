/*
 * Runs the medals of the rewards panel, from their first turn to a possible reroll. A click on a
 * face-down medal starts a flip whose middle step swaps the visible side and reports to the panel,
 * which then decides whether OK may show. A reroll uses the same flip, with a draw from the
 * medal's pool as the middle step. The reroll count lives in the panel and is shared by the
 * medals, so spending one must go through the panel, which refreshes every mark. Subclasses supply
 * their own face through ShowReward.
 */
#include "ui/run/RewardItems.h"

#include "content/DataManager.h"
#include "localization/LocalizationManager.h"
#include "ui/Widgets.h"
#include "ui/run/RewardsPanel.h"

namespace Vessa::UI {
namespace {

constexpr float FLIP_TWEEN_DURATION = 0.15f;
constexpr float SCALE_TWEEN_DURATION = 0.2f;
constexpr float SELECTED_SCALE = 1.4f;
constexpr float SELECTED_REROLL_SCALE = 2;
constexpr float REROLL_MARK_SIZE = 30;

Node& AddRerollMark(SimpleRewardItem& item) {
    // The mark hangs from the item's node and not from content, so the flip does not squeeze it.
    // With SIZE 160 it sits at y = -160 / 2 - 14 = -94.
    Node& mark =
        item.node.AddChild("reroll").At(0, -SimpleRewardItem::SIZE / 2 - 14).Sized(48, REROLL_MARK_SIZE);
    mark.Add<Button>([&item] { item.RerollObjectClicked(); });
    Image& plate = AddPicture(mark, "ui_pill", {50, 28});
    plate.borderScale = 0.7f;
    AddIcon(mark, "ui_reroll", 22).node.At(-9, 0);
    return mark;
}

}  // namespace

void RewardCardRenderer::SetBackgroundImage() {
    if (!inMenu) {
        AbstractCardRenderer::SetBackgroundImage();
        return;
    }
    const std::string kind = card->damageType == Core::Card::DamageType::magic ? "magic" : "weapon";
    // kind is captured by copy, so the callback does not depend on this local still existing.
    backgroundImage.Load("medal_card_" + kind + "_menu", [this, kind] {
        if (!backgroundImage.sprite)
            Log::Warning("Card background image not found ({} ; {})", card->name, kind);
    });
}

SimpleRewardItem::SimpleRewardItem(RewardsPanel& panel)
    : content(node.Sized(Vec2(SIZE)).AddChild("medal").Sized(Vec2(SIZE))),
      rectoObject(AddIcon(content, "medal_back", SIZE).node),
      versoObject(content.AddChild("verso").Sized(Vec2(SIZE))),
      background(AddAsyncImage(versoObject, "face", Vec2(SIZE))),
      rerollObject(AddRerollMark(*this)),
      rerollCount(AddText(rerollObject, "count",
                          {.size = Theme::FontSize::SMALL, .color = Theme::IVORY, .bold = true})),
      _rewardsPanel(panel),
      _gamepadSelectionObject(AddFocusOutline(node)) {
    content.Add<Button>([this] { OnPointerClickBody(); });
    // The verso lies inside content, whose button must get the clicks, so it stays out of hit
    // testing.
    versoObject.hittable = false;
    rerollCount.node.At(11, 0);
}

// Stores the three values before UpdateSide, which reads them to decide on the reroll mark. The
// reward must not be null, as it is dereferenced at the end.
void SimpleRewardItem::SetData(Core::RewardPtr reward, Core::RewardUtil::RewardPool rewardList, bool recto) {
    _selectedReward = std::move(reward);
    _rewardList = std::move(rewardList);
    _recto = recto;
    UpdateSide();
    ShowReward(*_selectedReward);
}

void SimpleRewardItem::ShowReward(const Core::IReward& reward) {
    // The cast throws std::bad_cast for any other kind of reward. AddItem in the panel keeps to
    // this by using the plain class only for sign rewards.
    background.Load("medal_day_" + dynamic_cast<const Core::SignReward&>(reward).sign->name);
}

void SimpleRewardItem::UpdateSide() {
    rectoObject.SetActive(_recto);
    versoObject.SetActive(!_recto);
    UpdateRerollObject();
}

// Needs a kind of medal that can be rerolled, a reroll left in the shared count and a pool that is
// neither null nor empty. The side does not matter here, so callers check it themselves.
bool SimpleRewardItem::RerollActive() const {
    return CanReroll() && _rewardsPanel.RerollCount() > 0 && _rewardList && !_rewardList->empty();
}

void SimpleRewardItem::UpdateRerollObject() {
    rerollObject.SetActive(RerollActive() && !_recto);
    rerollCount.text = std::to_string(_rewardsPanel.RerollCount());
}

void SimpleRewardItem::SetSelected(bool selected) {
    _selected = selected;
    Tweens::Scale(node, selected ? SELECTED_SCALE : 1, SCALE_TWEEN_DURATION);
    // The mark is a child of node, so the two scales multiply: on a selected medal it ends at 1.4
    // * 2 = 2.8 times its size.
    Tweens::Scale(rerollObject, selected ? SELECTED_REROLL_SCALE : 1, SCALE_TWEEN_DURATION);
}

// Handles both the reveal and a plain selection. The description appears at once, while the side
// changes only at the middle of the flip.
void SimpleRewardItem::OnPointerClickBody() {
    if (IsTurning()) return;
    if (_recto) StartFlipSequence([this] { Flip(); });
    ShowDescription();
    _rewardsPanel.SetSelectedRewardItem(this);
}

void SimpleRewardItem::ShowDescription() {
    std::string text = _selectedReward->GetRewardDescription();
    if (RerollActive()) text += "\n" + Localization::Translate("Medal_reroll_description");
    _rewardsPanel.ShowItemInfoText(text);
}

// On an unselected medal the first click on the mark only selects it, and a second one rerolls.
// The check covers the entire panel, so no reroll starts while another medal is turning.
void SimpleRewardItem::RerollObjectClicked() {
    if (_recto || !RerollActive() || _rewardsPanel.IsTurning()) return;
    if (_selected) {
        StartFlipSequence([this] { Reroll(); });
    } else {
        OnPointerClickBody();
    }
}

// At the middle the content has zero width, so the change made by atTheEdge is not seen. The two
// halves take 0.15 + 0.15 = 0.3 seconds, and IsTurning follows the sequence through _turn.
void SimpleRewardItem::StartFlipSequence(Action atTheEdge) {
    PlaySound("card_flip");
    _turn = Tweens::Sequence(*this)
                .Append(Tweens::Scale(content, Vec2(0, 1), FLIP_TWEEN_DURATION).Eased(Ease::inSine))
                .AppendCallback(std::move(atTheEdge))
                .Append(Tweens::Scale(content, Vec2(1), FLIP_TWEEN_DURATION).Eased(Ease::outSine));
}

void SimpleRewardItem::Flip() {
    // Must change before the panel is told, because the panel looks for medals that are still face
    // down.
    _recto = !_recto;
    UpdateSide();
    _rewardsPanel.RewardItemFlipped();
}

void SimpleRewardItem::Reroll() {
    Core::RewardPtr drawn = Core::RewardUtil::Draw(*_rewardList);
    // The old reward goes back only after the draw, so putting it back cannot make this draw
    // return it.
    _rewardList->push_back(_selectedReward);
    SetData(std::move(drawn), _rewardList, false);
    // Refreshes the marks of all medals. The description comes after it, so when the count drops
    // from 1 to 0 the reroll hint is gone from the text as well.
    _rewardsPanel.DecreaseRerollCount();
    if (_selected) ShowDescription();
}

void SimpleRewardItem::OnNavigationItemPressed(bool confirmButton) {
    if (confirmButton && _recto) OnPointerClickBody();
}

void SimpleRewardItem::SetNavigationItemSelected(bool selected) {
    _gamepadSelectionObject.SetActive(selected);
    // Focus alone does not reveal a medal: a face-down one waits for the confirm button.
    if (!_recto) OnPointerClickBody();
}

CardRewardItem::CardRewardItem(RewardsPanel& panel)
    : SimpleRewardItem(panel),
      cardRenderer(versoObject.AddChild("card").Scaled(0.64f).Add<RewardCardRenderer>()),
      numberBadge(AddIcon(versoObject, "ui_badge", 46).node),
      numberText(AddText(numberBadge, "number", {.size = 22, .color = Theme::IVORY, .bold = true})) {
    numberBadge.At(54, 54);
}

void CardRewardItem::ShowReward(const Core::IReward& reward) {
    using Type = Core::ClassicReward::Type;
    const auto& classic = dynamic_cast<const Core::ClassicReward&>(reward);
    numberBadge.SetActive(classic.type != Type::monster);
    numberText.text = std::to_string(classic.number);
    background.Load(classic.GetBackgroundName());

    const Core::Card* card =
        classic.type == Type::card ? Core::Content().FindCardByName(classic.name) : nullptr;
    // ShowReward runs again after a reroll, so the renderer is switched off as well as on. It also
    // stays off when no card has the reward's name.
    cardRenderer.node.SetActive(card != nullptr);
    if (card) cardRenderer.SetDefinition(*card);
}

IconRewardItem::IconRewardItem(RewardsPanel& panel)
    : SimpleRewardItem(panel), icon(AddAsyncImage(versoObject, "icon", Vec2(96))) {
    // The front is the same whatever the reward, so it is loaded once here and ShowReward changes
    // only the icon.
    background.Load("medal_front");
}

void IconRewardItem::ShowReward(const Core::IReward& reward) {
    icon.Load(reward.GetNewGameIconPath());
}

}  // namespace Vessa::UI
