/*
 * Turns `<node>` elements and recipes written in code into nodes. `Templates::Build` applies a
 * description in layers: the base template, placement, graphics, child nodes by recursion, the
 * animator, registered elements and finally the active state. Most attributes left out keep the
 * node's present value, which lets a template override parts of its base. Recipes and element
 * builders live in maps of `AssetLibrary`, so the library must exist first. Unknown templates and
 * elements throw, while unknown sprites and materials are only logged.
 */
#include "engine/assets/Template.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/graphics/Particles.h"
#include "engine/scene/SceneGraph.h"
#include "engine/text/Text.h"

namespace Vessa::Engine {
namespace {

const Template& RequireTemplate(std::string_view address) {
    if (const auto* found = Assets::Find<Template>(address)) return *found;
    throw std::runtime_error(fmt::format("Object not found : '{}'", address));
}

/// A template that builds on another changes the component it finds instead of adding a second.
template <class T>
T& Ensure(Node& node) {
    T* present = node.Get<T>();
    return present ? *present : node.Add<T>();
}

// An empty value removes the sprite without a log entry, whereas an unknown address gives null and
// logs an error.
const Sprite* ReadSprite(pugi::xml_attribute address) {
    return *address.value() ? Assets::Get<Sprite>(address.value()) : nullptr;
}

// The present values serve as fallbacks, so a node that came from a base template keeps whatever
// this element does not mention. The anchor goes first, so that explicit values written after it
// have the last word.
void ReadPlacement(Node& node, const pugi::xml_node& from) {
    if (const auto anchor = from.attribute("anchor")) node.Anchored(Xml::ReadVec2(anchor));
    node.pivot = Xml::ReadVec2(from.attribute("pivot"), node.pivot);
    node.position = Xml::ReadVec2(from.attribute("position"), node.position);
    node.scale = Xml::ReadVec2(from.attribute("scale"), node.scale);
    node.size = Xml::ReadVec2(from.attribute("size"), node.size);
    node.rotation = from.attribute("rotation").as_float(node.rotation);
    node.alpha = from.attribute("alpha").as_float(node.alpha);
}

void AddGraphic(Node& node, const pugi::xml_node& from) {
    if (const auto sprite = from.attribute("sprite"))
        Ensure<SpriteRenderer>(node).sprite = ReadSprite(sprite);
    if (const auto address = from.attribute("image")) {
        const Sprite* sprite = Ensure<Image>(node).sprite = ReadSprite(address);
        // The picture's own size is used only when no size is set and the anchors coincide.
        // `ReadPlacement` has already run, so a size given in the XML wins.
        if (sprite && node.size == Vec2(0) && node.anchorMin == node.anchorMax) node.size = sprite->size;
    }
    if (const auto fill = from.attribute("fill")) node.Add<Image>(Xml::ReadColor(fill));
    if (const auto effect = from.attribute("particles")) node.Add<Particles>(effect.value());
    if (const auto text = from.attribute("text")) Ensure<Text>(node).text = text.value();
    if (const auto text = from.attribute("worldText")) Ensure<WorldText>(node).text = text.value();
}

void StyleGraphic(Graphic& graphic, const pugi::xml_node& from) {
    graphic.color = Xml::ReadColor(from.attribute("color"), graphic.color);
    graphic.layer = from.attribute("layer").as_int(graphic.layer);
    graphic.order = from.attribute("order").as_int(graphic.order);
    graphic.raycastTarget = from.attribute("hit").as_bool(graphic.raycastTarget);
    if (const auto address = from.attribute("material")) {
        // An unknown material leaves the present one in place.
        if (const auto* material = Assets::Get<Material>(address.value())) graphic.material = *material;
    }
    // Comes after the material, whose assignment replaces the whole struct, so that this attribute
    // can override the material's own setting.
    graphic.material.additive = from.attribute("additive").as_bool(graphic.material.additive);

    if (auto* renderer = dynamic_cast<SpriteRenderer*>(&graphic)) {
        renderer->flipX = from.attribute("flipX").as_bool(renderer->flipX);
    } else if (auto* text = dynamic_cast<Text*>(&graphic)) {
        text->fontSize = from.attribute("fontSize").as_float(text->fontSize);
        text->bold = from.attribute("bold").as_bool(text->bold);
        text->alignment = Xml::ReadVec2(from.attribute("align"), text->alignment);
        text->outlineWidth = from.attribute("outline").as_float(text->outlineWidth);
        text->outlineColor = Xml::ReadColor(from.attribute("outlineColor"), text->outlineColor);
    }
}

}  // namespace

// The child is named after the template, and `build` runs through `SceneGraph::BuildAsleep`. An
// exception from it is passed on to the caller.
Node& Template::Instantiate(Node& parent) const {
    Node& node = parent.AddChild(name);
    try {
        try {
            SceneGraph::BuildAsleep(node, build);
        } catch (...) {
            // What is half built has never woken, and now never will.
            node.Destroy();
            throw;
        }
    } catch (...) {
        node.Destroy();
        throw;
    }
    return node;
}

namespace Templates {

void Register(Template recipe) {
    // Copied before the recipe is moved from, as the name is still needed as the key. A recipe of
    // the same name is replaced.
    const std::string name = recipe.name;
    AssetLibrary::Get().templates[name] = std::move(recipe);
}

void RegisterElement(std::string element, std::function<void(Node&, const pugi::xml_node&)> build) {
    AssetLibrary::Get().templateElements[std::move(element)] = std::move(build);
}

void Build(Node& node, const pugi::xml_node& description) {
    // Runs the base's `build` on this same node instead of instantiating it, so what follows
    // refines the base and adds no extra level.
    if (const auto base = description.attribute("template")) RequireTemplate(base.value()).build(node);
    ReadPlacement(node, description);
    AddGraphic(node, description);
    // Also reaches a graphic that came from the base, so a description can recolour it without
    // naming its sprite again.
    if (auto* graphic = node.Get<Graphic>()) StyleGraphic(*graphic, description);

    for (const pugi::xml_node& child : description.children("node")) {
        const std::string name = child.attribute("name").value();
        // A child named like an existing one is applied to that node, which is how inherited
        // children are changed. A child without a name is added as a new node.
        Node* present = name.empty() ? nullptr : node.Find(name);
        Build(present ? *present : node.AddChild(name), child);
    }
    if (const auto controller = description.attribute("animator")) {
        auto* animator = node.Get<Animator>();
        animator ? animator->SetController(controller.value()) : void(node.Add<Animator>(controller.value()));
    }
    for (const pugi::xml_node& child : description.children()) {
        const std::string_view element = child.name();
        // Text inside an element appears as a child without a name, and `<node>` children are
        // already built.
        if (element.empty() || element == "node") continue;
        // Looked up while building, so an element must be registered before the template is
        // instantiated, not before its XML is loaded.
        const auto* build = Lookup(AssetLibrary::Get().templateElements, element);
        if (!build) throw std::runtime_error(fmt::format("{}: unknown element <{}>", node.Path(), element));
        (*build)(node, child);
    }
    if (const auto active = description.attribute("active")) node.SetActive(active.as_bool());
}

Node& Instantiate(std::string_view address, Node& parent) {
    return RequireTemplate(address).Instantiate(parent);
}

}  // namespace Templates
}  // namespace Vessa::Engine
