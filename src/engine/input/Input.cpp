/*
 * Plays queued input once per frame and turns it into polled state and handler calls. The free
 * functions only append actions, and Tick runs them in order against the InputSystem. Hover, press
 * and scroll all start from the node that HitAt finds, and RefreshHover keeps that node and its
 * nearest handler current. A primary press remembers its handler and any enclosing scroll view,
 * and later moves decide whether it ends as a click or as a scroll.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/SceneWalker.h"
#include "engine/widgets/Layout.h"

namespace Vessa::Engine {
namespace {

/// How far a press may wander before it scrolls its list instead of clicking.
constexpr float DRAG_THRESHOLD = 10;
constexpr float PIXELS_PER_NOTCH = 60;

// Inactive components count as no handler, so the search for one goes on to the parents of a node
// whose handlers are all disabled.
PointerHandler* AsHandler(Component& component) {
    return component.IsActive() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

Node* NearestHandler(Node* node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (AsHandler(*component)) return node;
        }
    }
    return nullptr;
}

std::size_t IndexOf(PointerButton button) {
    return static_cast<std::size_t>(button);
}
// The remainder keeps any key value inside the bitsets. Keys 512 apart share a slot: 27 and 539
// both give 27.
std::size_t IndexOf(Key key) {
    return static_cast<std::size_t>(key) % InputSystem::KEY_COUNT;
}

template <class Call>
void Queue(Call call) {
    InputSystem::Get().queue.emplace_back([call] { call(InputSystem::Get()); });
}

}  // namespace

// The down flags and typed text last for one tick, while the held flags carry over. A press and
// release in the same tick leave ButtonDown true and ButtonHeld false.
void InputSystem::Tick() {
    buttonsDown = {};
    keysDown.reset();
    typed.clear();
    // Swapping first means that input queued by a handler waits for the next tick and cannot grow
    // the list being walked.
    _playing.swap(queue);
    for (const Action& event : _playing) event();
    _playing.clear();
    // Things move under a pointer that rests.
    RefreshHover();
}

void InputSystem::RefreshHover() {
    // While a list is being scrolled nothing counts as hit, so the handler under the pointer gets
    // its exit and no other lights up as the list moves.
    _hit = _present && !_scrolling ? Input::HitAt(position) : nullptr;
    Node* handler = NearestHandler(_hit);
    if (handler == _hovered) return;
    // The new handler is stored before the calls go out, so the state is already up to date when a
    // handler runs.
    Send(std::exchange(_hovered, handler), &PointerHandler::OnPointerExit);
    Send(handler, &PointerHandler::OnPointerEnter);
}

void InputSystem::Send(Node* target, Call call) {
    const PointerEvent event{position, PointerButton::primary, _hit};
    // The size is read again on each turn because a handler may add components to the node.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        if (PointerHandler* handler = AsHandler(*target->Components()[i])) {
            Guarded("a pointer handler", [&] { (handler->*call)(event); });
        }
    }
}

void InputSystem::Move(Vec2 to) {
    const Vec2 from = std::exchange(position, to);
    _present = true;
    // Beyond the threshold the press turns into a scroll. Pressed at y = 100, a move to 110
    // changes nothing, but one to 111 starts it. The pressed handler gets its up event and is
    // forgotten, so the release cannot click it.
    if (_scrollable && !_scrolling && _scrollable->Range() > 0 &&
        std::abs(to.y - _pressedAt.y) > DRAG_THRESHOLD) {
        _scrolling = true;
        Send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp);
    }
    if (_scrolling && _scrollable) _scrollable->ScrollBy(to.y - from.y);
    RefreshHover();
    if (to != from) Send(_pressed, &PointerHandler::OnPointerDrag);
}

void InputSystem::Leave() {
    _present = false;
    RefreshHover();
}

void InputSystem::Press(PointerButton button) {
    buttonsDown[IndexOf(button)] = buttonsHeld[IndexOf(button)] = true;
    if (button != PointerButton::primary) return;
    // Earlier actions of this tick may have moved things, so the hit is looked up afresh before it
    // becomes the press target.
    RefreshHover();
    _pressed = _hovered;
    _pressedAt = position;
    _scrollable = _hit ? _hit->GetInParent<ScrollView>() : nullptr;
    Send(_pressed, &PointerHandler::OnPointerDown);
}

void InputSystem::Release(PointerButton button) {
    buttonsHeld[IndexOf(button)] = false;
    if (button != PointerButton::primary) return;
    // Scrolling must end before the hover is refreshed, or the refresh would still find nothing
    // under the pointer.
    _scrollable = nullptr;
    _scrolling = false;
    RefreshHover();
    Node* pressed = std::exchange(_pressed, nullptr);
    Send(pressed, &PointerHandler::OnPointerUp);
    // A click needs the release to land on the handler that was pressed. After a scroll pressed is
    // null, and Send ignores a null target.
    if (pressed == _hovered) Send(pressed, &PointerHandler::OnPointerClick);
}

void InputSystem::Scroll(float notchesUp) {
    RefreshHover();
    if (auto* view = _hit ? _hit->GetInParent<ScrollView>() : nullptr)
        view->ScrollBy(-notchesUp * PIXELS_PER_NOTCH);
}

namespace Input {

Vec2 PointerPosition() {
    return InputSystem::Get().position;
}
bool ButtonDown(PointerButton button) {
    return InputSystem::Get().buttonsDown[IndexOf(button)];
}
bool ButtonHeld(PointerButton button) {
    return InputSystem::Get().buttonsHeld[IndexOf(button)];
}
bool KeyDown(Key key) {
    return InputSystem::Get().keysDown[IndexOf(key)];
}
bool KeyHeld(Key key) {
    return InputSystem::Get().keysHeld[IndexOf(key)];
}
const std::string& TypedText() {
    return InputSystem::Get().typed;
}

Node* HitAt(Vec2 position) {
    Node* topmost = nullptr;
    Depth topDepth;
    // The cheap tests come first and the graphic's own filter last. At equal depth the graphic
    // visited later wins, since only a smaller depth is turned away.
    SceneWalker::Walk(
        SceneWalker::Purpose::hitting, [&](Graphic& graphic, const Placement& placement, Depth depth) {
            if (!graphic.raycastTarget || (topmost && depth < topDepth) || !placement.clip.Contains(position))
                return;
            // Contains works in the graphic's own space, so the screen position is mapped back
            // through the inverse placement.
            if (!graphic.Contains(placement.toScreen.Inverse() * position)) return;
            if (graphic.raycastFilter && !graphic.raycastFilter(position)) return;
            topmost = &graphic.node;
            topDepth = depth;
        });
    return topmost;
}

Node* HandlerAt(Vec2 position) {
    return NearestHandler(HitAt(position));
}

// Tries 25 points on each graphic, from the centre outwards, and asks HitAt what is really on top
// there. A button half covered by a panel can therefore still yield a point on its free side.
std::optional<Vec2> PointOn(const Node& node) {
    if (!node.ActiveInHierarchy()) return std::nullopt;
    // A node that takes the pointer itself is not reached through a control inside it.
    const Node* own = NearestHandler(const_cast<Node*>(&node)) == &node ? &node : nullptr;
    for (const Graphic* graphic : node.GetAllInChildren<Graphic>()) {
        if (!graphic->raycastTarget || !graphic->IsActive()) continue;
        const Affine toWorld = graphic->node.LocalToWorld();
        // Under a canvas, world coordinates already are screen coordinates; elsewhere the camera's
        // mapping comes on top.
        const Affine toScreen =
            graphic->node.GetInParent<Canvas>() ? toWorld : Camera::WorldToScreenMapping() * toWorld;
        const Rect box = graphic->LocalBounds();
        for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
                const Vec2 point = toScreen * box.At({x, y});
                Node* hit = HitAt(point);
                if (hit && hit->IsUnder(node) && (!own || NearestHandler(hit) == own)) return point;
            }
        }
    }
    return std::nullopt;
}

void MovePointer(Vec2 position) {
    Queue([position](InputSystem& input) { input.Move(position); });
}

void RemovePointer() {
    Queue([](InputSystem& input) { input.Leave(); });
}

void Press(PointerButton button) {
    Queue([button](InputSystem& input) { input.Press(button); });
}

void Release(PointerButton button) {
    Queue([button](InputSystem& input) { input.Release(button); });
}

void Click(Vec2 position) {
    MovePointer(position);
    Press();
    Release();
}

void Tap(Vec2 position) {
    Click(position);
    RemovePointer();
}

void Scroll(float notchesUp) {
    Queue([notchesUp](InputSystem& input) { input.Scroll(notchesUp); });
}

void PressKey(Key key) {
    Queue([key](InputSystem& input) { input.keysDown[IndexOf(key)] = input.keysHeld[IndexOf(key)] = true; });
}

void ReleaseKey(Key key) {
    Queue([key](InputSystem& input) { input.keysHeld[IndexOf(key)] = false; });
}

void Type(std::string text) {
    Queue([text = std::move(text)](InputSystem& input) { input.typed += text; });
}

}  // namespace Input
}  // namespace Vessa::Engine
