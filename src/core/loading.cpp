// The boot scene: restores progress behind a short loading bar, then opens the game or the level grid.
#include "core/game_state.h"
#include "engine/reflect.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace core {

// The bar, the label and the delayed scene change run side by side; none waits for another.
class Loading : public engine::Component {
 public:
  engine::Ref<engine::Image> slider;
  engine::Ref<engine::Text> text;
  std::shared_ptr<engine::SceneLoad> async;

  void Start() override {
    if (slider) engine::tween::fillTo(slider->gameObject(), 1.0f, 1.0f);
    StartCoroutine(animateLabel());
    // Must be set before OpenNextScene runs, which picks the scene from it.
    GameState::chosenLevel = levelPlaying();
    Invoke(&Loading::OpenNextScene, 0.5f);
  }

  // Once level 332 is passed progress is 333, above maxLevel, so scene 1 opens; otherwise scene 2.
  void OpenNextScene() { async = engine::World::get().loadSceneAsync(GameState::chosenLevel <= GameState::maxLevel ? 2 : 1); }

  static void describe(engine::ClassBuilder<Loading>& c) {
    c.field("slider", &Loading::slider).field("text", &Loading::text).method("OpenNextScene", &Loading::OpenNextScene);
  }

 private:
  engine::Task animateLabel() {
    for (int step = 0; step < 9999; ++step) {
      // The language is read again on each step, so a change shows within 0.2 seconds.
      bool spanish = plainStore().getString("Multilingualism", "") == "es";
      // Steps 0, 1, 2, 3 give one, two, three and again one dot.
      std::string dots(static_cast<size_t>(step % 3 + 1), '.');
      if (text) text->text = (spanish ? "Cargando" : "Loading") + dots;
      co_await engine::wait(0.2f);
    }
  }
};
NOGGLE_COMPONENT(Loading)

}  // namespace core
