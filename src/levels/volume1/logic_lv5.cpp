#include "levels/volume1/logic_lv5.h"

#include <cmath>

#include "engine/tween.h"
#include "engine/world.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kGrowth = 1.1f;
constexpr float kGrowSeconds = 0.5f;
}  // namespace

bool LogicLv5::canEat(engine::GameObject* fish) const {
  if (!fish || !bigW) return false;
  auto* prey = fish->getComponent<LogicLv5>();
  if (!prey || prey->eaten_ || prey->index >= index) return false;
  return engine::Vec3::distance(fish->worldPosition(), bigW->worldPosition()) <= maxDisdance;
}

void LogicLv5::FunctionLv5() {
  if (!bigW) return;
  // Fish swallowed earlier in this same drop are still in the scene: only the earlier drops count as eaten.
  int alreadyEaten = (!smlW1) + (!smlW2) + (!smlW3);
  for (engine::Ref<engine::GameObject>* fish : {&smlW1, &smlW2, &smlW3}) {
    if (!canEat(fish->get())) continue;
    eat(*fish);
    grow(alreadyEaten);
  }
}

void LogicLv5::eat(engine::Ref<engine::GameObject>& fish) {
  fish->getComponent<LogicLv5>()->eaten_ = true;
  fish->setActive(false);
  engine::World::get().destroy(fish.get());
}

// Each drop that eats grows the fish once, by as many steps as prey have gone since its last growth.
void LogicLv5::grow(int alreadyEaten) {
  int steps = 1 + alreadyEaten - bigger;
  float factor = std::pow(kGrowth, static_cast<float>(steps));
  engine::tween::scaleTo(bigW.get(), bigW->localScale * factor, kGrowSeconds);
  ++bigger;
}

void LogicLv5::Lv5Button() {
  if (!smlW1 && !smlW2 && !smlW3) {
    framework::outcome::succeed(*this, _true.get());
    return;
  }
  framework::outcome::wrongFeedback(_false.get());
}

void LogicLv5::ToWin() { framework::outcome::reportWin(); }

void LogicLv5::describe(engine::ClassBuilder<LogicLv5>& c) {
  c.field("bigW", &LogicLv5::bigW)
      .field("smlW1", &LogicLv5::smlW1)
      .field("smlW2", &LogicLv5::smlW2)
      .field("smlW3", &LogicLv5::smlW3)
      .field("index", &LogicLv5::index)
      .field("maxDisdance", &LogicLv5::maxDisdance)
      .field("_true", &LogicLv5::_true)
      .field("_false", &LogicLv5::_false)
      .method("FunctionLv5", &LogicLv5::FunctionLv5)
      .method("Lv5Button", &LogicLv5::Lv5Button)
      .method("ToWin", &LogicLv5::ToWin)
      .check([](const LogicLv5& l, engine::SelfCheck& out) {
        // A fish with no prey only carries its rank.
        if (!l.smlW1 && !l.smlW2 && !l.smlW3) return;
        out.needs("bigW", l.bigW, "the fish has prey");
        if (l.maxDisdance <= 0) out.report("maxDisdance", "must be more than 0 for the fish to reach its prey");
      });
}
NOGGLE_COMPONENT(LogicLv5)

}  // namespace levels
