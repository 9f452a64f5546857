/*
 * Draws one hand card and turns pointer events into requests for selection. SetData fills the face
 * and tilts `node`, while hovering, selecting and wobbling turn and scale `holder`, so a slide of
 * the whole view does not disturb them. UpdateRenderer calls SetData again before it lays on tint,
 * burning, wetness and leech dots, so a card must be set before a refresh. Clicks go to the player
 * cards controller; the look of a selected card is applied separately, by SetSelected.
 */
#include "ui/cards/CardRenderer.h"

#include "core/PlayerCardsController.h"
#include "core/rules/Progression.h"
#include "flow/Game.h"
#include "flow/TutorialController.h"
#include "localization/LocalizationManager.h"
#include "render/LevelRenderer.h"
#include "ui/Descriptions.h"
#include "ui/Widgets.h"
#include "ui/cards/HandCardRendererNavigationItem.h"
#include "ui/cards/SwordRegenerationFX.h"
#include "ui/controls/InfoPanel.h"
#include "ui/run/TutorialMessagePanel.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Renderer::LevelRenderer;

constexpr int MAX_ANGLE = 5;
constexpr float DEFAULT_SCALE = 1;
constexpr float HOVER_SCALE = 1.1f;
/// It grows about its middle and does not rise: above the hand lie the tiles of the nearest lane.
constexpr float SELECTED_SCALE = 1.2f;
constexpr float HOVER_ANIM_DURATION = 0.2f;
constexpr float WOBBLE_ANGLE = 3;
constexpr float WOBBLE_DURATION = 0.9f;

constexpr float REFLECTED_PICTURE_SCALE = 0.94f;
constexpr Color REFLECTED_PICTURE_COLOR = Color::Hex(0xC9DFFF, 0.85f);

constexpr Material SELECTABLE_MATERIAL{};
constexpr Material UNSELECTABLE_MATERIAL{.tint = Color::Hex(0x8C8680), .greyscale = true};
constexpr Material INTERACTION_FORBIDDEN_MATERIAL{.tint = Color::Hex(0xC4BCB4)};

Image& AddOverlay(Node& holder, std::string name) {
    return holder.AddChild(std::move(name)).Sized(Theme::CARD_SIZE).Hidden().Add<Image>();
}

/// Overlays are laid over the card at the size they were drawn.
void ShowOverlay(Image& overlay, bool shown, std::string_view address) {
    overlay.node.SetActive(shown);
    if (!shown) return;
    overlay.sprite = Assets::Get<Sprite>(address);
    // An overlay whose sprite is not found keeps the size it had.
    if (overlay.sprite) overlay.node.size = overlay.sprite->size;
}

Node& AddGlow(Node& holder) {
    Node& glow = AddPicture(holder, "ui_panel_white", Theme::CARD_SIZE + Vec2(8), Theme::OCHRE).node.Hidden();
    // As the first sibling the glow is drawn behind the face, so only the rim that exceeds the
    // card is seen.
    glow.SetSiblingIndex(0);
    return glow;
}

}  // namespace

CardRenderer::CardRenderer()
    : burningImage(AddOverlay(holder, "burning")),
      wetObject(AddOverlay(holder, "wet").node),
      wetParticles(holder.AddChild("splash").Hidden().Add<Particles>("cardSplash").node),
      swordRegenerationFX(holder.AddChild("swordRegeneration").Hidden().Add<SwordRegenerationFX>().node),
      navigationItem(node.Add<HandCardRendererNavigationItem>(*this)),
      _glow(AddGlow(holder)) {
    // The markers stay readable on a burning or soaked card.
    topLeftImage.node.BringToFront();
    rareImage.node.BringToFront();
}

void CardRenderer::SetData(Core::CardPtr shown) {
    AbstractCardRenderer::SetData(std::move(shown));
    node.rotation = GetRandomRotation();
    // Scale and colour are set for other cards too, since the view may have shown "reflect"
    // before.
    const bool reflects = card->name == "reflect";
    contentImage.node.Scaled(reflects ? REFLECTED_PICTURE_SCALE : 1);
    contentImage.color = reflects ? REFLECTED_PICTURE_COLOR : WHITE;
}

void CardRenderer::UpdateRenderer() {
    // Filling the face again also draws a new random tilt, so a refresh may turn the card a
    // little.
    SetData(card);
    const Material& playable = _selectable ? SELECTABLE_MATERIAL : UNSELECTABLE_MATERIAL;
    // Forbidden interaction takes precedence: its tint is used whether or not the card is
    // selectable.
    burningImage.material = _interactionPermitted ? playable : INTERACTION_FORBIDDEN_MATERIAL;
    SetMaterial(burningImage.material);
    ShowOverlay(burningImage, card->burning, "card_burning");
    ShowOverlay(*wetObject.Get<Image>(), card->wet, "card_wet");
    UpdateLeechDots();
}

