/*
 * Polls three objects and judges the order in which they go inactive. Update reads their states
 * once a frame, so showPlaced and followOrder work from the same snapshot. The first reveals and
 * stacks the placed objects; the second moves index on or raises endtru or endfalse. Update turns
 * the raised flag into one outcome, and end stops the polling.
 */
#include "levels/volume2/logic_lv205.h"

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
// An unset reference counts as gone, just like a deactivated object.
bool gone(const engine::Ref<engine::GameObject>& obj) { return !obj || !obj->activeSelf(); }

// A soft chime, one note higher for each layer that settles in the right order (the last one gets the win's).
void lv205Chime(int layersInOrder) {
  auto* sound = framework::ControlSound::instance;
  if (sound) sound->PlayEffect(layersInOrder == 1 ? "bell1" : "bell2");
}
}  // namespace

void LogicLv205::Update(float) {
  if (end) return;
  bool gone1 = gone(g1), gone2 = gone(g2), gone3 = gone(g3);
  showPlaced(gone1, gone2, gone3);
  followOrder(gone1, gone2, gone3);
  if (endfalse) {
    end = true;
    outcome::failAndRestart(*this, f.get());
  } else if (endtru) {
    end = true;
    outcome::succeed(*this, t.get());
  }
}

// One step of the order a frame: the next object may go, and nothing else.
void LogicLv205::followOrder(bool gone1, bool gone2, bool gone3) {
  // At index 0, g1 going alone moves on to 1, while g2 going first, or g1 and g2 in the same
  // frame, fails. An object that comes back after its turn fails too.
  switch (index) {
    case 0:
      if (gone1 && !gone2 && !gone3) {
        index = 1;
        lv205Chime(index);
      }
      else if (gone1 || gone2 || gone3) endfalse = true;
      break;
    case 1:
      if (gone1 && gone2 && !gone3) {
        index = 2;
        lv205Chime(index);
      }
      else if (!gone1 || gone2 || gone3) endfalse = true;
      break;
    case 2:
      if (gone1 && gone2 && gone3) {
        endtru = true;
        index = 3;
      } else if (!gone1 || !gone2) {
        endfalse = true;
      }
      break;
    default: break;
  }
}

void LogicLv205::Start() {
  if (placed.empty() || !placed[0]) return;
  // The bottom edge of the first entry, half its height below its centre: a y of 100 and a height
  // of 40 give 80. It is read before stackWaiting moves that entry.
  stackBottom_ = placed[0]->localPosition().y - placed[0]->rectSize().y * 0.5f;
}

void LogicLv205::showPlaced(bool gone1, bool gone2, bool gone3) {
  bool goneNow[] = {gone1, gone2, gone3};
  for (size_t k = 0; k < placed.size() && k < 3; ++k) {
    // The active check lets an entry join stacked_ only once, though this runs every frame.
    if (!placed[k] || !goneNow[k] || placed[k]->activeSelf()) continue;
    placed[k]->setActive(true);
    stacked_.push_back(k);
  }
  stackWaiting(goneNow);
}

// Every waiting entry gets the same base, since any of them may go next. With the bottom at 80 and
// one shown entry 40 high, top is 120, and a waiting entry 30 high is centred at 135. Entries
// already gone keep the place they had while waiting.
void LogicLv205::stackWaiting(const bool goneNow[3]) {
  float top = stackBottom_;
  for (size_t k : stacked_) top += placed[k]->rectSize().y;
  for (size_t k = 0; k < placed.size() && k < 3; ++k) {
    if (!placed[k] || goneNow[k]) continue;
    engine::Vec3 p = placed[k]->localPosition();
    p.y = top + placed[k]->rectSize().y * 0.5f;
    placed[k]->setLocalPosition(p);
  }
}

void LogicLv205::btn() {
  if (t1) t1->setActive(false);
  if (t2) t2->setActive(true);
}

void LogicLv205::ToWin() { outcome::reportWin(); }
void LogicLv205::ToLose() { outcome::reloadLevel(); }

void LogicLv205::describe(engine::ClassBuilder<LogicLv205>& c) {
  c.field("g1", &LogicLv205::g1).required()
      .field("g2", &LogicLv205::g2).required()
      .field("g3", &LogicLv205::g3).required()
      .field("t1", &LogicLv205::t1)
      .field("t2", &LogicLv205::t2)
      .field("t", &LogicLv205::t).required()
      .field("f", &LogicLv205::f).required()
      .field("placed", &LogicLv205::placed)
      .method("btn", &LogicLv205::btn)
      .method("ToWin", &LogicLv205::ToWin)
      .method("ToLose", &LogicLv205::ToLose)
      .check([](const LogicLv205& l, engine::SelfCheck& out) {
        if (!l.placed.empty() && l.placed.size() != 3) out.report("placed", "must list one object for each of g1, g2, g3, or none");
      });
}
NOGGLE_COMPONENT(LogicLv205)

}  // namespace levels
