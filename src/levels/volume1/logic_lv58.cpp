/*
 * Turns its object on a tap, either to and fro by a quarter or once by a half. btn picks the path
 * from the mode flags. The quarter turn flips y and sets up dm to match, without winning by
 * itself; the half turn succeeds when its tween completes. end blocks a second half turn; it is
 * static, so instances share it and OnEnable of any of them clears it.
 */
#include "levels/volume1/logic_lv58.h"

#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kLv58TurnSeconds = 0.5f;

engine::Vec3 turnedTo(const engine::GameObject& obj, float z) { return {obj.localEuler.x, obj.localEuler.y, z}; }
}  // namespace

void LogicLv58::btn() {
  if (isLv70 || isLv97) halfTurn();
  else quarterTurn();
}

void LogicLv58::quarterTurn() {
  engine::GameObject* self = gameObject();
  y = !y;
  // y has already flipped: the first tap turns to 90, the second back to 0.
  engine::tween::rotateLocal(self, turnedTo(*self, y ? 90 : 0), kLv58TurnSeconds);
  if (!dm) return;
  // dm is switched at the tap itself, without waiting for the half-second turn to finish.
  dm->isNeedMoveToEnd = y;
  dm->endP = y ? endP : nullptr;
}

void LogicLv58::halfTurn() {
  if (end) return;
  end = true;
  engine::GameObject* self = gameObject();
  engine::Ref<LogicLv58> me(this);
  auto turn = engine::tween::rotateLocal(self, turnedTo(*self, 180), kLv58TurnSeconds);
  // Without a son to turn, level 70 ends as level 97 does, on the object's own tween.
  if (!isLv70 || !son) {
    turn.onComplete([me] {
      if (me) me->succeed();
    });
    return;
  }
  // This tween lasts as long as the one above, so the win can wait for it alone.
  engine::tween::rotateLocal(son.get(), turnedTo(*son, -180), kLv58TurnSeconds).onComplete([me] {
    if (!me) return;
    if (me->eight) me->eight->setActive(true);
    me->succeed();
  });
}

// With isNeedT off no mark is passed, even if t is bound.
void LogicLv58::succeed() { framework::outcome::succeed(*this, isNeedT ? t.get() : nullptr); }

void LogicLv58::ToWin() { framework::outcome::reportWin(); }

void LogicLv58::describe(engine::ClassBuilder<LogicLv58>& c) {
  c.field("isLv70", &LogicLv58::isLv70)
      .field("isLv97", &LogicLv58::isLv97)
      .field("son", &LogicLv58::son).requiredWhen(&LogicLv58::isLv70)
      .field("eight", &LogicLv58::eight).requiredWhen(&LogicLv58::isLv70)
      .field("t", &LogicLv58::t)
      .field("isNeedT", &LogicLv58::isNeedT)
      .field("endP", &LogicLv58::endP)
      .field("dm", &LogicLv58::dm)
      .check([](const LogicLv58& l, engine::SelfCheck& out) {
        if (l.isLv70 || l.isLv97) return;
        out.needs("dm", l.dm, "the quarter turn opens the way for a dragged piece");
        out.needs("endP", l.endP, "the quarter turn opens the way for a dragged piece");
      })
      .method("btn", &LogicLv58::btn)
      .method("ToWin", &LogicLv58::ToWin);
}
NOGGLE_COMPONENT(LogicLv58)

}  // namespace levels
