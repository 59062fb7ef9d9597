/*
 * Draws one index when the component starts and uses it for both lists, so the picture shown and
 * the answer that input expects belong together.
 */
#include "levels/volume1/photo_deal.h"

#include "engine/platform.h"
#include "framework/input_to_pass_logic.h"

namespace levels {

void PhotoDeal::Start() {
  // Lists of unequal length are refused, since an index valid for photos could run past answers;
  // photo and input then keep what they had.
  if (!photo || !input || photos.empty() || photos.size() != answers.size()) return;
  // Relies on the upper bound being excluded: with 3 photos the index has to be 0, 1 or 2.
  size_t dealt = static_cast<size_t>(engine::platform::randomRange(0, static_cast<int>(photos.size())));
  photo->setSprite(photos[dealt]);
  input->answer = answers[dealt];
}

void PhotoDeal::describe(engine::ClassBuilder<PhotoDeal>& c) {
  c.field("photo", &PhotoDeal::photo)
      .required()
      .field("photos", &PhotoDeal::photos)
      .required()
      .field("answers", &PhotoDeal::answers)
      .field("input", &PhotoDeal::input)
      .required()
      .check([](const PhotoDeal& d, engine::SelfCheck& out) {
        if (d.answers.size() != d.photos.size()) out.report("answers", "needs one answer for each photo");
        for (auto& a : d.answers)
          if (a.empty()) out.report("answers", "has an empty answer");
      });
}
NOGGLE_COMPONENT(PhotoDeal)

}  // namespace levels
