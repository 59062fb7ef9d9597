/*
 * Turns raw finger, wheel and back input into touches that can be polled and into calls on
 * components. Input is only queued as it arrives; beginFrame() ages the old touches and then
 * replays the queue in order through apply(). That updates the touch first and then lets the
 * pointer functions raycast and call handlers. Touches and pointers are separate lists: an ended
 * touch stays until the next beginFrame(), while its pointer goes at the release.
 */
#include "engine/input.h"

#include <algorithm>
#include <functional>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {

namespace {
constexpr float kDragThresholdPixels = 10;

// Climbs from the hit object to its ancestors, so a button is found through the label on it.
// Disabled components are passed over, and a mask of several bits accepts a component that has any
// one of them.
Component* handlerFor(GameObject* obj, unsigned bit) {
  for (GameObject* o = obj; o; o = o->parent())
    for (auto& c : o->components())
      if ((c->pointerHandlers() & bit) && c->isActiveAndEnabled()) return c.get();
  return nullptr;
}

PointerEvent makeEvent(int finger, Vec2 screen, Vec2 previous) {
  PointerEvent e;
  e.finger = finger;
  e.screen = screen;
  e.canvas = Input::screenToCanvas(screen);
  e.world = Input::screenToWorld(screen);
  e.deltaCanvas = e.canvas - Input::screenToCanvas(previous);
  return e;
}

struct ClipRect {
  Vec2 min, max;
  bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

// The upright box around the four transformed corners. For a rotated object it is larger than the
// shape: a 100 by 100 square turned by 45 degrees gives a box about 141 wide.
ClipRect worldBounds(const GameObject& o) {
  Affine m = o.worldMatrix();
  Vec2 mn = o.rectMin(), s = o.rectSize();
  Vec2 corners[4] = {m.apply(mn), m.apply({mn.x + s.x, mn.y}), m.apply({mn.x, mn.y + s.y}), m.apply(mn + s)};
  ClipRect r{corners[0], corners[0]};
  for (auto& c : corners) {
    r.min = {std::min(r.min.x, c.x), std::min(r.min.y, c.y)};
    r.max = {std::max(r.max.x, c.x), std::max(r.max.y, c.y)};
  }
  return r;
}
}  // namespace

Input& Input::get() {
  static Input in;
  return in;
}

// Touches in progress vanish here without an OnPointerUp or OnEndDrag call.
void Input::reset() {
  queue_.clear();
  touches_.clear();
  pointers_.clear();
  backThisFrame_ = false;
  acceleration_ = {0, -1, 0};
  multiTouchEnabled = true;
}

void Input::fingerDown(int finger, Vec2 s) { queue_.push_back({RawEvent::Down, finger, s}); }
void Input::fingerMove(int finger, Vec2 s) { queue_.push_back({RawEvent::Move, finger, s}); }
void Input::fingerUp(int finger) { queue_.push_back({RawEvent::Up, finger, {}}); }
void Input::pressBack() { queue_.push_back({RawEvent::Back, 0, {}}); }
void Input::turnWheel(Vec2 s, float notches) { queue_.push_back({RawEvent::Wheel, 0, s, notches}); }

bool Input::anyFingerDown() const {
  return std::any_of(touches_.begin(), touches_.end(), [](auto& t) { return t.phase != TouchPhase::Ended; });
}

// Casts again at each finger's present position, so it follows a finger that slid here from
// elsewhere. A hit on a descendant counts too.
bool Input::isTouching(const GameObject* obj) const {
  for (const Touch& t : touches_) {
    if (t.phase == TouchPhase::Ended) continue;
    for (GameObject* o = raycast(t.position); o; o = o->parent())
      if (o == obj) return true;
  }
  return false;
}

// The canvas is 1080 units wide whatever the screen. On 540 by 960 pixels the factor is 2, so the
// corner (0, 0) becomes (-540, -960).
Vec2 Input::screenToCanvas(Vec2 s) {
  World& w = World::get();
  float k = 1080.0f / static_cast<float>(w.screenWidth());
  return {(s.x - w.screenWidth() * 0.5f) * k, (s.y - w.screenHeight() * 0.5f) * k};
}

Vec2 Input::canvasToScreen(Vec2 c) {
  World& w = World::get();
  float k = static_cast<float>(w.screenWidth()) / 1080.0f;
  return {c.x * k + w.screenWidth() * 0.5f, c.y * k + w.screenHeight() * 0.5f};
}

Vec3 Input::screenToWorld(Vec2 s) {
  Vec2 c = screenToCanvas(s);
  float k = World::get().canvasScale();
  return {c.x * k, c.y * k, 0};
}

Vec2 Input::worldToScreen(Vec3 w) {
  float k = World::get().canvasScale();
  return canvasToScreen({w.x / k, w.y / k});
}

// Visits parents before children and siblings in order, and each hit replaces the one before, so
// the last match in that order wins. An inactive object or one about to be destroyed hides its
// whole subtree.
GameObject* Input::raycast(Vec2 screen) const {
  Vec3 w3 = screenToWorld(screen);
  Vec2 world{w3.x, w3.y};
  GameObject* hit = nullptr;
  std::function<void(GameObject*, bool)> visit = [&](GameObject* o, bool clippedOut) {
    if (!o->activeSelf() || o->destroyPending()) return;
    // Being outside a mask carries down to all descendants, and an inner mask cannot undo it.
    if (o->getComponent<RectMask>() || o->getComponent<ScrollList>())
      clippedOut = clippedOut || !worldBounds(*o).contains(world);
    if (!clippedOut)
      for (auto& c : o->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->enabled() && g->raycastTarget && o->containsWorldPoint(world)) {
          hit = o;
          break;
        }
      }
    for (auto& ch : o->children()) visit(ch.get(), clippedOut);
  };
  World::get().forEachLiveScene([&](Scene& s) {
    for (auto& r : s.roots()) visit(r.get(), false);
  });
  return hit;
}

