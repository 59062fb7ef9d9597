/*
 * Times a hold on the object and then plays one of three endings. d and u open and close the hold,
 * Update adds to f, and held runs once f exceeds time and picks the ending by mode: switch three
 * objects, slide one away, or move the dogs apart. The last two report success after their
 * movement. Apart from the hold, ADSBtn requests a rewarded video, whose callback finds the
 * current level through instance and lets ActDp fly dp to the hint button.
 */
#include "levels/volume1/logic_lv63.h"

#include <algorithm>

#include "ads/ad_manager.h"
#include "core/game_sence_view_ctr.h"
#include "core/views.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kLv63StepSeconds = 0.5f;
constexpr float kStepX = 200;
constexpr float kLv63BlinkSeconds = 0.15f;
constexpr int kBlinkSteps = 999;
constexpr float kLv63SlideSeconds = 1.5f;
const engine::Vec3 kLv63SlideTo{-900, -500, 0};
}  // namespace

void LogicLv63::Start() {
  instance = this;
  // Kept before any flight, as ActDp uses it to put the token back.
  if (dp) v3 = dp->worldPosition();
}

void LogicLv63::OnDestroy() {
  // If another level has already put itself in instance, that pointer must stay.
  if (instance == this) instance = nullptr;
}

void LogicLv63::d() { b = true; }

void LogicLv63::u() {
  b = false;
  f = 0;
  if (!win) showProgress();
}

void LogicLv63::showProgress() {
  // A time of 0 shows a full bar and avoids the division. With time = 3, f = 1.5 fills half.
  if (progress) progress->fillAmount = time > 0 ? std::min(f / time, 1.0f) : 1;
}

void LogicLv63::Update(float dt) {
  if (!b || win) return;
  // A hold counts only while the finger stays where it went down: slid off, it counts as let go.
  if (!engine::Input::get().isTouching(gameObject())) {
    // u also clears b, so sliding back onto the object does not resume the hold; it takes another
    // d.
    u();
    return;
  }
  f += dt;
  showProgress();
  if (f > time) held();
}

void LogicLv63::held() {
  // Set before the endings, so Update cannot start them twice and u leaves the bar full.
  win = true;
  if (isLv240) {
    if (g240_1) g240_1->setActive(false);
    if (g240_2) g240_2->setActive(true);
    if (g240_3) g240_3->setActive(true);
    // This mode ends here without reporting a success.
    return;
  }
  if (isLv294) {
    slideAway294();
    return;
  }
  if (anger) anger->setActive(false);
  stepApart();
}

void LogicLv63::stepApart() {
  if (dog1) engine::tween::moveLocalX(dog1.get(), kStepX, kLv63StepSeconds);
  engine::Ref<LogicLv63> me(this);
  auto done = [me] {
    if (me) outcome::succeed(*me, me->t.get());
  };
  // Both dogs move for the same 0.5 s, so the win waits for dog2 alone. Without dog2 it comes at
  // once, even if dog1 is still moving.
  if (dog2) engine::tween::moveLocalX(dog2.get(), -kStepX, kLv63StepSeconds).onComplete(done);
  else done();
}

engine::Task LogicLv63::blink294() {
  // 999 steps of 0.15 s last about 150 s, well beyond the 1.5 s slide, so the blinking does not
  // stop before the object has gone.
  for (int step = 0; step < kBlinkSteps; ++step) {
    bool second = step % 2 == 0;
    if (ls1) ls1->setActive(!second);
    if (ls2) ls2->setActive(second);
    co_await engine::wait(kLv63BlinkSeconds);
  }
}

void LogicLv63::Swap294() {
  if (m1) m1->setActive(false);
  if (m2) m2->setActive(true);
}

void LogicLv63::slideAway294() {
  // The blinking, the swap and the slide run side by side. The swap comes a third of the way
  // through the slide, and the win hangs on the slide alone.
  StartCoroutine(blink294());
  Invoke(&LogicLv63::Swap294, 0.5f);
  if (!ls) return;
  engine::Ref<LogicLv63> me(this);
  engine::tween::moveLocal(ls.get(), kLv63SlideTo, kLv63SlideSeconds).ease(engine::Ease::Linear).onComplete([me] {
    if (me) outcome::succeed(*me, me->t.get());
  });
}