// Dots are made on demand and afterwards only hidden. At level 3 they stand at y 36, 16 and -4; if
// the count falls to 1, the last two are switched off and kept for reuse.
void CardRenderer::UpdateLeechDots() {
    const int count = card->applyLeechSkill ? Core::GameUtil::GetSkillLevel("LEECH") : 0;
    while (std::ssize(redDots) < count) {
        const float y = 36 - 20 * static_cast<float>(redDots.size());
        redDots.push_back(&AddIcon(holder, "card_leech", 20).node.At(-45, y));
    }
    int index = 0;
    for (Node* dot : redDots) dot->SetActive(index++ < count);
}

void CardRenderer::SetSelected(bool selected) {
    if (selected) PlaySound("card_select");
    _selected = selected;
    _glow.SetActive(selected);
    ScaleFace(selected ? SELECTED_SCALE : DEFAULT_SCALE);
    // The hover turn and the wobble share `_turn`, so the running one must end before another
    // starts. The wobble begins at the present angle: a face at 2 degrees swings between 2 and 5.
    // Deselecting starts no turn back.
    _turn.Kill();
    if (selected) {
        _turn = Tweens::Rotate(holder, holder.rotation + WOBBLE_ANGLE, WOBBLE_DURATION)
                    .Eased(Ease::inOutSine)
                    .Yoyo(-1);
    }
}

// Needs a card to be set already, since the refresh reads it.
void CardRenderer::SetSelectable(bool selectable) {
    _selectable = selectable;
    UpdateRenderer();
}

// Only the change from permitted to forbidden resets the size, and a selected card keeps its
// larger one. Without a card the flag is just stored for a later refresh.
void CardRenderer::SetInteractionPermitted(bool permitted) {
    // A closed gate swallows the pointer's leaving, which would keep a hovered card large.
    if (_interactionPermitted && !permitted && !_selected) ScaleFace(DEFAULT_SCALE);
    _interactionPermitted = permitted;
    if (card) UpdateRenderer();
}

void CardRenderer::UpdateRotation() {
    _turn.Kill();
    _turn = Tweens::Rotate(holder, GetRandomRotation(), HOVER_ANIM_DURATION);
}

float CardRenderer::GetRandomRotation() {
    return static_cast<float>(Random::Range(-MAX_ANGLE, MAX_ANGLE));
}

void CardRenderer::ShowSwordRegenerationFX() {
    swordRegenerationFX.SetActive(true);
}

Tween CardRenderer::SlideTo(Vec2 position, float duration) {
    _slide.Kill();
    _slide = Tweens::Move(node, position, duration);
    return _slide;
}

// Ending the former scaling keeps two tweens from pulling the face to different sizes, as when the
// pointer leaves within the 0.2 seconds of growth.
void CardRenderer::ScaleFace(float scale) {
    _scale.Kill();
    _scale = Tweens::Scale(holder, scale, HOVER_ANIM_DURATION);
}

// The tutorial is asked only once the level permits interaction, and `card` must not be null then.
bool CardRenderer::CanInteract() const {
    return LevelRenderer::Instance->IsInteractionPermitted() &&
           Game::Instance->tutorialController->CanInteractWithCardRenderer(*card);
}

void CardRenderer::OnPointerClick(const PointerEvent&) {
    const LevelRenderer& views = *LevelRenderer::Instance;
    if (!CanInteract()) return views.tutorialMessagePanel->Nudge();
    if (!_selectable) return views.infoPanel->AddRemark(Localization::Translate("Refusal_otherKind"));
    node.BringToFront();
    // A click on the card that is already selected passes null, which asks for no selection.
    Game::Instance->playerCardsController->OnCardSelected(_selected ? nullptr : this);
}

// An unselectable card still shows its description, but it neither grows, moves to the front nor
// makes a sound.
void CardRenderer::OnPointerEnter(const PointerEvent&) {
    if (!CanInteract()) return;
    if (_selectable) {
        // The card being read comes to the front, over the chosen one too, until the pointer leaves it.
        node.BringToFront();
        if (!_selected) {
            UpdateRotation();
            ScaleFace(HOVER_SCALE);
        }
        PlaySound("card_rollover");
    }
    Core::GameUtil::DisplayCardInfo(*LevelRenderer::Instance->infoPanel, card.get());
}

void CardRenderer::OnPointerExit(const PointerEvent&) {
    if (!CanInteract()) return;
    if (_selectable && !_selected) {
        UpdateRotation();
        ScaleFace(DEFAULT_SCALE);
        // Hovering put this card over the chosen one, which now gets the front back.
        if (CardRenderer* chosen = Game::Instance->playerCardsController->SelectedCardRenderer())
            chosen->node.BringToFront();
    }
    LevelRenderer::Instance->infoPanel->SetEnabled(false);
}

}  // namespace Vessa::UI
