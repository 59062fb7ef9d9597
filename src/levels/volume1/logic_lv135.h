#pragma once
// A fire is laid log by log: each tap moves the next log onto the fireplace, and only with all three laid does
// the match light it. A match struck on too little wood just fizzles: on one or two logs a small flame (when the
// template has one) catches and dies.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv135 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> wood1;  // where each log lies before it is laid
  std::vector<engine::Ref<engine::GameObject>> wood2;  // each log laid on the fireplace
  engine::Ref<engine::GameObject> sz1, sz2;            // the match before and after lighting
  engine::Ref<engine::GameObject> p1, p2;              // the scene before and after the fire
  engine::Ref<engine::GameObject> smallFire;           // flares and dies on too little wood (fades itself)

  void WoodBtn();
  void SzBtn();
  void Burn();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv135>& c);

 private:
  int pass = 0;  // logs laid
  bool lit = false;
};

}  // namespace levels
