#include "levels/volume1/logic_lv93.h"

#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kBackSeconds = 0.5f;
constexpr float kFlareScale = 1.8f;
constexpr float kFlareSeconds = 0.25f;  // to full size, and as long again to settle back
}  // namespace

void LogicLv93::onDrop() {
  // The lid's drop reaches every listener too; only a bucket lying away from its place has been poured.
  if (!bucket) return;
  engine::GameObject* pail = bucket->gameObject();
  if (pail->localPosition() == bucket->oriP) return;
  framework::outcome::markRetry();
  engine::tween::moveLocal(pail, bucket->oriP, kBackSeconds);
  if (fire) {
    flare_.kill();
    fire->localScale = {1, 1, 1};
    flare_ = engine::tween::scaleTo(fire.get(), {kFlareScale, kFlareScale, 1}, kFlareSeconds).loops(2, true);
  }
  framework::outcome::vibrateIfAllowed();
  framework::outcome::playWrong();
}

void LogicLv93::describe(engine::ClassBuilder<LogicLv93>& c) {
  c.field("bucket", &LogicLv93::bucket).required().field("fire", &LogicLv93::fire).required();
}
NOGGLE_COMPONENT(LogicLv93)

}  // namespace levels
