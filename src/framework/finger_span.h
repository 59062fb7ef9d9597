#pragma once
// How far apart the first two fingers are from one frame to the next: what pinch and spread gestures read.
#include <optional>

#include "engine/input.h"

namespace framework {

class FingerSpan {
 public:
  struct Change {
    float before;
    float now;
  };

  // The fingers' positions now become the span's starting point.
  void remember() {
    auto& in = engine::Input::get();
    first_ = in.getTouch(0).position;
    second_ = in.getTouch(1).position;
  }

  // The span before and after this frame while two fingers are down and one of them moved (nothing otherwise);
  // a finger that has just come down starts the span afresh.
  std::optional<Change> step() {
    auto& in = engine::Input::get();
    if (in.touchCount() < 2) return std::nullopt;
    engine::Touch a = in.getTouch(0), b = in.getTouch(1);
    if (a.phase == engine::TouchPhase::Began || b.phase == engine::TouchPhase::Began) remember();
    if (a.phase != engine::TouchPhase::Moved && b.phase != engine::TouchPhase::Moved) return std::nullopt;
    Change change{(first_ - second_).length(), (a.position - b.position).length()};
    remember();
    return change;
  }

 private:
  engine::Vec2 first_, second_;
};

}  // namespace framework
