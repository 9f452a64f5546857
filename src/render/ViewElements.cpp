/*
 * Ties XML element names to callbacks that add the matching component to a template's node.
 * Components without settings go through RegisterPlain; creature views go through RegisterView,
 * which also fills their sprites, pieces and missile from the element's attributes. BuildWorld
 * runs the registration before it instantiates its first template, and that order has to stay.
 */
#include "render/ViewElements.h"

#include "engine/assets/Xml.h"
#include "render/effects/AnimationTrigger.h"
#include "render/effects/DestroyOnFinish.h"
#include "render/monsters/ObjectRenderers.h"
#include "render/monsters/SpecialRenderers.h"
#include "render/monsters/WallRenderers.h"
#include "render/vessa/TolvarEvents.h"

namespace Vessa::Renderer {
namespace {

constexpr int SHAPES_PER_MATERIAL = 4;
constexpr int DEAD_PIECES = 6;

template <class Plain>
void RegisterPlain(std::string element) {
    Templates::RegisterElement(std::move(element),
                               [](Node& node, const pugi::xml_node&) { node.Add<Plain>(); });
}

// Makes six pieces out of four shapes by wrapping the index: 0, 1, 2, 3, 0, 1. A material
// therefore needs sprites numbered 0 to 3.
std::vector<const Sprite*> Pieces(std::string_view material) {
    std::vector<const Sprite*> pieces;
    for (int i = 0; i < DEAD_PIECES; ++i) {
        pieces.push_back(Assets::Get<Sprite>(fmt::format("piece_{}_{}", material, i % SHAPES_PER_MATERIAL)));
    }
    return pieces;
}

std::vector<const Sprite*> ReadSprites(pugi::xml_attribute addresses) {
    std::vector<const Sprite*> sprites;
    for (const std::string& address : Xml::Split(addresses.value()))
        sprites.push_back(Assets::Get<Sprite>(address));
    return sprites;
}

template <class View>
void RegisterView(std::string element) {
    Templates::RegisterElement(std::move(element), [](Node& node, const pugi::xml_node& xml) {
        View& view = node.Add<View>();
        // The attributes are optional: a view that names no pieces breaks into clay, and one
        // without piecesScale keeps scale 1.
        view.deadSprites = Pieces(xml.attribute("pieces").as_string("clay"));
        view.weaponSprites = ReadSprites(xml.attribute("weapons"));
        view.armorSprites = ReadSprites(xml.attribute("armor"));
        view.deadSpritesScale = xml.attribute("piecesScale").as_float(1);
        // Tested first so that a view without the attribute keeps its own missile value and no
        // empty address is looked up.
        if (const auto missile = xml.attribute("missile"))
            view.missile = Assets::Get<Template>(missile.as_string());
        // Decided at compile time for each View, so the views need no common base with this field.
        // The value is read after Add returns, so the constructor must have set up
        // bodySpriteRenderer by then.
        if constexpr (requires { view.alwaysUseDefaultBodySprite; }) {
            view.alwaysUseDefaultBodySprite = view.bodySpriteRenderer.sprite != nullptr;
        }
        if constexpr (requires { view.suffix; }) view.suffix = xml.attribute("suffix").as_string();
    });
}

}  // namespace

void RegisterViewElements() {
    RegisterPlain<AnimationTrigger>("AnimationTrigger");
    RegisterPlain<DestroyOnFinish>("DestroyOnFinish");
    RegisterPlain<TolvarAnimatorEvent>("TolvarAnimatorEvent");
    RegisterPlain<TolvarHelpAnimatorEvent>("TolvarHelpAnimatorEvent");

    // The element called View makes a SimplifiedMonsterRenderer; the plain MonsterRenderer answers
    // to BareView. Templates refer to these strings, so a renamed element must be renamed there
    // too.
    RegisterView<MonsterRenderer>("BareView");
    RegisterView<SimplifiedMonsterRenderer>("View");
    RegisterView<StairsMonsterRenderer>("StairsView");
    RegisterView<WallMonsterRenderer>("WallView");
    RegisterView<TreasureWallMonsterRenderer>("TreasureWallView");
    RegisterView<WallSecretMonsterRenderer>("SecretWallView");
    RegisterView<WithWallMonsterRenderer>("ObjectView");
    RegisterView<CoinMonsterRenderer>("CoinView");
    RegisterView<ChestRenderer>("ChestView");
    RegisterView<AmphoraMonsterRenderer>("AmphoraView");
    RegisterView<CharonRenderer>("CharonView");
    RegisterView<HopliteRenderer>("HopliteView");
    RegisterView<MouthMonsterRenderer>("MouthView");
}

}  // namespace Vessa::Renderer
