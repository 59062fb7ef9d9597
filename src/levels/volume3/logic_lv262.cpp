/*
 * The state is worked out afresh each frame from the heights of the watched objects, and nothing
 * is remembered. An object that sinks back to its line or below it therefore gets its low pictures
 * again and hides `right`.
 */
#include "levels/volume3/logic_lv262.h"

#include "engine/object.h"

namespace levels {

namespace {
// An unset object reads as height 0, which is below all four lines, so it counts as low and keeps
// `right` hidden.
float lv262Y(const engine::Ref<engine::GameObject>& obj) { return obj ? obj->localPosition().y : 0; }

void lv262ShowPair(bool high, const engine::Ref<engine::GameObject>& low1, const engine::Ref<engine::GameObject>& low2,
                   const engine::Ref<engine::GameObject>& high1, const engine::Ref<engine::GameObject>& high2) {
  // A low picture is wrong when its active state equals `high`. With `high` true, one that is
  // still active is switched off, and one already off is not touched.
  for (const auto* o : {&low1, &low2})
    if (*o && (*o)->activeSelf() == high) (*o)->setActive(!high);
  for (const auto* o : {&high1, &high2})
    if (*o && (*o)->activeSelf() != high) (*o)->setActive(high);
}
}  // namespace

void LogicLv262::Update(float) {
  const bool up1 = lv262Y(t1) > kLine1, up2 = lv262Y(t2) > kLine2, up3 = lv262Y(t3) > kLine3,
             up4 = lv262Y(t4) > kLine4;
  lv262ShowPair(up1, w111, w112, w121, w122);
  lv262ShowPair(up2, w211, w212, w221, w222);
  // The third group of pictures follows `up4`. `t3` has no pictures and only counts towards `all`.
  lv262ShowPair(up4, w311, w312, w321, w322);
  const bool all = up1 && up2 && up3 && up4;
  if (right && right->activeSelf() != all) right->setActive(all);
}

void LogicLv262::describe(engine::ClassBuilder<LogicLv262>& c) {
  c.field("t1", &LogicLv262::t1).required()
      .field("t2", &LogicLv262::t2).required()
      .field("t3", &LogicLv262::t3).required()
      .field("t4", &LogicLv262::t4).required()
      .field("w111", &LogicLv262::w111).field("w112", &LogicLv262::w112)
      .field("w121", &LogicLv262::w121).field("w122", &LogicLv262::w122)
      .field("w211", &LogicLv262::w211).field("w212", &LogicLv262::w212)
      .field("w221", &LogicLv262::w221).field("w222", &LogicLv262::w222)
      .field("w311", &LogicLv262::w311).field("w312", &LogicLv262::w312)
      .field("w321", &LogicLv262::w321).field("w322", &LogicLv262::w322)
      .field("right", &LogicLv262::right).required();
}
NOGGLE_COMPONENT(LogicLv262)

}  // namespace levels
