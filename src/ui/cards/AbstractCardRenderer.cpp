/*
 * Turns a card's data into the pictures of its face. SetData stores the card first, because the
 * frame, picture and marker steps read it, and UpdateRenderer runs the same path again for the
 * card already held. Frame and picture are loaded by addresses built from the card, with a warning
 * in the log when no sprite arrives; markers are fetched directly. Subclasses can change the
 * result through Stats and SetBackgroundImage.
 */
#include "ui/cards/AbstractCardRenderer.h"

#include "content/DataManager.h"
#include "core/PlayerCardsController.h"
#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

using Core::Card;

constexpr float MARKER_SIZE = 38;

// The first match wins, so the order of the tests matters: a magic card aimed at oneself gets
// "magic", and one with another damage type gets "self" rather than "weapon".
std::string FrameKind(const Card& card) {
    if (card.name == "reflect" || card.name == "words") return card.name;
    if (card.damageType == Card::DamageType::magic) return "magic";
    if (card.range == Card::Range::self) return "self";
    return card.damageType != Card::DamageType::none ? "weapon" : "normal";
}

// Only one suffix is used, and temporary comes first. A temporary magic card thus ends up at
// "c_b_magic_temp".
std::string FrameSuffix(const Card& card) {
    if (card.temporary) return "_temp";
    return card.boomerang ? "_boomrang" : "";
}

Node& AddWords(Node& holder) {
    return AddLabel(holder, "Card_words_name",
                    {.box = {96, 120}, .size = 40, .color = Theme::IVORY, .bold = true, .outlined = true})
        .node.Hidden();
}

// At x 44 and y 68 a marker of 38 reaches 63 and 87, so it sticks out 3 pixels past the card's
// half size of 60 by 84.
Image& AddMarker(Node& holder, std::string name, Vec2 position) {
    return holder.AddChild(std::move(name)).At(position).Sized(Vec2(MARKER_SIZE)).Hidden().Add<Image>();
}

void ShowMarker(Image& marker, bool shown, std::string_view address) {
    marker.node.SetActive(shown);
    if (shown) marker.sprite = Assets::Get<Sprite>(address);
}

}  // namespace

// The holder is declared before the other nodes and so is initialised first, which they need as
// their parent.
AbstractCardRenderer::AbstractCardRenderer()
    : holder(node.Sized(Theme::CARD_SIZE).AddChild("face").Sized(Theme::CARD_SIZE)),
      backgroundImage(AddAsyncImage(holder, "frame", Theme::CARD_SIZE)),
      contentImage(AddAsyncImage(holder, "picture", Theme::CARD_SIZE)),
      text(AddWords(holder)),
      topLeftImage(AddMarker(holder, "followUp", {-44, 68})),
      rareImage(AddMarker(holder, "rare", {44, 68})) {
    backgroundImage.raycastTarget = true;
}

// The card must not be null. A "reflect" card shows the picture of the card it reflects, and none
// while that name is empty. Replay takes precedence over an extra turn, as both share the top left
// marker.
void AbstractCardRenderer::SetData(Core::CardPtr shown) {
    card = std::move(shown);
    SetBackgroundImage();
    SetContentImage(card->name == "reflect" ? card->reflectedCardName : card->name);
    ShowMarker(topLeftImage, card->replay || card->extraTurn,
               card->replay ? "card_replay" : "card_extraturn");
    ShowMarker(rareImage, card->rare, card->boomerang ? "card_rare_boomerang" : "card_rare");
}

std::string AbstractCardRenderer::ContentImagePath(const std::string& cardName) const {
    return "c_" + Core::PlayerCardsController::GetCardImageName(cardName, Stats());
}

void AbstractCardRenderer::SetBackgroundImage() {
    const std::string kind = FrameKind(*card) + FrameSuffix(*card);
    // The callback can outlive this call, so it holds its own copy of the kind.
    backgroundImage.Load(BackgroundImagePath(kind), [this, kind] {
        if (backgroundImage.sprite) return;
        Log::Warning("Card background image not found ({} ; {}) ; {}", card->name, kind,
                     BackgroundImagePath(kind));
    });
}

void AbstractCardRenderer::SetContentImage(const std::string& cardName) {
    const bool hasPicture = !cardName.empty() && cardName != "words" && cardName != "reflect";
    contentImage.SetEnabled(hasPicture);
    text.SetActive(cardName == "words");
    if (!hasPicture) {
        // Drops the picture of the card shown before, which would otherwise stay in the reused
        // image.
        contentImage.Clear();
        return;
    }
    const std::string address = ContentImagePath(cardName);
    const auto& preloaded = Core::DataManager::Instance->preloadedCardsDict;
    // A preloaded sprite is shown at once. An entry that holds no sprite counts as missing and
    // goes on to Load.
    if (const auto found = preloaded.find(address); found != preloaded.end() && found->second) {
        contentImage.Show(found->second);
        return;
    }
    contentImage.Load(address, [this, cardName] {
        if (contentImage.sprite || card->name == "reflect") return;
        Log::Warning("Card content image not found ({})", cardName);
    });
}

// The words that stand in for a picture are not among these images and keep their own look.
void AbstractCardRenderer::SetMaterial(const Material& material) {
    for (Image* image : std::array<Image*, 4>{&backgroundImage, &contentImage, &topLeftImage, &rareImage}) {
        image->material = material;
    }
}

}  // namespace Vessa::UI
