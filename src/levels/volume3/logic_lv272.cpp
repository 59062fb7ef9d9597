/*
 * Runs the coin's spin from elapsed time. A bet records its choice and calls `spin`, `Update` then
 * walks through the pictures to the final face, and `settle` judges the bet after a short rest.
 * `isAct` is set for that whole stretch and gates both `Update` and new bets.
 */
#include "levels/volume3/logic_lv272.h"

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float lv272StepSeconds = 0.03f;  // one spin picture
constexpr int lv272SpinSteps = 31;         // pictures 1..31 (mod 8), then the face
constexpr float lv272RestSeconds = 0.5f;   // the face shows this long before the bet is judged
}  // namespace

void LogicLv272::endMove() {
  if (btn1) btn1->setActive(false);
  if (btn2) btn2->setActive(false);
  if (btn) btn->setActive(true);
  if (auto* sound = framework::ControlSound::instance) sound->PlayEffect("click");
}

void LogicLv272::spin() {
  isAct = true;
  spinTime_ = 0;
  shownStep_ = 0;
  // Step 0 is drawn here because the loop in `Update` starts with step 1.
  show(0);
  if (auto* sound = framework::ControlSound::instance) sound->PlayEffect("flip");
}

// A picture outside `ss` is skipped and the coin keeps the one it had. The image is resized after
// each change to fit the new sprite.
void LogicLv272::show(int picture) {
  if (!img || picture < 0 || picture >= static_cast<int>(ss.size())) return;
  img->setSprite(ss[static_cast<size_t>(picture)]);
  img->SetNativeSize();
}

void LogicLv272::Update(float dt) {
  if (!isAct) return;
  spinTime_ += dt;
  int step = static_cast<int>(spinTime_ / lv272StepSeconds);
  // Catches up after a slow frame: 0.1 s gives step 3, so pictures 1, 2 and 3 are set in one go
  // and the last remains. Step 31 shows picture 7 (31 % 8); step 32 shows the face and ends the
  // loop. After `btn3` the face still follows the last one-sided bet, or is 0 if there was none.
  for (; shownStep_ < step && shownStep_ <= lv272SpinSteps; ) {
    ++shownStep_;
    show(shownStep_ <= lv272SpinSteps ? shownStep_ % kSpinPictures : (b ? 4 : 0));
  }
  // Due at 32 * 0.03 + 0.5 = 1.46 s. Standing after the loop, it cannot judge before the face has
  // been set.
  if (spinTime_ >= (lv272SpinSteps + 1) * lv272StepSeconds + lv272RestSeconds) settle();
}

void LogicLv272::settle() {
  // Cleared first, so another bet is accepted after a loss.
  isAct = false;
  if (end) {
    outcome::succeed(*this, t.get());
    return;
  }
  outcome::failFeedback(f.get());
}

void LogicLv272::ToWin() { outcome::reportWin(); }

void LogicLv272::describe(engine::ClassBuilder<LogicLv272>& c) {
  c.field("btn1", &LogicLv272::btn1).required()
      .field("btn2", &LogicLv272::btn2).required()
      .field("btn", &LogicLv272::btn).required()
      .field("img", &LogicLv272::img).required()
      .field("ss", &LogicLv272::ss)
      .field("t", &LogicLv272::t).required()
      .field("f", &LogicLv272::f).required()
      .method("btnP", &LogicLv272::btnP)
      .method("btnB", &LogicLv272::btnB)
      .method("btn3", &LogicLv272::btn3)
      .method("endMove", &LogicLv272::endMove)
      .method("ToWin", &LogicLv272::ToWin)
      .check([](const LogicLv272& l, engine::SelfCheck& out) {
        if (l.ss.size() < kSpinPictures) out.report("ss", "needs the eight spin pictures (0 and 4 the two faces)");
      });
}
NOGGLE_COMPONENT(LogicLv272)

}  // namespace levels
