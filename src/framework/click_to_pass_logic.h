#pragma once
// One right thing to tap among wrong ones, or a go button that checks whether something was moved into place.
#include "engine/reflect.h"

namespace framework {

class ClickToPassLogic : public engine::Component {
 public:
  inline static ClickToPassLogic* Instance = nullptr;
  bool isNeedRestart = false;
  engine::Ref<engine::GameObject> _true, _false;
  bool movedToEnd = false;
  bool isLv81 = false;
  engine::Ref<engine::GameObject> lv81Car;
  bool isLv41 = false;
  int lv41num = 0;
  // Optional: what must be moved before the go button counts; until then a press only nudges it.
  engine::Ref<engine::GameObject> lookFirst;

  void TrueClick(engine::GameObject* mark);
  void FalseClick(engine::GameObject* mark);
  void MoveToEndClick();
  void ToWin();
  void ToLose();

  void Start() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
  static void describe(engine::ClassBuilder<ClickToPassLogic>& c);

 private:
  void driveCar(float x);
  void nudgeToLook();
};

}  // namespace framework
