#pragma once
// A cart under the level's physics, driven left and right with two hold buttons or carried by its DragMove.
// It wins once it rests on the ledge, and a fall below the ledge restarts the level. Right of x -15 and
// below y 339 it can only be driven, so a carried cart has to be lifted over the gap.
#include "engine/physics/rigidbody2d.h"
#include "engine/reflect.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv85 : public engine::Component {
 public:
  engine::Ref<framework::DragMove> dm;  // the cart's drag
  engine::Ref<engine::GameObject> t, f;  // success and failure marks

  void Start() override;
  void Update(float dt) override;
  void LD();
  void LU();
  void RD();
  void RU();
  // The cart in a finger's hold floats with it instead of slipping out under gravity.
  void CartDown();
  void CartUp();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv85>& c);

 private:
  void hold(bool& button, bool down);
  void drive(float dt);
  engine::Rigidbody2D* body() const;

  bool l = false, r = false;  // buttons held
  engine::Vec3 q;             // rotation at start
  bool win = false, lose = false;
  engine::Vec3 v3win;         // where the cart came to rest on the ledge
};

}  // namespace levels
