#pragma once
// Level 43: an eraser rubbed over chalk writing. The writing is cut into small cells; wherever the eraser
// passes, the cells of the writing under it are wiped at once (a patch of clean board covers them), and the
// level is won when every cell that held chalk has been wiped. The eraser and the writing share a parent.
#include <vector>

#include "engine/reflect.h"
#include "engine/sprite.h"

namespace levels {

class LogicLv43 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> text;  // the writing (a Text)
  engine::Ref<engine::GameObject> t;     // success mark
  engine::SpriteRef wiped;               // the patch of clean board laid over a wiped cell

  void Start() override;
  unsigned pointerHandlers() const override { return engine::kHandlesDrag; }
  void OnDrag(const engine::PointerEvent& e) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv43>& c);

  static constexpr float kCell = 24;                        // UI units of the writing
  static constexpr float kRubHalfW = 105, kRubHalfH = 45;   // the eraser's felt, around its centre

 private:
  struct Cell {
    engine::Vec2 centre;  // in the writing's units
    engine::GameObject* patch = nullptr;
  };
  void findChalk();
  void wipeUnderEraser();

  std::vector<Cell> chalk_;  // cells still holding chalk
  bool done_ = false;
};

}  // namespace levels
