/*
 * Pops moles up one at a time and answers a tap with a swing that misses. s starts the popping
 * loop, which keeps the current hole in index; btn freezes that mole, moves cz to its strike point
 * and lets strike swing while a new popping run sinks the mole. t holds the current mole up, and
 * over turns it into the win. isAgain, isc and temp carry state from one popping run to the next.
 */
#include "levels/volume2/logic_lv167.h"

#include "engine/platform.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace tween = engine::tween;

namespace {
constexpr int kMaxCycles = 9999;
constexpr float kMove = 0.5f;
constexpr float kUpSeconds = 2;
}  // namespace

engine::GameObject* LogicLv167::mole(int hole) const {
  if (hole < 0 || hole >= static_cast<int>(gs.size()) || !gs[static_cast<size_t>(hole)]) return nullptr;
  return gs[static_cast<size_t>(hole)]->gameObject();
}

void LogicLv167::Awake() {
  // The resting place to which strike sends cz back.
  if (cz) czv = cz->worldPosition();
  Invoke(&LogicLv167::s, 0.5f);
}

void LogicLv167::look(int hole, const engine::SpriteRef& sprite) {
  if (!mole(hole)) return;
  gs[static_cast<size_t>(hole)]->setSprite(sprite);
  // Resizes the image to the new sprite, which would otherwise be drawn at the size of the old
  // one.
  gs[static_cast<size_t>(hole)]->SetNativeSize();
}

void LogicLv167::s() {
  look(index, g1);
  // Leaves a single popping loop running; two would both write index and the tweens.
  StopAllCoroutines();
  StartCoroutine(popping());
}

void LogicLv167::rise(int hole) {
  engine::GameObject* m = mole(hole);
  if (!m) return;
  // t1 and t2 hold only the latest rise or sink, which is what stopCurrent has to kill.
  t1 = tween::moveLocalY(m, 0, kMove);
  t2 = tween::fillTo(m, 1, kMove);
}

void LogicLv167::sink(int hole) {
  engine::GameObject* m = mole(hole);
  if (!m) return;
  t1 = tween::moveLocalY(m, kDown, kMove);
  t2 = tween::fillTo(m, 0, kMove);
}

engine::Task LogicLv167::popping() {
  // The first run puts all the moles down at once. Later runs sink the mole at index first and
  // clear isc only when it is down, so that btn takes taps again.
  if (!isAgain) {
    for (int hole = 0; hole < kHoles; ++hole)
      if (auto* m = mole(hole)) {
        m->setLocalPosition({0, kDown, 0});
        gs[static_cast<size_t>(hole)]->fillAmount = 0;
      }
    isAgain = true;
  } else {
    sink(index);
    co_await engine::wait(kMove);
    isc = false;
  }
  for (int cycle = 0; cycle < kMaxCycles; ++cycle) {
    int hole;
    // Redraws while the hole equals the previous one: after hole 2, only 0, 1 or 3 can come up.
    do hole = engine::platform::randomRange(0, kHoles);
    while (hole == temp);
    index = temp = hole;
    rise(hole);
    // The 2 s include the 0.5 s rise, so the mole stands still for 1.5 s; with the sinking, a
    // cycle takes 2.5 s.
    co_await engine::wait(kUpSeconds);
    sink(hole);
    co_await engine::wait(kMove);
  }
}

// Killing the tweens can leave the mole half risen, so it is then set fully up by hand.
void LogicLv167::stopCurrent() {
  StopAllCoroutines();
  t1.kill();
  t2.kill();
  if (auto* m = mole(index)) {
    m->setLocalPosition({0, 0, 0});
    gs[static_cast<size_t>(index)]->fillAmount = 1;
  }
}

void LogicLv167::btn(int a) {
  // Only the current hole responds, also while its mole is sinking, and isc blocks a second tap
  // until popping clears it.
  if (a != index || isc) return;
  isc = true;
  stopCurrent();
  if (!cz || index >= static_cast<int>(endps.size()) || !endps[static_cast<size_t>(index)]) return;
  tween::moveWorld(cz.get(), endps[static_cast<size_t>(index)]->worldPosition(), 0.25f)
      .onComplete([self = engine::Ref<LogicLv167>(this)] {
        if (self) self->StartCoroutine(self->strike());
      });
}

// The swing lands on an empty hole: the mole is already on its way down. It only whooshes: swinging is no mistake.
engine::Task LogicLv167::strike() {
  // Once isAgain is set, this run opens by sinking the mole for 0.5 s, while the two turns below
  // take 0.3 s.
  StartCoroutine(popping());
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("click");  // a swing at air
  tween::rotateLocal(cz.get(), {0, 0, 0}, 0.15f);
  co_await engine::wait(0.15f);
  tween::rotateLocal(cz.get(), {0, 0, -35}, 0.15f);
  co_await engine::wait(0.15f);
  tween::moveWorld(cz.get(), czv, 0.25f);
}

void LogicLv167::t() { stopCurrent(); }

// Repaints the mole at index but does not stop the popping loop; t does that and keeps index on
// the mole that is up.
void LogicLv167::over() {
  look(index, g2);
  if (cz) tween::rotateLocal(cz.get(), {0, 0, 0}, 0.2f);
  framework::outcome::succeed(*this, tru.get());
}

void LogicLv167::showStones(bool on) {
  for (auto& stone : stones)
    if (stone) stone->setActive(on);
}

void LogicLv167::ToWin() { framework::outcome::reportWin(); }

void LogicLv167::describe(engine::ClassBuilder<LogicLv167>& c) {
  c.field("stones", &LogicLv167::stones)
      .field("gs", &LogicLv167::gs).required()
      .field("endps", &LogicLv167::endps).required()
      .field("cz", &LogicLv167::cz).required()
      .field("g1", &LogicLv167::g1).required()
      .field("g2", &LogicLv167::g2).required()
      .field("tru", &LogicLv167::tru).required()
      .field("index", &LogicLv167::index)
      .method("btn", &LogicLv167::btn)
      .method("s", &LogicLv167::s)
      .method("t", &LogicLv167::t)
      .method("over", &LogicLv167::over)
      .method("ToWin", &LogicLv167::ToWin)
      .check([](const LogicLv167& l, engine::SelfCheck& out) {
        if (l.gs.size() != kHoles) out.report("gs", "must list the 4 moles");
        if (l.endps.size() != kHoles) out.report("endps", "must list a strike point for each of the 4 holes");
      });
}
NOGGLE_COMPONENT(LogicLv167)

}  // namespace levels
