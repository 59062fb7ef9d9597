#pragma once
// Level 43: an eraser rubbed over a text area. The path it travels there is added up frame by frame;
// the text fades to half after the first stretch of rubbing and away after the second, which wins.
#include "engine/reflect.h"

namespace levels {

class LogicLv43 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> text;  // the writing that fades
  engine::Ref<engine::GameObject> t;     // success mark

  void Start() override;
  void Update(float dt) override;
  unsigned pointerHandlers() const override { return engine::kHandlesDrag; }
  void OnDrag(const engine::PointerEvent& e) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv43>& c);

 private:
  bool overTextArea() const;
  void fadeText(float alpha, bool wins);

  int disdance = 6000;  // path of the first fade; twice this for the second
  engine::Vec3 lastV;
  bool isIn = false;
  float distance = 0;
  bool text1 = false, text2 = false;
};

}  // namespace levels
