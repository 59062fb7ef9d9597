/*
 * Animates object properties over time. A factory in the tween namespace builds a shared state
 * holding closures that read and write one property, adds it to the running list and returns a
 * handle to that same state. Handles merely set fields on the state, so options chained after the
 * factory call take effect at the next update. The update steps the running states, calls
 * completion callbacks, releases chained successors and then drops what has finished, been killed
 * or lost its target.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui.h"

namespace engine {

struct TweenState {
  Ref<GameObject> target;
  // Tells a timer made without an owner from a tween whose target has gone. Both have an empty
  // target, but only the second must be dropped.
  bool ownerless = false;
  std::function<void()> captureStart;
  std::function<void(float)> apply;
  std::function<void()> complete;
  float duration = 0, elapsed = 0, delayLeft = 0;
  Ease ease = Ease::OutQuad;
  // Passes still to run. A negative count is not decremented and so repeats forever.
  int loopsLeft = 1;
  bool yoyo = false, forward = true, unscaled = false, paused = false, killed = false, started = false;
  std::shared_ptr<TweenState> next;
  bool queued = false;  // waits for a predecessor
};

// The factor 1 - t shrinks the sine linearly and brings it to 0 at the end even when swings is not
// whole. With one swing, t = 0.25 gives 0.75 and t = 0.75 gives -0.25.
float dampedWave(float t, float swings) {
  constexpr float kTwoPi = 6.28318531f;
  return std::sin(t * swings * kTwoPi) * (1 - t);
}

// Input outside 0..1 is clamped, but the result may leave that range, as OutBack does.
float applyEase(Ease e, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case Ease::InOutSine: return -(std::cos(3.14159265f * t) - 1) / 2;
    // Overshoots the target before settling: t = 0.5 already gives about 1.088, and t = 1 gives
    // exactly 1.
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
    // Four parabolas joined where the value is 1. Subtracting from t centres the next one on its
    // lowest point; the second dips to 0.75 at t = 1.5 / 2.75 and is back at 1 at t = 2 / 2.75.
    case Ease::OutBounce: {
      const float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
      if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
      t -= 2.625f / d;
      return n * t * t + 0.984375f;
    }
  }
  return t;
}

// On an empty handle the setters do nothing, so chaining stays valid.
Tween& Tween::ease(Ease e) { if (s_) s_->ease = e; return *this; }
Tween& Tween::delay(float seconds) { if (s_) s_->delayLeft = seconds; return *this; }
// With yoyo, each direction counts as one loop: a count of 2 goes there and back once.
Tween& Tween::loops(int count, bool yoyo) {
  if (s_) { s_->loopsLeft = count; s_->yoyo = yoyo; }
  return *this;
}
Tween& Tween::unscaled() { if (s_) s_->unscaled = true; return *this; }
Tween& Tween::onComplete(std::function<void()> fn) { if (s_) s_->complete = std::move(fn); return *this; }
// The factory has already put next in the running list, so the queued flag is what holds it back
// until this tween finishes.
Tween& Tween::then(Tween next) {
  if (s_ && next.s_) {
    s_->next = next.s_;
    next.s_->queued = true;
  }
  return *this;
}
void Tween::pause() { if (s_) s_->paused = true; }
void Tween::resume() { if (s_) s_->paused = false; }
// Sets a flag and leaves the list alone; the entry goes at the end of the next update, and its
// completion callback is not run.
void Tween::kill() { if (s_) s_->killed = true; }
// Also false after normal completion, because the update marks a finished state as killed.
bool Tween::active() const { return s_ && !s_->killed; }
bool Tween::isPlaying() const { return active() && !s_->paused && !s_->queued; }

Tweens& Tweens::get() {
  static Tweens t;
  return t;
}

void Tweens::add(std::shared_ptr<TweenState> s) { running_.push_back(std::move(s)); }
void Tweens::killAll() { running_.clear(); }

// Flags instead of erasing, so a completion callback may call it in the middle of an update;
// flagged states not yet reached in that pass are skipped.
void Tweens::killTarget(GameObject* obj) {
  for (auto& s : running_)
    if (s->target == obj) s->killed = true;
}

double Tweens::secondsUntilMoving(float timeScale) const {
  double soonest = std::numeric_limits<double>::infinity();
  for (auto& s : running_) {
    if (s->killed || s->paused || s->queued || (!s->ownerless && !s->target)) continue;
    // The delay counts down on the tween's own clock, so 2 seconds left at time scale 0.5 are 4
    // real seconds.
    float rate = s->unscaled ? 1.0f : timeScale;
    if (rate <= 0) continue;
    soonest = std::min(soonest, std::max(0.0, static_cast<double>(s->delayLeft) / rate));
  }
  return soonest;
}

namespace {

// Steps one tween and returns whether it should keep running. False means either that it finished
// or that its target is gone, which the caller has to tell apart.
bool advance(TweenState& s, float dt) {
  if (!s.ownerless && !s.target) return false;
  if (s.delayLeft > 0) {
    s.delayLeft -= dt;
    if (s.delayLeft > 0) return true;
    // Time left over from the delay goes into the animation: a delay of 0.1 with a step of 0.25
    // starts 0.15 seconds in.
    dt = -s.delayLeft;
    s.delayLeft = 0;
  }
  // The start value is read here and not at creation, so a delayed or chained tween begins from
  // where the property is by then. Later loops reuse the same start value.
  if (!s.started) {
    s.started = true;
    if (s.captureStart) s.captureStart();
  }
  s.elapsed += dt;
  // A zero or negative duration jumps to the end on the first step and avoids dividing by zero.
  float t = s.duration <= 0 ? 1.0f : std::min(1.0f, s.elapsed / s.duration);
  float eased = applyEase(s.ease, t);
  // A backward pass mirrors the values: where OutQuad at half time gives 0.75, it applies 0.25.
  s.apply(s.forward ? eased : 1 - eased);
  if (t < 1.0f) return true;
  if (s.loopsLeft > 0) --s.loopsLeft;
  if (s.loopsLeft == 0) return false;
  s.elapsed = 0;
  // A yoyo pass ends where the next one begins; a plain loop has to be put back to the start.
  if (s.yoyo) s.forward = !s.forward;
  else s.apply(0);
  return true;
}

}  // namespace

void Tweens::update(float scaledDt, float unscaledDt) {
  // Iterate over a snapshot: completion callbacks may start or kill tweens.
  auto snapshot = running_;
  // Releasing a successor inside the loop could let it be stepped in this same pass if it comes
  // later in the snapshot.
  std::vector<std::shared_ptr<TweenState>> released;  // chained tweens start in the next frame
  for (auto& s : snapshot) {
    if (s->killed || s->paused || s->queued) continue;
    if (advance(*s, s->unscaled ? unscaledDt : scaledDt)) continue;
    // Set before the callback, so a handle queried from there reads as inactive.
    s->killed = true;
    if (s->next) released.push_back(s->next);
    // A lost target still releases the successor but skips the completion callback.
    bool targetAlive = s->ownerless || s->target;
    if (targetAlive && s->complete) s->complete();
  }
  for (auto& next : released) next->queued = false;
  // Works on the live list, not the snapshot, so tweens added by callbacks stay.
  running_.erase(std::remove_if(running_.begin(), running_.end(),
                                [](auto& s) { return s->killed || (!s->ownerless && !s->target); }),
                 running_.end());
}

namespace tween {
namespace {

// Both closures share one start value: captureStart fills it and apply reads it. They check the
// object reference on each call, since the object may be destroyed while the tween runs.
template <class Value, class Get, class Set>
Tween make(GameObject* obj, Value to, float duration, Get get, Set set) {
  auto s = std::make_shared<TweenState>();
  s->target = obj;
  s->duration = duration;
  auto from = std::make_shared<Value>();
  Ref<GameObject> ref(obj);
  s->captureStart = [ref, from, get] {
    if (ref) *from = get(*ref);
  };
  s->apply = [ref, from, to, set](float t) {
    if (ref) set(*ref, *from, to, t);
  };
  Tweens::get().add(s);
  return Tween(s);
}

Vec3 lerp3(Vec3 a, Vec3 b, float t) { return engine::lerp(a, b, t); }
Color lerpColor(Color a, Color b, float t) {
  return {engine::lerp(a.r, b.r, t), engine::lerp(a.g, b.g, t), engine::lerp(a.b, b.b, t), engine::lerp(a.a, b.a, t)};
}
Graphic* graphicOf(GameObject& o) { return o.getComponent<Graphic>(); }
float& axisOf(Vec3& v, int axis) { return axis == 0 ? v.x : v.y; }

// One coordinate of the local or world position; the other keeps whatever it is when each frame applies.
Tween moveLocalAxis(GameObject* obj, int axis, float to, float d) {
  return make(obj, to, d, [axis](GameObject& o) { Vec3 p = o.localPosition(); return axisOf(p, axis); },
              [axis](GameObject& o, float a, float b, float t) {
                // The position is read afresh on each step, so an X and a Y tween can run on one
                // object together.
                Vec3 p = o.localPosition();
                axisOf(p, axis) = engine::lerp(a, b, t);
                o.setLocalPosition(p);
              });
}
Tween moveWorldAxis(GameObject* obj, int axis, float to, float d) {
  return make(obj, to, d, [axis](GameObject& o) { Vec3 p = o.worldPosition(); return axisOf(p, axis); },
              [axis](GameObject& o, float a, float b, float t) {
                Vec3 p = o.worldPosition();
                axisOf(p, axis) = engine::lerp(a, b, t);
                o.setWorldPosition(p);
              });
}

}  // namespace

Tween moveLocal(GameObject* obj, Vec3 to, float d) {
  return make(obj, to, d, [](GameObject& o) { return o.localPosition(); },
              [](GameObject& o, Vec3 a, Vec3 b, float t) { o.setLocalPosition(lerp3(a, b, t)); });
}
Tween moveLocalX(GameObject* obj, float to, float d) { return moveLocalAxis(obj, 0, to, d); }
Tween moveLocalY(GameObject* obj, float to, float d) { return moveLocalAxis(obj, 1, to, d); }
Tween moveWorld(GameObject* obj, Vec3 to, float d) {
  return make(obj, to, d, [](GameObject& o) { return o.worldPosition(); },
              [](GameObject& o, Vec3 a, Vec3 b, float t) { o.setWorldPosition(lerp3(a, b, t)); });
}
Tween moveWorldX(GameObject* obj, float to, float d) { return moveWorldAxis(obj, 0, to, d); }
Tween moveWorldY(GameObject* obj, float to, float d) { return moveWorldAxis(obj, 1, to, d); }
// Interpolates the angles component by component and does not look for the shorter way round: from
// 350 to 10 it passes through 180.
Tween rotateLocal(GameObject* obj, Vec3 to, float d) {
  return make(obj, to, d, [](GameObject& o) { return o.localEuler; },
              [](GameObject& o, Vec3 a, Vec3 b, float t) { o.localEuler = lerp3(a, b, t); });
}
Tween scaleTo(GameObject* obj, Vec3 to, float d) {
  return make(obj, to, d, [](GameObject& o) { return o.localScale; },
              [](GameObject& o, Vec3 a, Vec3 b, float t) { o.localScale = lerp3(a, b, t); });
}
// The graphic is looked up on each step. Without one nothing is written, yet the tween runs its
// full time and completes.
Tween colorTo(GameObject* obj, Color to, float d) {
  return make(obj, to, d, [](GameObject& o) { auto* g = graphicOf(o); return g ? g->color : Color{}; },
              [](GameObject& o, Color a, Color b, float t) {
                if (auto* g = graphicOf(o)) g->color = lerpColor(a, b, t);
              });
}
// Writes alpha alone, whereas colorTo writes all four channels; if both run on one object, the one
// later in the list decides the alpha.
Tween fadeTo(GameObject* obj, float alpha, float d) {
  return make(obj, alpha, d, [](GameObject& o) { auto* g = graphicOf(o); return g ? g->color.a : 1.0f; },
              [](GameObject& o, float a, float b, float t) {
                if (auto* g = graphicOf(o)) g->color.a = engine::lerp(a, b, t);
              });
}
Tween fillTo(GameObject* obj, float amount, float d) {
  return make(obj, amount, d, [](GameObject& o) { auto* i = o.getComponent<Image>(); return i ? i->fillAmount : 1.0f; },
              [](GameObject& o, float a, float b, float t) {
                if (auto* i = o.getComponent<Image>()) i->fillAmount = engine::lerp(a, b, t);
              });
}
// A null owner gives a timer that no object's destruction ends. The easing is OutQuad unless
// changed, so fn gets 0.75 at half time; choose Linear for plain progress. fn must be callable, as
// it is invoked without a check.
Tween custom(GameObject* owner, float d, std::function<void(float)> fn) {
  auto s = std::make_shared<TweenState>();
  s->target = owner;
  s->ownerless = owner == nullptr;
  s->duration = d;
  s->apply = std::move(fn);
  Tweens::get().add(s);
  return Tween(s);
}
void killAll(GameObject* obj) { Tweens::get().killTarget(obj); }

}  // namespace tween
}  // namespace engine
