/*
 * Throws darts one at a time at a rotating object and judges the gaps between them. FbBtn starts a
 * flight and sets shotCheck, which blocks the next throw until landed has attached the dart to bz
 * and compared the thrown darts. The last dart is judged by CheckEnd on a timer instead. over
 * stops both throwing and turning and is set before an outcome is started. In level 80 mode Update
 * also watches two fingers until the first spread enlarges the target.
 */
#include "levels/volume1/logic_lv54.h"

#include <string>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kTurnDegreesPerSecond = 150;
constexpr float kLv54FlightSeconds = 0.15f;
constexpr float kCheckEndDelay = 0.6f;
constexpr float kTooClose = 0.2f;  // world units
constexpr float kEnlargedScale = 1.5f;
constexpr float kEnlargeSeconds = 0.5f;
const engine::Vec3 kEnlargedLanding{0, -100, 0};
}  // namespace

void LogicLv54::Start() { showLeft(static_cast<int>(fbs.size())); }

void LogicLv54::showLeft(int left) {
  // At zero the text is emptied instead of showing "x0".
  if (count) count->text = left > 0 ? "x" + std::to_string(left) : "";
}

void LogicLv54::Update(float dt) {
  if (over) return;
  // At 150 degrees a second a full turn takes 2.4 s.
  if (bz) bz->localEuler.z += kTurnDegreesPerSecond * dt;
  if (isLv80 && !haveDoBig) watchSpread();
}

// The two-finger evaluation: a frame in which the fingers moved further apart is a spread.
void LogicLv54::watchSpread() {
  auto& in = engine::Input::get();
  if (in.touchCount() < 2) return;
  engine::Touch a = in.getTouch(0), b = in.getTouch(1);
  // A newly placed finger resets both stored positions, so the spread is measured from this touch
  // and not from where an earlier gesture ended.
  if (a.phase == engine::TouchPhase::Began || b.phase == engine::TouchPhase::Began) {
    oldPosition1 = flat(a.position);
    oldPosition2 = flat(b.position);
  }
  if (a.phase != engine::TouchPhase::Moved && b.phase != engine::TouchPhase::Moved) return;
  float now = (a.position - b.position).length();
  float before = engine::Vec3::distance(oldPosition1, oldPosition2);
  oldPosition1 = flat(a.position);
  oldPosition2 = flat(b.position);
  if (now - before > 0) enlarge();
}

void LogicLv54::enlarge() {
  // Set first, as it stops Update from calling watchSpread again: the target grows once.
  haveDoBig = true;
  if (!grow.empty() && framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(grow);
  if (bz) engine::tween::scaleTo(bz.get(), {kEnlargedScale, kEnlargedScale, 1}, kEnlargeSeconds);
  if (p) engine::tween::moveLocal(p.get(), kEnlargedLanding, kEnlargeSeconds);
  // Darts stuck in bz are scaled along with it. Shrinking them to 1 / 1.5, about 0.67, cancels
  // that: 0.67 * 1.5 gives 1 again.
  float keep = 1 / kEnlargedScale;
  for (int i = 0; i < index && i < static_cast<int>(fbs.size()); ++i)
    if (fbs[i]) engine::tween::scaleTo(fbs[i].get(), {keep, keep, 1}, kEnlargeSeconds);
}

void LogicLv54::FbBtn() {
  if (shotCheck || over || index >= static_cast<int>(fbs.size())) return;
  shotCheck = true;
  // a is this dart's place in fbs, while index now counts it as thrown, so anyTwoTouch includes
  // it.
  int a = index++;
  int total = static_cast<int>(fbs.size());
  engine::GameObject* dart = fbs[a].get();
  bool last = a == total - 1;
  // The 0.6 s delay outlasts the 0.15 s flight, so the last dart is in place when it is judged.
  // Scheduling it before the null test below lets the level end even if that dart is absent.
  if (last) Invoke(&LogicLv54::CheckEnd, kCheckEndDelay);
  // With 5 darts the first throw has a = 0 and shows "x4".
  showLeft(total - 1 - a);
  if (!dart || !p) return;
  if (auto* button = dart->getComponent<engine::Button>()) button->setEnabled(false);
  engine::Ref<LogicLv54> me(this);
  engine::Ref<engine::GameObject> thrown(dart);
  engine::tween::moveWorld(dart, p->worldPosition(), kLv54FlightSeconds).onComplete([me, thrown, last] {
    if (me && thrown) me->landed(thrown.get(), last);
  });
}

void LogicLv54::landed(engine::GameObject* dart, bool last) {
  if (bz) {
    // Stuck in the target it turns with it, keeping the angle and the size it flew with (also on an
    // enlarged target).
    engine::Vec3 size = dart->localScale;
    float angle = dart->localEuler.z;
    dart->setParent(bz.get(), true);
    // The parent's scale multiplies the dart's, so it is divided out: size 1 on a target at 1.5
    // becomes about 0.67.
    dart->localScale = {size.x / bz->localScale.x, size.y / bz->localScale.y, size.z};
    // The parent's angle is added to the dart's: one flying at 0 into a target at 90 gets -90 and
    // still points the same way.
    dart->localEuler.z = angle - bz->localEuler.z;
  }
  // For the last dart shotCheck stays set and the verdict is left to CheckEnd.
  if (last || over) return;
  if (anyTwoTouch()) fail();
  else shotCheck = false;
}

// Compares each pair of thrown darts once. World positions are used because stuck darts have bz as
// their parent.
bool LogicLv54::anyTwoTouch() const {
  for (int i = 0; i < index; ++i)
    for (int j = i + 1; j < index; ++j) {
      if (!fbs[i] || !fbs[j]) continue;
      if (engine::Vec3::distance(fbs[i]->worldPosition(), fbs[j]->worldPosition()) < kTooClose) return true;
    }
  return false;
}

void LogicLv54::fail() {
  over = true;
  outcome::failAndRestart(*this, _false.get(), 0.8f, &LogicLv54::lose);
}

void LogicLv54::CheckEnd() {
  if (over) return;
  over = true;
  if (anyTwoTouch()) {
    outcome::failAndRestart(*this, _false.get(), 0.8f, &LogicLv54::lose);
    return;
  }
  outcome::succeed(*this, t.get(), 0.8f, &LogicLv54::win);
}

void LogicLv54::win() { outcome::reportWin(); }
void LogicLv54::lose() { outcome::reloadLevel(); }

void LogicLv54::describe(engine::ClassBuilder<LogicLv54>& c) {
  c.field("fbs", &LogicLv54::fbs).required()
      .field("bz", &LogicLv54::bz).required()
      .field("p", &LogicLv54::p).required()
      .field("count", &LogicLv54::count).required()
      .field("t", &LogicLv54::t).required()
      .field("_false", &LogicLv54::_false).required()
      .field("isLv80", &LogicLv54::isLv80)
      .field("grow", &LogicLv54::grow)
      .method("FbBtn", &LogicLv54::FbBtn)
      .method("CheckEnd", &LogicLv54::CheckEnd)
      .method("win", &LogicLv54::win)
      .method("lose", &LogicLv54::lose);
}
NOGGLE_COMPONENT(LogicLv54)

}  // namespace levels