Input::Pointer* Input::pointer(int finger) {
  for (auto& p : pointers_)
    if (p.finger == finger) return &p;
  return nullptr;
}

// With multi-touch off, the first touch that has not ended owns the input. Ended touches do not
// block, so another finger may take over before they are removed.
bool Input::accepts(int finger) const {
  if (multiTouchEnabled) return true;
  for (auto& t : touches_)
    if (t.phase != TouchPhase::Ended) return t.fingerId == finger;
  return true;
}

void Input::beginFrame() {
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](auto& t) { return t.phase == TouchPhase::Ended; }),
                 touches_.end());
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  backThisFrame_ = false;
  // Emptied before the replay, so input that a handler queues waits for the next beginFrame() and
  // cannot disturb this loop.
  auto events = std::move(queue_);
  queue_.clear();
  for (auto& e : events) apply(e);
}

void Input::apply(const RawEvent& e) {
  if (e.kind == RawEvent::Back) {
    backThisFrame_ = true;
    return;
  }
  if (e.kind == RawEvent::Wheel) {
    wheel(e.pos, e.notches);
    return;
  }
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.fingerId == e.finger; });
  if (e.kind == RawEvent::Down) {
    if (it != touches_.end() || !accepts(e.finger)) return;
    touches_.push_back({e.finger, e.pos, {0, 0}, TouchPhase::Began});
    pointerDown(e.finger, e.pos);
    return;
  }
  if (it == touches_.end() || it->phase == TouchPhase::Ended) return;
  if (e.kind == RawEvent::Move) {
    if (it->position == e.pos) return;
    // Adds up over the frame: moves of 3 and 4 pixels to the right leave a delta of 7.
    it->deltaPosition = it->deltaPosition + (e.pos - it->position);
    it->position = e.pos;
    // A touch that began this frame keeps saying so even if it also moved, or polling code would
    // miss its start.
    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
    pointerMove(e.finger, e.pos);
    return;
  }
  it->phase = TouchPhase::Ended;
  // An Up event carries no position, so the release takes place where the finger was last seen.
  pointerUp(e.finger, it->position);
}

