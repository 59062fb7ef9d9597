/*
 * Arms a drag by a two-finger touch and plays a pouring sequence once the drop is reported. Update
 * polls the fingers until both are on hu, then mian gives dm its target. The drop event leads to
 * endToDo, which starts the pour coroutine, and that ends in ToWin.
 */
#include "levels/volume2/logic_lv168.h"

#include "engine/input.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace tween = engine::tween;

void LogicLv168::OnEnable() { listener_ = framework::DragMove::EndDrogToDo.add([this] { endToDo(); }); }

void LogicLv168::OnDisable() {
  // The event belongs to the class and the stored lambda holds a bare this, so it has to be taken
  // out whenever the component is switched off.
  framework::DragMove::EndDrogToDo.remove(listener_);
  listener_ = 0;
}

// Both fingers are measured on the play plane, where hu lies.
bool LogicLv168::bothFingersOnHu() const {
  auto& in = engine::Input::get();
  if (!hu || in.touchCount() != 2) return false;
  engine::Vec3 target = hu->gameObject()->worldPosition();
  for (const engine::Touch& finger : in.touches()) {
    engine::Vec3 at = engine::Input::screenToWorld(finger.position);
    float dx = at.x - target.x, dy = at.y - target.y;
    // Squares are compared, so no root is needed: offsets 0.6 and 0.7 give 0.85 and pass, 0.8 and
    // 0.7 give 1.13 and fail.
    if (dx * dx + dy * dy >= kReach * kReach) return false;
  }
  return true;
}

void LogicLv168::Update(float) {
  // ok stays set, so the arming and its sound happen once even while the fingers rest on hu.
  if (ok || !bothFingersOnHu()) return;
  ok = true;
  if (hu1) hu1->gameObject()->setActive(false);
  hu->gameObject()->setActive(true);
  framework::outcome::playRight();
  mian();
}

void LogicLv168::mian() {
  if (!dm) return;
  dm->isNeedMoveToEnd = true;
  dm->endP = endp;
}

void LogicLv168::endToDo() {
  if (!dm) return;
  // The drag is switched off first, since pour turns and moves the same object.
  dm->setEnabled(false);
  if (m11) m11->setActive(true);
  StartCoroutine(pour());
}

engine::Task LogicLv168::pour() {
  engine::GameObject* pot = dm->gameObject();
  tween::rotateLocal(pot, {0, 0, 45}, 0.7f);
  co_await engine::wait(0.7f);
  if (shui) {
    // Tweens run on their own and only the waits hold back the next step: 0.8 s covers this 0.4 s
    // fill and leaves the result standing for another 0.4 s.
    tween::fillTo(shui->gameObject(), 1, 0.4f);
    tween::fadeTo(shui->gameObject(), 1, 0.4f);
  }
  co_await engine::wait(0.8f);
  if (qi) tween::fadeTo(qi->gameObject(), 1, 0.3f);
  if (shui) tween::fadeTo(shui->gameObject(), 0, 0.3f);
  co_await engine::wait(0.3f);
  // The cup is full: that is the win, told at once; the pot still tilts back and goes home before the win view.
  framework::outcome::showSuccess(tru.get());
  framework::outcome::playRight();
  tween::rotateLocal(pot, {0, 0, 0}, 0.5f);
  co_await engine::wait(0.5f);
  tween::moveLocal(pot, dm->oriP, 0.5f);
  co_await engine::wait(0.5f);
  Invoke(&LogicLv168::ToWin, kWinPause);
}

void LogicLv168::ToWin() { framework::outcome::reportWin(); }

void LogicLv168::describe(engine::ClassBuilder<LogicLv168>& c) {
  c.field("dm", &LogicLv168::dm).required()
      .field("endp", &LogicLv168::endp).required()
      .field("hu", &LogicLv168::hu).required()
      .field("hu1", &LogicLv168::hu1).required()
      .field("shui", &LogicLv168::shui).required()
      .field("qi", &LogicLv168::qi).required()
      .field("m11", &LogicLv168::m11).required()
      .field("tru", &LogicLv168::tru).required()
      .method("mian", &LogicLv168::mian)
      .method("ToWin", &LogicLv168::ToWin);
}
NOGGLE_COMPONENT(LogicLv168)

}  // namespace levels
