#pragma once
// Tap the cloud to make it rain; then tap each of the places once, each tap leaving a check mark.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv25 : public engine::Component {
 public:
  engine::Ref<engine::Image> yun;              // the cloud
  engine::Ref<engine::Image> rain;
  engine::Ref<engine::GameObject> qy;          // slides in once the rain falls
  engine::Ref<engine::GameObject> p;           // where the check marks go (the places' own parent)
  engine::Ref<engine::GameObject> _true;       // the check mark that is copied for each place
  int arrLenth = 8;                            // places to find

  void BtnYun();
  void BtnAnm(engine::GameObject* tr);
  void ToWin();
  void OnEnable() override;
  static void describe(engine::ClassBuilder<LogicLv25>& c);

 private:
  void markPlace(const engine::GameObject& place);
  bool isAct = false;
  std::vector<engine::Ref<engine::GameObject>> arr;  // the places already tapped
  int count = 0;
};

}  // namespace levels