void Input::pointerDown(int finger, Vec2 pos) {
  GameObject* hit = raycast(pos);
  Pointer p;
  p.finger = finger;
  p.start = p.last = pos;
  if (hit) {
    Component* down = handlerFor(hit, kHandlesDown);
    // A Down handler anywhere up the chain is preferred to a nearer Click handler. The drag
    // handler is looked up separately and may be another component, such as a list around a
    // button.
    p.press = down ? down : handlerFor(hit, kHandlesClick);
    p.drag = handlerFor(hit, kHandlesDrag | kHandlesBeginDrag);
  }
  pointers_.push_back(p);
  if (Component* c = p.press.get(); c && (c->pointerHandlers() & kHandlesDown))
    c->OnPointerDown(makeEvent(finger, pos, pos));
}

void Input::pointerMove(int finger, Vec2 pos) {
  Pointer* p = pointer(finger);
  if (!p) return;
  Vec2 previous = p->last;
  p->last = pos;
  Component* drag = p->drag.get();
  if (!drag) return;
  if (!p->dragging) {
    // Measured from the press, not from the last move, so slow drags count too: from (100, 100) to
    // (106, 108) is exactly 10 pixels and starts the drag.
    if ((pos - p->start).length() < kDragThresholdPixels) return;
    p->dragging = true;
    // When another component takes over the drag, the pressed one gets its Up now and can no
    // longer be clicked. A component that handles both keeps its press and may still be clicked at
    // the release.
    if (p->press.get() != drag) {
      if (Component* press = p->press.get(); press && (press->pointerHandlers() & kHandlesUp))
        press->OnPointerUp(makeEvent(finger, pos, previous));
      p->press = nullptr;
      p->eligibleForClick = false;
    }
    if (drag->pointerHandlers() & kHandlesBeginDrag) drag->OnBeginDrag(makeEvent(finger, pos, p->start));
    // Makes the first OnDrag cover the whole way from the press, so the distance spent reaching
    // the threshold is not lost.
    previous = p->start;
  }
  // The drag reference is read again because the handlers called above may have changed things.
  if (Component* d = p->drag.get(); d && (d->pointerHandlers() & kHandlesDrag)) d->OnDrag(makeEvent(finger, pos, previous));
}

// The wheel reaches what lies under the pointer, as a finger would, without touching anything.
void Input::wheel(Vec2 pos, float notches) {
  GameObject* hit = raycast(pos);
  Component* handler = hit ? handlerFor(hit, kHandlesWheel) : nullptr;
  if (!handler) return;
  PointerEvent e = makeEvent(0, pos, pos);
  e.wheel = notches;
  handler->OnWheel(e);
}

void Input::pointerUp(int finger, Vec2 pos) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.finger == finger; });
  if (it == pointers_.end()) return;
  // Works on a copy with the entry already removed, so the handlers below run with this pointer
  // gone from the list.
  Pointer p = *it;
  pointers_.erase(it);
  PointerEvent e = makeEvent(finger, pos, p.last);
  if (Component* press = p.press.get(); press && (press->pointerHandlers() & kHandlesUp)) press->OnPointerUp(e);
  // A click needs the release to lead to the same component as the press; sliding off it before
  // lifting the finger cancels the click.
  if (p.eligibleForClick && p.press) {
    GameObject* hit = raycast(pos);
    Component* clickHandler = hit ? handlerFor(hit, kHandlesClick) : nullptr;
    if (clickHandler && clickHandler == p.press.get()) clickHandler->OnPointerClick(e);
  }
  // Only a drag that passed the threshold gets an end, so it pairs with the begin.
  if (Component* d = p.drag.get(); d && p.dragging && (d->pointerHandlers() & kHandlesEndDrag)) d->OnEndDrag(e);
}

}  // namespace engine
