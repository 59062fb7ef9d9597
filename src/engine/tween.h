#pragma once
// Tween service: animates a property of an object over a duration with an easing curve.
//   engine::tween::moveLocal(obj, {900, 60, 0}, 1.0f).onComplete([]{ ... });
#include <functional>
#include <memory>
#include <vector>

#include "engine/color.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, OutBack, OutBounce };
float applyEase(Ease e, float t);
// A swing that dies away over a run: t in 0..1, `swings` full swings, 0 at both ends (wiggles, shakes, flickers).
float dampedWave(float t, float swings);

struct TweenState;

// A handle to a running tween; copies refer to the same tween.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}
  Tween& ease(Ease e);
  Tween& delay(float seconds);
  Tween& loops(int count, bool yoyo);  // count -1: forever
  Tween& unscaled();                   // runs on real time (views animating while the game stands still)
  Tween& onComplete(std::function<void()> fn);
  Tween& then(Tween next);             // starts next when this one completes
  void pause();
  void resume();
  void kill();
  bool active() const;
  bool isPlaying() const;

 private:
  std::shared_ptr<TweenState> s_;
};

namespace tween {
Tween moveLocal(GameObject* obj, Vec3 to, float duration);
Tween moveLocalX(GameObject* obj, float to, float duration);
Tween moveLocalY(GameObject* obj, float to, float duration);
Tween moveWorld(GameObject* obj, Vec3 to, float duration);
Tween moveWorldX(GameObject* obj, float to, float duration);
Tween moveWorldY(GameObject* obj, float to, float duration);
Tween rotateLocal(GameObject* obj, Vec3 toEuler, float duration);
Tween scaleTo(GameObject* obj, Vec3 to, float duration);
Tween colorTo(GameObject* obj, Color to, float duration);  // the object's image or text
Tween fadeTo(GameObject* obj, float alpha, float duration);
Tween fillTo(GameObject* obj, float amount, float duration);
// A plain timer driven like a tween: fn(t) with eased t in 0..1.
Tween custom(GameObject* owner, float duration, std::function<void(float)> fn);
void killAll(GameObject* obj);
}  // namespace tween

class Tweens {
 public:
  static Tweens& get();
  void add(std::shared_ptr<TweenState> s);
  void update(float scaledDt, float unscaledDt);
  void killAll();
  void killTarget(GameObject* obj);
  size_t count() const { return running_.size(); }
  // Real seconds until some tween moves: 0 while one runs, a delayed one's wait, infinity when none will move
  // (all paused, or only game-time tweens while the game stands still at time scale 0).
  double secondsUntilMoving(float timeScale) const;

 private:
  std::vector<std::shared_ptr<TweenState>> running_;
};

}  // namespace engine
