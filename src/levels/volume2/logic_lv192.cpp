/*
 * Turns three buttons into two selector positions and a switch, and derives the lights from them
 * on each frame. The button methods change the state, show the selector or switch and click;
 * Update then sets the meter, the other lights and `wail`, and looks for the winning combination.
 * When it is found, finish sets `end`, which stops both the buttons and Update, and won follows
 * directly or after a fade.
 */
#include "levels/volume2/logic_lv192.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr int kStates = 4;
constexpr int kLowerGoal = 3, kUpperGoal = 1;
constexpr float kLv192FadeSeconds = 1;
constexpr const char* kTurnSound = "click";

void showAll(const std::vector<engine::Ref<engine::GameObject>>& objs, bool shown) {
  for (auto& o : objs) show(o, shown);
}

// Shows state `now` of a selector and only that one.
void showState(const std::vector<engine::Ref<engine::GameObject>>& states, int now) {
  for (size_t i = 0; i < states.size(); ++i) show(states[i], static_cast<int>(i) == now);
}

void click() {
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(kTurnSound);
}
}  // namespace

void LogicLv192::Start() {
  // Brings the pictures in line with the starting state, whatever the scene had switched on: both
  // selectors at 0 and the power off.
  showState(xias, xia);
  showState(shangs, shang);
  show(lg, l);
}

void LogicLv192::btnXia() {
  if (end) return;
  // Wraps round after the last state: 3 + 1 = 4, and 4 % 4 = 0.
  xia = (xia + 1) % kStates;
  showState(xias, xia);
  click();
}

void LogicLv192::btnShang() {
  if (end) return;
  shang = (shang + 1) % kStates;
  showState(shangs, shang);
  click();
}

void LogicLv192::btnL() {
  if (end) return;
  l = !l;
  show(lg, l);
  click();
}

void LogicLv192::Update(float) {
  if (end) return;
  showMeter();
  showAll(shangLs, l && xia == kLowerGoal);
  show(wail, playsLoud());
  // Checked after the lights are set, so they show the winning state when Update stops. From the
  // start this takes the switch, three presses on the lower selector and one on the upper, in any
  // order.
  if (l && xia == kLowerGoal && shang == kUpperGoal) finish();
}

void LogicLv192::showMeter() {
  // Without an entry for the current state all the lights count as lit.
  size_t lit = xiaLs.size();
  // A negative entry is raised to 0 before the cast, which would otherwise turn it into a huge
  // number. An entry of 2 lights the first two, and one larger than the row lights them all.
  if (static_cast<size_t>(shang) < lightsByShang.size()) lit = static_cast<size_t>(std::max(0, lightsByShang[shang]));
  for (size_t i = 0; i < xiaLs.size(); ++i) show(xiaLs[i], l && i < lit);
}

bool LogicLv192::playsLoud() const {
  // An empty `loudShangs` never matches, so `wail` then stays hidden.
  return l && std::find(loudShangs.begin(), loudShangs.end(), shang) != loudShangs.end();
}

void LogicLv192::finish() {
  end = true;
  outcome::showShield();
  // The fade is optional: without `b` the win is reported at once.
  if (!b) return won();
  // Activated before the fade, so that the image can be seen while it fades in.
  b->gameObject()->setActive(true);
  engine::Ref<LogicLv192> me(this);
  engine::tween::fadeTo(b->gameObject(), 1, kLv192FadeSeconds).onComplete([me] {
    if (me) me->won();
  });
}

void LogicLv192::won() { outcome::succeed(*this, t.get()); }

void LogicLv192::ToWin() { outcome::reportWin(); }

void LogicLv192::describe(engine::ClassBuilder<LogicLv192>& c) {
  c.field("shangs", &LogicLv192::shangs).required()
      .field("xias", &LogicLv192::xias).required()
      .field("shangLs", &LogicLv192::shangLs)
      .field("xiaLs", &LogicLv192::xiaLs)
      .field("lg", &LogicLv192::lg).required()
      .field("b", &LogicLv192::b)
      .field("t", &LogicLv192::t)
      .field("wail", &LogicLv192::wail)
      .field("loudShangs", &LogicLv192::loudShangs)
      .field("lightsByShang", &LogicLv192::lightsByShang)
      .method("btnXia", &LogicLv192::btnXia)
      .method("btnShang", &LogicLv192::btnShang)
      .method("btnL", &LogicLv192::btnL)
      .method("ToWin", &LogicLv192::ToWin)
      .check([](const LogicLv192& d, engine::SelfCheck& out) {
        if (d.xias.size() != kStates) out.report("xias", "needs the lower selector's 4 states");
        if (d.shangs.size() != kStates) out.report("shangs", "needs the upper selector's 4 states");
        for (int state : d.loudShangs)
          if (state < 0 || state >= kStates) out.report("loudShangs", "holds a state outside 0..3");
        // Empty is allowed and means no meter; a partial list is reported, as its missing states
        // would light everything.
        if (!d.lightsByShang.empty() && d.lightsByShang.size() != kStates)
          out.report("lightsByShang", "needs one count for each of the upper selector's 4 states");
      });
}
NOGGLE_COMPONENT(LogicLv192)

}  // namespace levels
