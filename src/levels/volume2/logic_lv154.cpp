/*
 * Counts drops near a figure and only then opens the way to a win. release measures the drop and
 * calls count, which updates the picture, shows the reaction and, at the last drop, starts
 * walkOff. When the walk is over walkOff sets endP and isNeedMoveToEnd on the base drag, and from
 * then on a drop on that target can lead to arrive, where the win is asked for.
 */
#include "levels/volume2/logic_lv154.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kReactSeconds = 0.5f;
constexpr float kWalk = -850, kLv154WalkSeconds = 1;
constexpr int kWalkFrames = 10;
constexpr float kLv154FrameSeconds = 0.1f;
}  // namespace

// Every drop that is not on the target glides back; one near the figure counts first.
void LogicLv154::release() {
  bool onTarget = endP && onGoal(measure());
  // Measured before the base release, since that may send the piece gliding back. A drop on the
  // target is not counted even when gn1 is near.
  if (!onTarget && gn1 && flatDistance(gameObject()->worldPosition(), gn1->worldPosition()) < kNear) count();
  LevelDrag::release();
}

void LogicLv154::count() {
  // Stops the count at three, so index == kDrops is met once and walkOff starts once.
  if (index >= kDrops) return;
  ++index;
  // The index is raised first: the first drop shows xns[1], and xns[0] stands for no drops.
  if (xn && index < static_cast<int>(xns.size())) xn->setSprite(xns[index]);
  if (gn1) gn1->setActive(false);
  if (gn2) gn2->setActive(true);
  if (!countSound.empty() && framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(countSound);
  // Puts gn1 back after half a second; at the third drop this happens while the figure is already
  // walking.
  Invoke(&LogicLv154::calmDown, kReactSeconds);
  if (index == kDrops) StartCoroutine(walkOff());
}

void LogicLv154::calmDown() {
  if (gn2) gn2->setActive(false);
  if (gn1) gn1->setActive(true);
}

engine::Task LogicLv154::walkOff() {
  if (!mn) co_return;
  engine::GameObject* figure = mn->gameObject();
  engine::tween::moveLocalX(figure, figure->localPosition().x + kWalk, kLv154WalkSeconds);
  // Ten frames of 0.1 s last as long as the one-second slide; even frames show mns[0], odd ones
  // mns[1].
  for (int frame = 0; frame < kWalkFrames; ++frame) {
    if (mns.size() >= 2) mn->setSprite(mns[frame % 2]);
    co_await engine::wait(kLv154FrameSeconds);
  }
  if (mns.size() >= 3) {
    mn->setSprite(mns[2]);
    // The last picture may differ in size from the walking frames, so the image takes the new
    // sprite's own size.
    mn->SetNativeSize();
  }
  if (ht) ht->setActive(true);
  // Set only after the walk, so a drop made during it is not yet judged against endp.
  endP = endp;
  isNeedMoveToEnd = true;
}

void LogicLv154::arrive() {
  lowerShield();
  markMovedToEnd();
  // The win hangs on a flag of the base drag that is not set here; without it the piece just stays
  // arrived.
  if (isMoveToEndWin) outcome::succeed(*this, t.get());
}

void LogicLv154::ToWin() { outcome::reportWin(); }

void LogicLv154::describe(engine::ClassBuilder<LogicLv154>& c) {
  describeLevelDrag(c);
  c.field("gn1", &LogicLv154::gn1).required()
      .field("gn2", &LogicLv154::gn2).required()
      .field("xn", &LogicLv154::xn).required()
      .field("xns", &LogicLv154::xns).required()
      .field("mn", &LogicLv154::mn).required()
      .field("mns", &LogicLv154::mns).required()
      .field("endp", &LogicLv154::endp).required()
      .field("ht", &LogicLv154::ht)
      .field("t", &LogicLv154::t).required()
      .field("countSound", &LogicLv154::countSound)
      .method("calmDown", &LogicLv154::calmDown)
      .check([](const LogicLv154& l, engine::SelfCheck& out) {
        if (l.xns.size() < kDrops + 1) out.report("xns", "needs a picture for 0, 1, 2 and 3 drops");
        if (l.mns.size() < 3) out.report("mns", "needs two walking frames and the last picture");
      });
}
NOGGLE_COMPONENT(LogicLv154)

}  // namespace levels
