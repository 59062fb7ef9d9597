/*
 * Landings are told apart only by their count. `onDrop` does not learn which piece landed, so the
 * scene has to see to it that the key's landing comes first.
 */
#include "levels/volume3/logic_lv264.h"

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv264::onDrop() {
  ++i;
  if (i == 1) {
    if (key) key->setActive(false);
    if (gzGuan) gzGuan->setActive(false);
    if (gzKai) gzKai->setActive(true);
    if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("click");
    // Leaving here keeps the first landing from also running the finishing step below.
    return;
  }
  if (jz) jz->setActive(false);
  if (c) c->setActive(false);
  if (jzover) jzover->setActive(true);
  // A third or later landing sets the same pictures again, but success is reported for the second
  // alone.
  if (i == 2) outcome::succeed(*this, t.get());
}

void LogicLv264::ToWin() { outcome::reportWin(); }

void LogicLv264::describe(engine::ClassBuilder<LogicLv264>& c) {
  c.field("key", &LogicLv264::key).required()
      .field("jz", &LogicLv264::jz).required()
      .field("c", &LogicLv264::c).required()
      .field("jzover", &LogicLv264::jzover).required()
      .field("gzKai", &LogicLv264::gzKai).required()
      .field("gzGuan", &LogicLv264::gzGuan).required()
      .field("t", &LogicLv264::t)
      .method("ToWin", &LogicLv264::ToWin);
}
NOGGLE_COMPONENT(LogicLv264)

}  // namespace levels
