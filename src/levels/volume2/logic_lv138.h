#pragma once
// The slots that the pieces of a LogicLv138Drag level share: a slot a piece took is emptied from endPs, so no
// other piece can take it; endPsSave keeps every slot, to give back the one a piece leaves (level 226 mode).
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv138 : public engine::Component {
 public:
  inline static engine::Ref<LogicLv138> instance;

  std::vector<engine::Ref<engine::GameObject>> endPs;      // the free slots
  std::vector<engine::Ref<engine::GameObject>> endPsSave;  // every slot, never changed
  std::vector<bool> lv226b;                                // per piece: it sits in its own slot

  void Awake() override;
  static void describe(engine::ClassBuilder<LogicLv138>& c);
};

}  // namespace levels
