/*
 * Turns the gears by hand every frame and watches the ball's local height, which alone decides the
 * win; a drop only sets `pass` and raises the shield. With `isLv269` set, Start also takes over
 * the settings button, Update hands it back once the gear is away from it, and OnDestroy hands it
 * back in any case. `settings_` stays empty when Start took nothing over, and the code that
 * touches the button checks for that.
 */
#include "levels/volume3/logic_lv242.h"

#include "core/game_sence_view_ctr.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv242::Start() {
  if (!isLv269) return;
  auto* view = core::GameSenceViewCtr::instance;
  if (!view || !view->settingImg || !cl269) return;
  settings_ = view->settingImg;
  // The tile is carried before the gear, so the gear ends up on top of it.
  carryOntoSettings(bare269.get());
  carryOntoSettings(cl269.get());
  blockSettings(true);
}

// Carried up into the top bar so it is drawn over the button it covers (in the order carried).
void LogicLv242::carryOntoSettings(engine::GameObject* obj) {
  if (!obj) return;
  obj->setParent(settings_->parent(), true);
  obj->setWorldPosition(settings_->worldPosition());
}

// The settings button is shared with the rest of the game: a restart or leaving the level gives it back,
// and the gear carried into the top bar leaves with the level.
void LogicLv242::OnDestroy() {
  blockSettings(false);
  if (!isLv269) return;
  // Once reparented they no longer hang under the level, so they have to be destroyed here; one
  // already being destroyed is skipped.
  for (auto* carried : {cl269.get(), bare269.get()})
    if (carried && !carried->destroyPending()) engine::World::get().destroy(carried);
}

void LogicLv242::blockSettings(bool blocked) {
  if (!settings_) return;
  if (auto* image = settings_->getComponent<engine::Image>()) image->raycastTarget = !blocked;
}

void LogicLv242::endDrag() {
  constexpr float lv269GrowSeconds = 0.3f;
  pass = true;
  outcome::showShield();
  if (isLv269 && cl269) engine::tween::scaleTo(cl269.get(), {1, 1, 1}, lv269GrowSeconds);
}

void LogicLv242::Update(float dt) {
  constexpr float lv242DegreesPerSecond = 10;
  constexpr float lv242OffTheButton = 0.5f;  // world units
  constexpr float lv242BallDown = -100;
  // This only ever unblocks: once the gear has been further than 0.5 away, bringing it back over
  // the button does not block presses again.
  if (isLv269 && settings_ && cl269 &&
      engine::Vec3::distance(cl269->worldPosition(), settings_->worldPosition()) > lv242OffTheButton)
    blockSettings(false);
  // Scaled by the frame time so the speed does not depend on the frame rate: a frame of 0.02 s
  // turns a gear 0.2 degrees.
  float turn = lv242DegreesPerSecond * dt;
  for (auto* gear : {cl1.get(), cl3.get()})
    if (gear) gear->localEuler.z += turn;
  // Neighbours turn opposite ways, as meshed gears do: `cl1` and `cl3` add, `cl2` and `cl4`
  // subtract, and after the drop `cl269` adds while `clMain` subtracts.
  for (auto* gear : {cl2.get(), cl4.get()})
    if (gear) gear->localEuler.z -= turn;
  if (pass) {
    if (clMain) clMain->localEuler.z -= turn;
    if (isLv269 && cl269) cl269->localEuler.z += turn;
  }
  // `end` makes this happen once, as the ball stays below the limit in later frames. Exactly -100
  // does not count yet; -100.5 does.
  if (end || !ball || ball->localPosition().y >= lv242BallDown) return;
  end = true;
  if (isLv269) {
    if (hide269) hide269->setActive(false);
    if (discover269) discover269->setActive(true);
  }
  outcome::succeed(*this, t.get());
}

void LogicLv242::ToWin() { outcome::reportWin(); }

void LogicLv242::describe(engine::ClassBuilder<LogicLv242>& c) {
  c.field("isLv269", &LogicLv242::isLv269)
      .field("cl269", &LogicLv242::cl269).requiredWhen(&LogicLv242::isLv269)
      .field("bare269", &LogicLv242::bare269)
      .field("hide269", &LogicLv242::hide269)
      .field("discover269", &LogicLv242::discover269)
      .field("cl1", &LogicLv242::cl1)
      .field("cl2", &LogicLv242::cl2)
      .field("cl3", &LogicLv242::cl3)
      .field("cl4", &LogicLv242::cl4)
      .field("clMain", &LogicLv242::clMain).required()
      .field("pass", &LogicLv242::pass)
      .field("ball", &LogicLv242::ball).required()
      .field("t", &LogicLv242::t).required()
      .method("endDrag", &LogicLv242::endDrag)
      .method("ToWin", &LogicLv242::ToWin);
}
NOGGLE_COMPONENT(LogicLv242)

}  // namespace levels
