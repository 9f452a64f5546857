/*
 * Implements the scene tree: ownership, lookup, activity and layout. A node owns its components
 * and children, and its position is an offset from an anchor point computed from the parent's
 * rectangle. Rectangles and transforms are worked out on demand by walking up the parents, so no
 * cached layout needs refreshing after a change. Activity is the exception: it is stored per node
 * and must be spread downwards by RefreshActive.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/scene/SceneGraph.h"

namespace Vessa::Engine {

Node::Node(std::string nodeName, Node* parent)
    : name(std::move(nodeName)), _parent(parent), _activeInHierarchy(!parent || parent->_activeInHierarchy) {}

Node::~Node() {
    // Components go first, newest first: they may refer to children and to older components.
    while (!_components.empty()) {
        // The component leaves the list before it is destroyed, so its destructor does not find
        // itself among the node's components.
        const auto last = std::move(_components.back());
        _components.pop_back();
    }
    while (!_children.empty()) {
        const Node* last = _children.back();
        _children.pop_back();
        delete last;
    }
}

Node& Node::At(Vec2 to) {
    position = to;
    return *this;
}

Node& Node::Sized(Vec2 to) {
    size = to;
    return *this;
}

Node& Node::Scaled(float factor) {
    scale = Vec2(factor);
    return *this;
}

Node& Node::Anchored(Vec2 point) {
    anchorMin = anchorMax = pivot = point;
    return *this;
}

// Anchors at opposite corners make size an addition to the parent's, hence the negative margins.
// In a parent 200 wide, a margin of 10 gives size -20 and a width of 180.
Node& Node::Stretched(float marginX, float marginY) {
    anchorMin = Anchor::bottomLeft;
    anchorMax = Anchor::topRight;
    pivot = Anchor::center;
    return At(0, 0).Sized(-2 * marginX, -2 * marginY);
}

Node& Node::Hidden() {
    SetActive(false);
    return *this;
}

Node& Node::AddChild(std::string childName) {
    return *_children.emplace_back(new Node(std::move(childName), this));
}

void Node::Unlink() {
    std::erase(_parent ? _parent->_children : SceneGraph::Get().roots, this);
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
    // A node counts as under itself, so this refuses the node as its own parent as well as its
    // descendants. Either would make a loop that the walks up the tree never leave.
    if (parent.IsUnder(*this)) throw std::logic_error(Path() + " cannot be put under itself");
    // The world position depends on the old parent, so it must be read before the link changes.
    // Rotation and scale are not compensated.
    const Vec2 world = WorldPosition();
    Unlink();
    _parent = &parent;
    parent._children.push_back(this);
    if (keepWorldPosition) SetWorldPosition(world);
    RefreshActive();
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : SceneGraph::Get().roots;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : SceneGraph::Get().roots;
    Unlink();
    // The index counts the siblings without this node, as it has just been unlinked. Among four
    // siblings, 3 or more puts it last and a negative index puts it first.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::BringToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Follows a path such as "Panel/Title" one name at a time; an empty path is the node itself. Only
// the first living child of a name is followed, so a match under a second child of the same name
// is not found.
Node* Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find_if(
        _children, [&](const Node* each) { return each->name == path.substr(0, slash) && !each->_doomed; });
    if (child == _children.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

Node* Node::FindDeep(std::string_view descendantName) const {
    // A direct match wins over a deeper one, even if the deeper one lies under an earlier child.
    // After that the children are searched in order, each to its full depth.
    if (Node* child = Find(descendantName)) return child;
    for (const Node* child : _children) {
        if (Node* found = child->_doomed ? nullptr : child->FindDeep(descendantName)) return found;
    }
    return nullptr;
}

Node& Node::Require(std::string_view descendantName) const {
    if (Node* found = FindDeep(descendantName)) return *found;
    throw std::runtime_error(fmt::format("{} has no node named '{}'", Path(), descendantName));
}

std::string Node::Path() const {
    return (_parent ? _parent->Path() : "") + "/" + name;
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void Node::RefreshActive() {
    // Hooks run only once the whole subtree knows its state, so that a parent can use its children. Who is
    // due is settled before that, since a hook may hide or move a node whose turn is yet to come.
    std::vector<Node*> changed;
    SpreadActive(changed);
    for (Node* node : changed) {
        // By index: hooks may add components.
        for (std::size_t i = 0; i < node->_components.size(); ++i) node->_components[i]->RefreshActive();
    }
}

void Node::SpreadActive(std::vector<Node*>& changed) {
    const bool active = _activeSelf && !_held && (!_parent || _parent->_activeInHierarchy);
    // An unchanged node ends the descent, because what lies below depends on it only through this
    // flag. Parents enter the list before their children, so their hooks run first.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    changed.push_back(this);
    for (Node* child : _children) child->SpreadActive(changed);
}

void Node::Destroy() {
    // A second call does nothing, so a node is handed over for destruction only once. Searches
    // from its parent skip it from now on.
    if (!std::exchange(_doomed, true)) SceneGraph::Get().Doom(*this);
}

void Node::DestroyChildren() {
    // Works on a copy, since hooks run by hiding may change the list. Hiding first makes the
    // children inactive at once.
    for (Node* child : std::vector(_children)) child->Hidden().Destroy();
}

Component& Node::Adopt(std::unique_ptr<Component> component) {
    // The reference stays good if OnCreate adds more components: the list may move its pointers,
    // but not the components they own.
    Component& adopted = *_components.emplace_back(std::move(component));
    adopted.OnCreate();
    adopted._created = true;
    adopted.RefreshActive();
    return adopted;
}

Rect Node::LocalRect() const {
    Vec2 extent = size;
    // Where the anchors differ, size is added to that share of the parent. With anchors at 0.25
    // and 0.75 in a parent 200 wide, size 10 gives 110, which a centred pivot spreads from -55 to
    // 55.
    if (_parent && anchorMin != anchorMax) extent += _parent->LocalRect().Size() * (anchorMax - anchorMin);
    return {-extent * pivot, extent * (1.0f - pivot)};
}

Vec2 Node::AnchorPoint() const {
    if (_isScreen) return SCREEN_SIZE * 0.5f;
    // The pivot picks the point between the anchors, so a stretched node's pivot rests on the same
    // fraction of its anchored span.
    return _parent ? _parent->LocalRect().At(anchorMin + (anchorMax - anchorMin) * pivot) : Vec2(0);
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + position;
}

void Node::SetLocalPosition(Vec2 local) {
    position = local - AnchorPoint();
}

Vec2 Node::WorldPosition() const {
    return LocalToWorld().origin;
}

void Node::SetWorldPosition(Vec2 world) {
    const Affine parentSpace = _parent && !_isScreen ? _parent->LocalToWorld() : Affine{};
    // LocalToParent adds the pose's offset, so it is taken off here. In a flat parent space the
    // node stays where it is, as there is no inverse to use.
    if (!parentSpace.IsFlat()) SetLocalPosition(parentSpace.Inverse() * world - pose.offset);
}

Affine Node::LocalToParent() const {
    return Affine::From(LocalPosition() + pose.offset, rotation + pose.rotation, scale * pose.scale);
}

Affine Node::LocalToWorld() const {
    // A screen node starts a space of its own, so its parents' transforms do not reach it or
    // anything below it.
    return _parent && !_isScreen ? _parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec2 Node::ScreenPosition() const {
    // Below a screen node world positions are already screen positions; without one above, the
    // camera has to map them.
    for (const Node* above = this; above; above = above->_parent) {
        if (above->_isScreen) return WorldPosition();
    }
    return Camera::WorldToScreen(WorldPosition());
}

}  // namespace Vessa::Engine
