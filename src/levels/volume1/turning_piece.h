#pragma once
// A drag piece that a tap turns: a tap (the piece's button, listed before this component so that a drag does
// not count as a tap) turns it a quarter turn, and a second tap turns it back. Only a piece standing upright
// (y set) fits where it belongs. The pieces of the assembly levels derive from this; a piece that misses
// stays where it was dropped.
#include <string>

#include "engine/tween.h"
#include "framework/drag_move_base.h"

namespace levels {

class TurningPiece : public framework::DragLogic {
 public:
  bool y = true;          // upright, the way it fits
  std::string snapSound;  // the effect played when a piece clicks into place
  std::string turnSound;  // the effect played when a tap turns it

  static constexpr float kTurn = 0.5f;        // seconds of a quarter turn
  static constexpr float kGlide = 0.5f;       // seconds of the glide onto a joint
  static constexpr float kWobble = 8;         // degrees a piece that does not fit rocks either way
  static constexpr float kBounce = 0.3f;      // seconds it takes to go back to where it was picked up

  void btn();

 protected:
  void press(const engine::PointerEvent& e) override;
  void dragTo(const engine::PointerEvent& e) override;
  void release() override;

  virtual bool mayTurn() const { return true; }
  virtual void dropped() {}
  // A piece lying the wrong way on its joint rocks on it, buzzes and bounces back to where it was picked up:
  // it does not fit like that (and, out of the joint's reach, it can be turned).
  void bounceOff();
  void playSnap() const { playEffect(snapSound); }
  bool near(const engine::GameObject* point) const;

  template <class T>
  static void describeTurning(engine::ClassBuilder<T>& c) {
    c.field("y", &TurningPiece::y)
        .field("snapSound", &TurningPiece::snapSound)
        .field("turnSound", &TurningPiece::turnSound)
        .method("btn", &TurningPiece::btn)
        .method("EnableButton", &TurningPiece::EnableButton);
  }

 private:
  void wobble();
  void playEffect(const std::string& name) const;
  engine::Tween turning_;
  engine::Vec3 pickedUp_;  // local position when the finger took it
};

}  // namespace levels
