/*
 * Runs two separate paths. BtnYun plays a chain of one-second steps in which the cloud darkens,
 * the rain appears and qy slides in. BtnAnm collects different places in arr, marks each with a
 * copy of _true and reports the win once arrLenth of them are found. OnEnable must size arr before
 * the first place is tapped.
 */
#include "levels/volume1/logic_lv25.h"

#include <algorithm>

#include "engine/object_copy.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kLv25StepSeconds = 1.0f;
const engine::Color kLv25RainCloud{0.8f, 0.8f, 0.8f, 1};
const engine::Color kOpaqueWhite{1, 1, 1, 1};
constexpr float kSlideBy = -80;
}  // namespace

void LogicLv25::OnEnable() {
  // A negative length cast to size_t would become enormous, hence the floor of 0.
  arr.assign(static_cast<size_t>(std::max(arrLenth, 0)), nullptr);
  count = 0;
}

void LogicLv25::BtnYun() {
  if (isAct) return;
  // Nothing in these methods clears isAct, so the chain starts once; qy begins to slide about 2
  // seconds after the tap.
  isAct = true;
  if (!yun) return;
  engine::Ref<LogicLv25> me(this);
  engine::tween::colorTo(yun->gameObject(), kLv25RainCloud, kLv25StepSeconds).onComplete([me] {
    if (!me || !me->rain) return;
    engine::tween::colorTo(me->rain->gameObject(), kOpaqueWhite, kLv25StepSeconds).onComplete([me] {
      if (!me || !me->qy) return;
      engine::GameObject* slider = me->qy.get();
      slider->setActive(true);
      engine::tween::moveLocal(slider, slider->localPosition() + engine::Vec3{kSlideBy, 0, 0}, kLv25StepSeconds);
    });
  });
}

void LogicLv25::BtnAnm(engine::GameObject* tr) {
  // Keeps the index inside arr and drops taps made while the win is pending.
  if (!tr || count >= arrLenth) return;
  // A place counts once; the empty slots are null and cannot match, since tr is not.
  if (std::find(arr.begin(), arr.end(), engine::Ref<engine::GameObject>(tr)) != arr.end()) return;
  arr[static_cast<size_t>(count)] = tr;
  markPlace(*tr);
  ++count;
  framework::outcome::playRight();
  if (count < arrLenth) return;
  framework::outcome::showShield();
  Invoke(&LogicLv25::ToWin, 0.8f);
}

void LogicLv25::markPlace(const engine::GameObject& place) {
  if (!_true || !p) return;
  auto mark = engine::copyObject(*_true);
  mark->localScale = {1, 1, 1};
  mark->setActive(false);
  // mark gives up its object here, so the returned pointer is used from now on. The copy stays
  // hidden until it has its position.
  engine::GameObject* placed = p->addChild(std::move(mark));
  placed->setLocalPosition(place.localPosition());
  placed->setActive(true);
}

void LogicLv25::ToWin() { framework::outcome::reportWin(); }

void LogicLv25::describe(engine::ClassBuilder<LogicLv25>& c) {
  c.field("yun", &LogicLv25::yun).required()
      .field("rain", &LogicLv25::rain).required()
      .field("qy", &LogicLv25::qy).required()
      .field("p", &LogicLv25::p).required()
      .field("_true", &LogicLv25::_true).required()
      .field("arrLenth", &LogicLv25::arrLenth)
      .method("BtnYun", &LogicLv25::BtnYun)
      .method("BtnAnm", &LogicLv25::BtnAnm)
      .method("ToWin", &LogicLv25::ToWin)
      .check([](const LogicLv25& l, engine::SelfCheck& out) {
        if (l.arrLenth <= 0) out.report("arrLenth", "must be more than 0 (the places to find)");
      });
}
NOGGLE_COMPONENT(LogicLv25)

}  // namespace levels
