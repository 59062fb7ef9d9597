/*
 * Two stages share the flag `out_`: Update turns rightward sweeps into movement until the lamp is
 * low enough, and from then on only button presses matter. The counter `a` drives the second
 * stage, since both the bars and the position of p2 are computed from it.
 */
#include "levels/volume1/logic_lv122_new.h"

#include "engine/color.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kLv122NewStepSeconds = 0.15f;
}  // namespace

void LogicLv122New::Update(float) {
  if (out_ || !ha || !deng) return;
  float dx = RightwardSweep::rightward(sweep_.read());
  if (dx <= 0) return;
  RightwardSweep::push(ha.get(), deng->gameObject(), dx, kUnitsPerPixel);
  // Checked after the push, so the sweep that brings the lamp to 290 or below puts it out in the
  // same frame.
  if (deng->gameObject()->localPosition().y <= kLampOut) putOut();
}

void LogicLv122New::putOut() {
  out_ = true;
  if (mie) deng->setSprite(mie);
  if (bg) bg->color = engine::Color{0.5f, 0.5f, 0.5f, 1};
}

void LogicLv122New::btn() {
  if (!out_) {
    framework::outcome::failFeedback(f.get());
    return;
  }
  // Presses after the tenth stop here, so success is reported once and the bars stay full.
  if (a >= kPresses) return;
  if (a == 0) {
    if (p1) p1->setActive(false);
    if (p2) {
      p2->setActive(true);
      // Taken at the first press, before stepDown starts any tween, because later steps are
      // measured from it.
      p2Start_ = p2->localPosition();
    }
  }
  ++a;
  fillBars();
  stepDown();
  if (a == kPresses) framework::outcome::succeed(*this, t.get());
  else if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("click");
}

void LogicLv122New::stepDown() {
  if (!p2 || p2Step == 0) return;
  // A quick press may interrupt the previous step. The new goal counts from p2Start_, not from
  // where p2 is now, so no distance is lost: with p2Step 20 the third press aims 60 below the
  // start.
  engine::tween::killAll(p2.get());
  engine::tween::moveLocal(p2.get(), p2Start_ - engine::Vec3{0, a * p2Step, 0}, kLv122NewStepSeconds);
}

void LogicLv122New::fillBars() {
  for (engine::Image* bar : {slider.get(), lf.get(), lf2.get(), lf3.get(), lf4.get()})
    if (bar) bar->fillAmount = a * 0.1f;
}

void LogicLv122New::ToWin() { framework::outcome::reportWin(); }

void LogicLv122New::describe(engine::ClassBuilder<LogicLv122New>& c) {
  c.field("ha", &LogicLv122New::ha)
      .required()
      .field("deng", &LogicLv122New::deng)
      .required()
      .field("mie", &LogicLv122New::mie)
      .required()
      .field("bg", &LogicLv122New::bg)
      .field("p1", &LogicLv122New::p1)
      .field("p2", &LogicLv122New::p2)
      .field("slider", &LogicLv122New::slider)
      .required()
      .field("lf", &LogicLv122New::lf)
      .field("lf2", &LogicLv122New::lf2)
      .field("lf3", &LogicLv122New::lf3)
      .field("lf4", &LogicLv122New::lf4)
      .field("t", &LogicLv122New::t)
      .required()
      .field("f", &LogicLv122New::f)
      .field("p2Step", &LogicLv122New::p2Step)
      .method("btn", &LogicLv122New::btn)
      .method("ToWin", &LogicLv122New::ToWin);
}
NOGGLE_COMPONENT(LogicLv122New)

}  // namespace levels
