/*
 * Start notes where the pieces stand, and `merge` uses those places to tell the dragged piece of a
 * pair from the one dropped on. `onDrop` goes by the number of landings alone, so the scene must
 * keep the pairs in order. The place returned by the first merge becomes the start of `h22`, which
 * the second merge then compares with `h21`.
 */
#include "levels/volume3/logic_lv266.h"

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
engine::Vec3 lv266Start(const engine::Ref<engine::GameObject>& obj) { return obj ? obj->localPosition() : engine::Vec3{}; }

// The squared distance is enough, since the results are only compared with each other.
float lv266Moved(const engine::GameObject* obj, engine::Vec3 start) {
  if (!obj) return 0;
  const engine::Vec3 p = obj->localPosition();
  const float dx = p.x - start.x, dy = p.y - start.y, dz = p.z - start.z;
  return dx * dx + dy * dy + dz * dz;
}
}  // namespace

void LogicLv266::Start() {
  // `h22` is left out because its start is known only after the first merge.
  start11_ = lv266Start(h11);
  start12_ = lv266Start(h12);
  start21_ = lv266Start(h21);
  start31_ = lv266Start(h31);
}

engine::Vec3 LogicLv266::merge(engine::GameObject* a, engine::Vec3 aStart, engine::GameObject* b,
                               engine::Vec3 bStart, engine::GameObject* merged) {
  // The piece that moved further is the dragged one. If `a` went from x 0 to 190 and `b` stayed at
  // 200, 36100 > 0 picks the start of `b`. On a tie the start of `a` is used.
  const engine::Vec3 place = lv266Moved(a, aStart) > lv266Moved(b, bStart) ? bStart : aStart;
  if (a) a->setActive(false);
  if (b) b->setActive(false);
  if (!merged) return place;
  merged->setLocalPosition(place);
  merged->setActive(true);
  // The drag's `oriP` has to agree with the place the piece was just given, not with where it lay
  // in the scene.
  if (auto* drag = merged->getComponent<framework::DragMoveBase>()) drag->oriP = place;
  return place;
}

void LogicLv266::onDrop() {
  ++i;
  if (i == 1) {
    start22_ = merge(h11.get(), start11_, h12.get(), start12_, h22.get());
  } else if (i == 2) {
    merge(h21.get(), start21_, h22.get(), start22_, h32.get());
  } else if (i == 3) {
    if (h31) h31->setActive(false);
    if (h32) h32->setActive(false);
    outcome::succeed(*this, t.get());
    return;
  } else {
    // Landings after the third change nothing and play no sound.
    return;
  }
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("grow");
}

void LogicLv266::ToWin() { outcome::reportWin(); }

void LogicLv266::describe(engine::ClassBuilder<LogicLv266>& c) {
  c.field("h11", &LogicLv266::h11).required()
      .field("h12", &LogicLv266::h12).required()
      .field("h21", &LogicLv266::h21).required()
      .field("h22", &LogicLv266::h22).required()
      .field("h31", &LogicLv266::h31).required()
      .field("h32", &LogicLv266::h32).required()
      .field("t", &LogicLv266::t)
      .check([](const LogicLv266& l, engine::SelfCheck& out) {
        // Unset pieces are passed over here, as required() already covers them.
        for (const auto* piece : {&l.h11, &l.h12, &l.h21, &l.h22, &l.h31, &l.h32})
          if (*piece && !(*piece)->getComponent<framework::DragMoveBase>())
            out.report((*piece)->name(), "needs a DragMoveBase: every piece of a pair is dragged");
      })
      .method("ToWin", &LogicLv266::ToWin);
}
NOGGLE_COMPONENT(LogicLv266)

}  // namespace levels
