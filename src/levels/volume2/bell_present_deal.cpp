/*
 * Hides a bell in a randomly drawn present and judges which present is given away. Start() hangs
 * ring under the drawn one and adds a click listener to the buttons, through which touched()
 * answers with the bell or the rustle. onDrop() finds out which present was given and compares its
 * index with dealt_. The first drop that can be judged sets decided_, after which touches and
 * drops are ignored.
 */
#include "levels/volume2/bell_present_deal.h"

#include <limits>

#include "engine/object.h"
#include "engine/platform.h"
#include "engine/ui.h"
#include "framework/control_sound.h"
#include "framework/motion/shake.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void BellPresentDeal::Start() {
  if (presents.empty()) return;
  // Used as an index just below, so the upper bound has to be excluded: 4 presents allow 0 to 3.
  dealt_ = engine::platform::randomRange(0, static_cast<int>(presents.size()));
  if (ring && presents[static_cast<size_t>(dealt_)]) ring->setParent(presents[static_cast<size_t>(dealt_)].get(), false);
  engine::Ref<BellPresentDeal> me(this);
  for (size_t i = 0; i < presents.size(); ++i) {
    auto* button = presents[i] ? presents[i]->getComponent<engine::Button>() : nullptr;
    if (!button) continue;
    // The index is captured, not the present, because touched() compares it with dealt_. Presents
    // that are null or have no Button get no listener, so touched() does not test presents[i]
    // again.
    button->clickListeners.push_back([me, i] {
      if (me) me->touched(i);
    });
  }
}

// Shown afresh, the bell pops up and rings again.
void BellPresentDeal::touched(size_t i) {
  if (decided_) return;
  if (auto* wiggle = presents[i]->getComponent<framework::Shake>()) wiggle->ShakeAct();
  if (static_cast<int>(i) == dealt_ && ring) {
    // The bell may still be active from an earlier touch, and activating an active object would
    // not show it afresh, so it is switched off first.
    ring->setActive(false);
    ring->setActive(true);
    return;
  }
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(rustle);
}

// The present given away is the one that came to rest on its drag's target.
void BellPresentDeal::onDrop() {
  if (decided_) return;
  int given = -1;
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < presents.size(); ++i) {
    auto* drag = presents[i] ? presents[i]->getComponent<framework::DragMoveBase>() : nullptr;
    if (!drag || !drag->endP) continue;
    // The drop does not say which present it was, so each is measured against its own target:
    // distances of 3.2, 0 and 4.1 give index 1. On a tie the lower index stays.
    float d = engine::Vec3::distance(presents[i]->worldPosition(), drag->endP->worldPosition());
    if (d < nearest) {
      nearest = d;
      given = static_cast<int>(i);
    }
  }
  // With no present that has a target nothing is decided, and a later drop can still be judged.
  if (given < 0) return;
  // Set before the outcome starts, so a second drop cannot start another one on top of it.
  decided_ = true;
  if (given == dealt_) outcome::succeed(*this, _true.get());
  else outcome::failAndRestart(*this, _false.get());
}

void BellPresentDeal::ToWin() { outcome::reportWin(); }
void BellPresentDeal::ToLose() { outcome::reloadLevel(); }

void BellPresentDeal::describe(engine::ClassBuilder<BellPresentDeal>& c) {
  c.field("presents", &BellPresentDeal::presents).required()
      .field("ring", &BellPresentDeal::ring).required()
      .field("rustle", &BellPresentDeal::rustle)
      .field("_true", &BellPresentDeal::_true).required()
      .field("_false", &BellPresentDeal::_false).required()
      .method("ToWin", &BellPresentDeal::ToWin)
      .method("ToLose", &BellPresentDeal::ToLose)
      .check([](const BellPresentDeal& d, engine::SelfCheck& out) {
        // Reports what the code above passes over in silence: without a Button a present never
        // answers a touch, and without a target onDrop() never picks it.
        for (auto& p : d.presents) {
          if (!p) continue;
          if (!p->getComponent<engine::Button>()) out.report("presents", "each present needs a Button to be touched");
          auto* drag = p->getComponent<framework::DragMoveBase>();
          if (!drag || !drag->endP) out.report("presents", "each present needs a DragMoveBase with a target to be given");
        }
      });
}
NOGGLE_COMPONENT(BellPresentDeal)

}  // namespace levels
