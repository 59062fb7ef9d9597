/*
 * Tracks two independent goals, lights put out through btn and a lamp put out by pulling a handle
 * in Update. btn records its lights in bs and Update records the lamp in b; each then calls
 * winIfAllOut, which succeeds once when every flag is set. Once b is set, Update no longer reads
 * the sweep, so the handle stays where it is.
 */
#include "levels/volume3/logic_lv286.h"

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float lv286UnitsPerPixel = 0.003f;  // world units the handle moves per pixel of finger
constexpr float lv286LampShare = 20;          // the lamp rises this many times less than the handle moves
constexpr float lv286PulledOutX = 600;        // local x of the handle with the lamp out
}  // namespace

void LogicLv286::btn(int i) {
  // With four buttons, 0 to 2 go on to a light, 3 stops after hiding its button, and other indices
  // are ignored.
  if (i < 0 || i >= static_cast<int>(btns.size())) return;
  if (btns[i]) btns[i]->setActive(false);
  if (i >= kLv286Lights) return;
  if (i < static_cast<int>(ds.size()) && ds[i]) ds[i]->setSprite(mie);
  // Recorded even when the light's image is null, so a missing picture does not block the win.
  bs[i] = true;
  winIfAllOut();
}

void LogicLv286::Update(float) {
  if (b || !ha) return;
  if (float dx = RightwardSweep::rightward(sweep_.read()); dx > 0) pull(dx);
  // The pull moves the handle in world units but the limit is on local x, so the parent's
  // transform affects how much sweep is needed.
  if (ha->localPosition().x < lv286PulledOutX) return;
  b = true;
  if (deng) deng->setSprite(dmie);
  winIfAllOut();
}

void LogicLv286::pull(float dx) {
  engine::Vec3 at = ha->worldPosition();
  ha->setWorldPosition({at.x + dx * lv286UnitsPerPixel, at.y, at.z});
  if (!deng) return;
  at = deng->gameObject()->worldPosition();
  // A sweep of 100 moves the handle 0.3 to the right and the lamp 100 / 20 * 0.003 = 0.015 up.
  deng->gameObject()->setWorldPosition({at.x, at.y + dx / lv286LampShare * lv286UnitsPerPixel, at.z});
}

void LogicLv286::winIfAllOut() {
  if (end_ || !b) return;
  for (bool off : bs)
    if (!off) return;
  end_ = true;
  framework::outcome::succeed(*this, t.get());
}

void LogicLv286::ToWin() { framework::outcome::reportWin(); }

void LogicLv286::describe(engine::ClassBuilder<LogicLv286>& c) {
  c.field("ds", &LogicLv286::ds).required()
      .field("mie", &LogicLv286::mie).required()
      .field("btns", &LogicLv286::btns).required()
      .field("deng", &LogicLv286::deng).required()
      .field("dmie", &LogicLv286::dmie).required()
      .field("ha", &LogicLv286::ha).required()
      .field("t", &LogicLv286::t).required()
      .field("b", &LogicLv286::b)
      .check([](const LogicLv286& l, engine::SelfCheck& out) {
        if (l.ds.size() != kLv286Lights) out.report("ds", "must list exactly three lights");
        if (l.btns.size() != kLv286Lights + 1) out.report("btns", "must list exactly four buttons");
      })
      .method("btn", &LogicLv286::btn)
      .method("ToWin", &LogicLv286::ToWin);
}
NOGGLE_COMPONENT(LogicLv286)

}  // namespace levels
