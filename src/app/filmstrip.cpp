#include "app/filmstrip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/contact_sheet.h"
#include "app/game_setup.h"
#include "app/script_runner.h"
#include "engine/app.h"

namespace app {

namespace {

constexpr int kThumbW = 270, kMostColumns = 8;

// Counts the frames since the level opened and grabs the ones the strip asks for.
class FrameTaker {
 public:
  FrameTaker(engine::App& app, const Options& o, int thumbH)
      : app_(app), o_(o), sheet_(o.stripFrames, std::min(o.stripFrames, kMostColumns), kThumbW, thumbH) {}

  // The first frame the level plays is its time 0.
  void levelOpened() {
    running_ = true;
    frame_ = -1;
    taken_ = 0;
  }
  void afterFrame() {
    if (!running_) return;
    ++frame_;
    takeDue();
  }
  bool done() const { return taken_ >= o_.stripFrames; }
  bool save() const { return sheet_.save(o_.out); }

 private:
  // Frame number of the k-th picture, on the fixed 1/60 s clock of the headless game.
  long frameOf(int k) const { return std::lround((o_.stripFrom + k * o_.stripEvery) / engine::App::kFixedStep); }
  void takeDue() {
    while (!done() && frame_ >= frameOf(taken_)) {
      app_.render();
      char label[32];
      std::snprintf(label, sizeof label, "%.2f s", static_cast<double>(frame_ * engine::App::kFixedStep));
      sheet_.place(taken_++, app_.grabFrame().get(), label);
    }
  }

  engine::App& app_;
  const Options& o_;
  ThumbnailSheet sheet_;
  bool running_ = false;
  long frame_ = 0;
  int taken_ = 0;
};

}  // namespace

int drawFilmstrip(engine::App& app, const Options& o, const std::function<void()>& setupAgain) {
  if (o.stripFrames < 1 || o.stripFrom < 0 || o.stripEvery <= 0) {
    std::fprintf(stderr, "--strip takes --from SECONDS >= 0, --every SECONDS > 0 and --frames K >= 1\n");
    return 2;
  }
  FrameTaker taker(app, o, std::max(1, kThumbW * o.height / o.width));
  auto open = [&] {
    openLevel(o.level);
    taker.levelOpened();
  };
  int code = 0;
  if (o.script.empty()) {
    startForPictures(app);
    open();
  } else {
    ScriptHooks hooks;
    hooks.beforeSteps = open;
    hooks.levelOpened = [&] { taker.levelOpened(); };
    hooks.afterFrame = [&] { taker.afterFrame(); };
    hooks.printEvents = false;
    code = runScript(app, o.script, "", setupAgain, hooks);
    if (code == 2) return code;
  }
  // The frames the script did not reach are taken after it, as the level goes on.
  while (!taker.done()) {
    app.step(engine::App::kFixedStep);
    taker.afterFrame();
  }
  return taker.save() ? code : 1;
}

}  // namespace app
