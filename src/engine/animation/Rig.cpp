/*
 * Puts a controller's clips onto the nodes under a root and takes them off again. `Bind` builds
 * one limb for each controller target, so a track's target number indexes both lists; it has to
 * come before `Show`. Each `Show` clears what the limbs want, samples the tracks into them, and
 * only then writes poses, sprites and activity to the nodes. What is shown is remembered beside
 * what is wanted, so that sprites and activity are touched only on a change and can be undone by
 * `Release`.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/Assets.h"

namespace Vessa::Engine {
namespace {

using Channel = AnimatorController::Channel;

Pose Blend(const Pose& a, const Pose& b, float t) {
    return {Lerp(a.offset, b.offset, t), Lerp(a.scale, b.scale, t), Lerp(a.rotation, b.rotation, t),
            Lerp(a.tint, b.tint, t), Lerp(a.flash, b.flash, t)};
}

// An address starting with '$' is a suffix to the node's own sprite: with own address "hero",
// "$_hurt" looks up "hero_hurt". If that is not found and the file is "art/knight.png",
// "knight_hurt" is tried.
const Sprite* Resolve(const std::string* address, const Sprite* own) {
    if (!address || address->empty()) return nullptr;
    if (!address->starts_with('$')) return Assets::Get<Sprite>(*address);
    if (!own) return nullptr;
    // A picture asked for by an alias has its variants under the name of its file.
    const Sprite* variant = Assets::Find<Sprite>(own->address + address->substr(1));
    return variant
               ? variant
               : Assets::Find<Sprite>(std::filesystem::path(own->file).stem().string() + address->substr(1));
}

}  // namespace

void Rig::Bind(Node& root, const AnimatorController& controller) {
    _root = &root;
    _limbs.assign(controller.targets.size(), {});
    for (std::size_t i = 0; i < _limbs.size(); ++i) {
        // A target that is not found keeps its empty limb, so that the numbering holds; the other
        // methods skip it.
        if (Node* node = root.FindDeep(controller.targets[i])) {
            _limbs[i] = {.node = node, .renderer = node->Get<SpriteRenderer>(), .image = node->Get<Image>()};
        }
    }
    for (const auto& state : controller.states) {
        // Counts the tracks of all states, so a node posed in one state goes back to the default
        // pose in another that does not mention it. Nodes with only sprite or activity tracks
        // never have their pose written. This relies on `sprite` and `active` coming last in
        // `Channel`.
        for (const auto& track : state.tracks) _limbs[track.target].posed |= track.channel < Channel::sprite;
    }
}

void Rig::Release() {
    // Both members are emptied first, so a call that comes back here while nodes are switched
    // finds the rig unbound.
    const Node* root = std::exchange(_root, nullptr);
    for (Limb& limb : std::exchange(_limbs, {})) {
        if (!limb.node) continue;
        if (limb.posed) limb.node->pose = {};
        limb.wantedSprite = nullptr;
        limb.wantedActive.reset();
        ShowSprite(limb);
        // A clip that hides its own animator means it to stay hidden.
        if (limb.node != root) ShowActive(limb);
    }
}

void Rig::BeginBlend() {
    // During a fade `pose` holds the blended result, so a new fade starts from what is on screen.
    for (Limb& limb : _limbs) limb.blendFrom = limb.pose;
}

void Rig::Show(const AnimatorController::State& state, float time, float weight) {
    for (Limb& limb : _limbs) {
        // Sampling multiplies into the tint's alpha, so each frame must start from a fresh pose.
        limb.pose = {};
        limb.wantedSprite = nullptr;
        limb.wantedActive.reset();
    }
    for (const auto& track : state.tracks) {
        if (Limb& limb = _limbs[track.target]; limb.node) Sample(track, time, limb);
    }
    // By index: switching a node off can release this very rig.
    for (std::size_t i = 0; i < _limbs.size(); ++i) {
        Limb& limb = _limbs[i];
        Node* node = limb.node;
        if (!node) continue;
        if (weight < 1) limb.pose = Blend(limb.blendFrom, limb.pose, weight);
        if (limb.posed) node->pose = limb.pose;
        // A limb that wants nothing but still shows a sprite must go through here too, to drop it.
        if (limb.wantedSprite || limb.shownSprite) ShowSprite(limb);
        ShowActive(limb);
    }
}

void Rig::Sample(const AnimatorController::Track& track, float time, Limb& limb) {
    // Finds the first key after `time`; of several keys at one time the last counts. The keys must
    // be sorted, and there must be at least one.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &AnimatorController::Key::time);
    const bool beforeFirst = next == track.keys.begin();
    const auto& last = beforeFirst ? *next : *(next - 1);
    if (track.channel >= Channel::sprite) {
        // Before its first key a sprite or activity track asks for nothing, while the other
        // channels hold their first value.
        if (beforeFirst) return;
        if (track.channel == Channel::sprite) limb.wantedSprite = &last.sprite;
        if (track.channel == Channel::active) limb.wantedActive = last.value.x != 0;
        return;
    }

    glm::vec4 value = last.value;
    if (!beforeFirst && next != track.keys.end()) {
        // The ease belongs to the key being approached. The divisor is above 0, because `next` is
        // later than `time` and `last` is not.
        value += (next->value - value) * Evaluate(next->ease, (time - last.time) / (next->time - last.time));
    }
    switch (track.channel) {
        case Channel::position: limb.pose.offset = {value.x, value.y}; break;
        case Channel::scale: limb.pose.scale = {value.x, value.y}; break;
        case Channel::rotation: limb.pose.rotation = value.x; break;
        // Color and alpha tracks multiply their alphas, so their order does not matter: 0.5 and
        // 0.5 give 0.25.
        case Channel::color: limb.pose.tint = {value.x, value.y, value.z, value.w * limb.pose.tint.a}; break;
        case Channel::alpha: limb.pose.tint.a *= value.x; break;
        default: limb.pose.flash = value.x; break;
    }
}

void Rig::ShowSprite(Limb& limb) {
    const auto show = [&limb](auto& graphic) {
        // The node's own sprite is compared as well, since a '$' address must be looked up again
        // when that sprite changes.
        if (limb.wantedSprite == limb.shownSprite && graphic.sprite == limb.shownOver) return;
        limb.shownSprite = limb.wantedSprite;
        limb.shownOver = graphic.sprite;
        graphic.posedSprite = Resolve(limb.wantedSprite, graphic.sprite);
    };
    if (limb.renderer) {
        show(*limb.renderer);
    } else if (limb.image) {
        show(*limb.image);
    }
}

void Rig::ShowActive(Limb& limb) {
    if (limb.wantedActive == limb.shownActive) return;
    // The resting state is taken only when the clip begins to control activity; a later change
    // from on to off must not overwrite it.
    if (!limb.shownActive) limb.activeAtRest = limb.node->ActiveSelf();
    // Recorded before the switch, because `SetActive` can release the rig and this limb with it.
    limb.shownActive = limb.wantedActive;
    limb.node->SetActive(limb.wantedActive.value_or(limb.activeAtRest));
}

}  // namespace Vessa::Engine