void LogicLv63::ADSBtn() {
  ads::ADManager* manager = ads::ADManager::Instance;
  // When no video can be shown the adsView panel opens instead, and no callback is left behind.
  if (!manager || !manager->showRewardAd()) {
    if (core::GameSenceViewCtr::adsView) core::GameSenceViewCtr::adsView->setActive(true);
    return;
  }
  manager->islv63 = true;
  manager->lv63FlyIn = [] {
    // The lambda captures nothing and looks up instance when it runs, so a level destroyed during
    // the video is not touched.
    if (instance) instance->ActDp();
  };
}

// The token flies to the hint button the player sees during the level; the win view's hint target is hidden
// while the level runs.
engine::GameObject* LogicLv63::hintTarget() {
  if (auto* view = core::GameSenceViewCtr::instance; view && view->hintImg) return view->hintImg.get();
  core::WinViewCTR* win = core::WinViewCTR::insdance;
  // A null result makes ActDp return before the token is shown.
  return win ? win->targetDp.get() : nullptr;
}

void LogicLv63::ActDp() {
  engine::GameObject* target = hintTarget();
  if (!dp || !target) return;
  dp->setActive(true);
  // The callback holds its own token and home position, so it can finish even if this component is
  // gone by then.
  engine::Ref<engine::GameObject> token = dp;
  engine::Vec3 home = v3;
  engine::tween::moveWorld(dp.get(), target->worldPosition(), 0.5f).onComplete([token, home] {
    if (!token) return;
    // Hidden before it is moved, so the jump back home is not seen and the next flight starts from
    // there.
    token->setActive(false);
    token->setWorldPosition(home);
  });
}

void LogicLv63::ToWin() { outcome::reportWin(); }

void LogicLv63::describe(engine::ClassBuilder<LogicLv63>& c) {
  c.field("time", &LogicLv63::time)
      .field("dog1", &LogicLv63::dog1)
      .field("dog2", &LogicLv63::dog2)
      .field("t", &LogicLv63::t)
      .field("dp", &LogicLv63::dp)
      .field("isLv240", &LogicLv63::isLv240)
      .field("g240_1", &LogicLv63::g240_1).requiredWhen(&LogicLv63::isLv240)
      .field("g240_2", &LogicLv63::g240_2).requiredWhen(&LogicLv63::isLv240)
      .field("g240_3", &LogicLv63::g240_3).requiredWhen(&LogicLv63::isLv240)
      .field("isLv294", &LogicLv63::isLv294)
      .field("ls", &LogicLv63::ls).requiredWhen(&LogicLv63::isLv294)
      .field("ls1", &LogicLv63::ls1).requiredWhen(&LogicLv63::isLv294)
      .field("ls2", &LogicLv63::ls2).requiredWhen(&LogicLv63::isLv294)
      .field("m1", &LogicLv63::m1)
      .field("m2", &LogicLv63::m2)
      .field("progress", &LogicLv63::progress)
      .field("anger", &LogicLv63::anger)
      .check([](const LogicLv63& l, engine::SelfCheck& out) {
        if (l.isLv240) return;
        out.needs("t", l.t, "the hold ends in a win");
        // Level 294 wins through its slide and needs no dogs.
        if (!l.isLv294) out.needs("dog2", l.dog2, "the win follows its step aside");
      })
      .method("d", &LogicLv63::d)
      .method("u", &LogicLv63::u)
      .method("ADSBtn", &LogicLv63::ADSBtn)
      .method("ActDp", &LogicLv63::ActDp)
      .method("Swap294", &LogicLv63::Swap294)
      .method("ToWin", &LogicLv63::ToWin);
}
NOGGLE_COMPONENT(LogicLv63)

}  // namespace levels
