#pragma once
// Level 109's photo: each time the level starts, one of several photos is chosen at random, and the typed answer
// it asks for goes with it. A guessed number cannot be carried over restarts; the loaded photo always tells.
#include <string>
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace framework {
class InputToPassLogic;
}

namespace levels {

class PhotoDeal : public engine::Component {
 public:
  engine::Ref<engine::Image> photo;
  std::vector<engine::SpriteRef> photos;
  std::vector<std::string> answers;  // what each photo asks to be typed, in the order of `photos`
  engine::Ref<framework::InputToPassLogic> input;

  void Start() override;
  static void describe(engine::ClassBuilder<PhotoDeal>& c);
};

}  // namespace levels
