/*
 * Hosts the game on SDL: it opens a window or an offscreen surface, turns SDL events into Input
 * calls, steps the world and presents frames when the picture changed. init comes first, since it
 * creates the renderer that stepping and drawing use. In a window, windowFrame handles events,
 * steps, draws and returns how long the loop may sleep, which waitForInput then does on native
 * builds. layoutViewport keeps viewport_, through which pointer positions become the game's
 * bottom-up coordinates. The help and note overlays live in the persistent scene and so stay above
 * scene changes.
 */
#include "engine/app.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/audio/audio.h"
#include "engine/audio/haptics.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/media/text_rasterizer.h"
#include "engine/physics/physics_scene.h"
#include "engine/platform.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {

namespace {
constexpr float kPhoneAspect = 9.0f / 16.0f;
// A stall never jumps game time by more than this while something moves...
constexpr float kMostMovingStep = 0.1f;
// ...and while the screen rests, the loop still looks in this often, for logics that watch time each frame.
constexpr double kRestCheckSeconds = 0.1;
// Larger than kRestCheckSeconds, so an ordinary 0.1 s rest enters game time uncut.
constexpr float kMostRestingStep = 0.25f;
constexpr int kUnknownRefreshRate = 60;
constexpr int kSecondFinger = 1;
constexpr float kPairSpacing = 0.1f;  // Ctrl + drag: the second finger sits a tenth of the screen to the right
}  // namespace

bool App::init(const AppConfig& config) {
  config_ = config;
  if (config.headless) {
    // SDL picks its drivers while starting, so these hints must be set before SDL_Init.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Both conversions are off; otherwise one touch would also arrive as a mouse press and put down
  // two fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Headless starts no subsystem: the software renderer below draws into a plain surface and needs
  // no window.
  Uint32 flags = config.headless ? 0 : (SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
  if (SDL_Init(flags) != 0) {
    log::error(std::string("SDL could not start: ") + SDL_GetError());
    return false;
  }
  // Set before the window and renderer are made, so shutdown() can clean up even when init fails
  // further on.
  sdlStarted_ = true;
  IMG_Init(IMG_INIT_PNG);
  if (config.headless) {
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = offscreen_ ? SDL_CreateSoftwareRenderer(offscreen_) : nullptr;
  } else {
#if defined(__linux__) && !defined(__ANDROID__)
    // A desktop draws with SDL's own software renderer: frames come only when something changes, and it spares
    // the tens of megabytes a GL driver maps. A player can still choose one with SDL_RENDER_DRIVER.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0", SDL_HINT_DEFAULT);
#endif
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                               config.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software when no accelerated renderer can be made. If the window itself
    // failed, sdl_ stays null and the check below reports it.
    if (window_ && !sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdl_) {
    log::error(std::string("no renderer: ") + SDL_GetError());
    return false;
  }
  renderer_ = std::make_unique<Renderer>(sdl_);
  // Needs the renderer in place, both to read the true output size and to pass the viewport on.
  layoutViewport();
  Audio::open(config.audio && !config.headless);
  auto& hooks = platform::hooks();
  // The hooks capture this App's address, so it must stay alive and in place for as long as they
  // may be called.
  hooks.vibrate = [this] {
    if (!config_.headless && haptics::rumble(150)) return;
    nudgeLeft_ = 0.25f;  // no rumble on a desktop: a brief visible nudge instead
  };
  hooks.openUrl = [this](const std::string& address) {
    if (config_.headless) return;
    if (SDL_OpenURL(address.c_str()) != 0) log::error("could not open " + address + ": " + SDL_GetError());
  };
  // A physical keyboard always types (into the one answer field on screen, without a tap first); a screen
  // keyboard shows only while a field has the focus.
  bool screenKeyboard = SDL_HasScreenKeyboardSupport();
  hooks.textInput = [this, screenKeyboard](bool on) {
    // With a physical keyboard text input stays on from init, so focus changes have nothing to
    // switch.
    if (config_.headless || !screenKeyboard) return;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
  };
  hooks.quit = [this] { quit_ = true; };
  if (!config.headless && screenKeyboard) SDL_StopTextInput();
  if (!config.headless && !screenKeyboard) SDL_StartTextInput();
  World::get().setInputHook([] { Input::get().beginFrame(); });
  return true;
}

void App::shutdown() {
  if (!sdlStarted_) return;
  // The world and the engine's renderer go before the SDL renderer and window beneath them, and
  // SDL itself goes last.
  World::get().reset();
  renderer_.reset();
  TextRasterizer::shutdown();
  Audio::close();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  if (offscreen_) SDL_FreeSurface(offscreen_);
  sdl_ = nullptr;
  window_ = nullptr;
  offscreen_ = nullptr;
  IMG_Quit();
  SDL_Quit();
  // Makes a second shutdown() return at once.
  sdlStarted_ = false;
}

// The game keeps a phone's portrait shape: wider outputs get side bars, taller ones show more above and below.
void App::layoutViewport() {
  int w = config_.width, h = config_.height;
  if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
  int vw = w, vh = h;
  // A 1920x1080 output is wider than 9:16, so the width becomes round(607.5) = 608 and each side
  // bar (1920 - 608) / 2 = 656. A 1080x2400 output is narrower and keeps its full size.
  if (static_cast<float>(w) / h > kPhoneAspect) vw = static_cast<int>(std::round(h * kPhoneAspect));
  viewport_ = {(w - vw) / 2, (h - vh) / 2, vw, vh};
  World::get().setScreenSize(vw, vh);
  if (renderer_) renderer_->setViewport(viewport_);
}

void App::step(float seconds) {
  if (!config_.headless) updateDesktopGestures();  // headless, the acceleration is the script's to set
  // The clock advances first, so code run by the world's step sees the new time.
  platform::advanceClock(seconds);
  World::get().step(seconds);
  if (nudgeLeft_ > 0) {
    nudgeLeft_ -= seconds;
    // k falls from 1 to 0 over the quarter second, fading the sway from at most 12 units to none.
    // Once the time is up, the other branch puts the picture back in place.
    float k = std::max(0.0f, nudgeLeft_) / 0.25f;
    renderer_->setNudge({std::sin(nudgeLeft_ * 90.0f) * 12.0f * k, 0});
  } else {
    renderer_->setNudge({0, 0});
  }
}

void App::render() {
  renderer_->drawFrame();
  // Without a window the frame simply stays in the offscreen surface.
  if (window_) SDL_RenderPresent(sdl_);
}

bool App::saveScreenshot(const std::string& path) { return renderer_->saveScreenshot(path); }

SurfacePtr App::grabFrame() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  SurfacePtr frame = makeSurface(w, h);
  // A failed read gives null, so callers must check before using the frame.
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) != 0) return nullptr;
  return frame;
}

Vec2 App::toViewport(int x, int y) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdl_, &ow, &oh);
  // On a high-density display the output has more pixels than the window has points: at twice the
  // density, point 100 is pixel 200. A zero window size falls back to a scale of 1.
  float sx = ww ? static_cast<float>(ow) / ww : 1, sy = wh ? static_cast<float>(oh) / wh : 1;
  float px = x * sx - viewport_.x, py = y * sy - viewport_.y;
  // SDL counts y from the top and the game from the bottom, hence the flip.
  return {px, static_cast<float>(viewport_.h) - py};
}

// Undoes toViewport: flips y back, adds the viewport's offset, then scales pixels to window
// points.
Vec2 App::screenToWindow(Vec2 screen) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdl_, &ow, &oh);
  float sx = ow ? static_cast<float>(ww) / ow : 1, sy = oh ? static_cast<float>(wh) / oh : 1;
  return {(screen.x + viewport_.x) * sx, (viewport_.h - screen.y + viewport_.y) * sy};
}

void App::updateDesktopGestures() {
  // A real sensor reading wins over the keyboard tilt. g is a copy, so the shake added below never
  // builds up in tilt_.
  Vec3 g = deviceGravity_.value_or(tilt_);
  if (shakeLeft_ > 0) {
    shakeLeft_ -= kFixedStep;
    g.x += std::sin(shakeLeft_ * 60.0f) * 2.5f;
  }
  Input::get().setAcceleration(g);
}

void App::handleKey(const SDL_KeyboardEvent& k, bool down) {
  SDL_Keycode key = k.keysym.sym;
  InputField* field = InputField::keyboardTarget();
  if (down && !k.repeat) {
    // Escape closes an open help first and counts as Back only when there was none to close.
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !closeHelp()) Input::get().pressBack();
    else if (field && key == SDLK_BACKSPACE) {
      // An unreachable field still swallows the key; it just does not act on it.
      if (field->reachable()) field->backspace();
    }
    else if (field && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
      if (field->reachable()) field->submit();
    }
    else if (key == SDLK_F1) toggleHelp();
    else if (!field && key == SDLK_u) tilt_ = tilt_.y > 0 ? Vec3{0, -1, 0} : Vec3{0, 1, 0};
    else if (!field && key == SDLK_s) shakeLeft_ = 0.6f;
  }
  // While a field takes the keyboard, the arrows leave the tilt as it was.
  if (field) return;
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  // Opposite arrows held together cancel out.
  float tx = (keys[SDL_SCANCODE_RIGHT] ? 0.7f : 0) - (keys[SDL_SCANCODE_LEFT] ? 0.7f : 0);
  float tz = (keys[SDL_SCANCODE_UP] ? 0.7f : 0) - (keys[SDL_SCANCODE_DOWN] ? 0.7f : 0);
  tilting_ = tx != 0 || tz != 0;
  float upright = tilt_.y > 0 ? 1.0f : -1.0f;
  // Keeps the vector about one unit long: right alone gives x = 0.7 and y = sqrt(1 - 0.49), about
  // 0.71. The sign of y carries over, so a device turned over with U stays so while the arrows
  // tilt it. The max keeps rounding from putting a negative number under the root.
  tilt_ = {tx, upright * std::sqrt(std::max(0.0f, 1 - tx * tx - tz * tz)), -tz};
}

void App::handleEvent(const SDL_Event& e) {
  Input& in = Input::get();
  switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) layoutViewport();
      // The window's contents may be lost although the game has not changed, and windowFrame would
      // then present nothing without this flag.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
        redrawNeeded_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: redrawNeeded_ = true; break;
    case SDL_MOUSEBUTTONDOWN: {
      if (closeHelp()) break;  // the click that closes the help reaches nothing behind it
      Vec2 p = toViewport(e.button.x, e.button.y);
      if (e.button.button == SDL_BUTTON_LEFT) {
        leftDown_ = true;
        in.fingerDown(0, p);
        const SDL_Keymod mods = SDL_GetModState();
        // Shift mirrors the second finger around the press point, Ctrl carries it alongside, and
        // Shift wins when both are held. Neither applies while the right button has pinned that
        // finger, since all three share one finger id.
        spreading_ = (mods & KMOD_SHIFT) && !secondPinned_;
        pairing_ = (mods & KMOD_CTRL) && !spreading_ && !secondPinned_;
        if (spreading_) {
          spreadCentre_ = p;
          in.fingerDown(kSecondFinger, p);
        } else if (pairing_) {
          pairOffset_ = {viewport_.w * kPairSpacing, 0};
          in.fingerDown(kSecondFinger, p + pairOffset_);
        }
      } else if (e.button.button == SDL_BUTTON_RIGHT && !spreading_ && !pairing_) {
        secondPinned_ = true;
        // The pinned finger stays where it was put until the right button is released, while the
        // left button moves the first.
        in.fingerDown(kSecondFinger, p);
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      if (!leftDown_) break;
      Vec2 p = toViewport(e.motion.x, e.motion.y);
      in.fingerMove(0, p);
      // Mirrors through the centre: pressed at x = 200 and dragged to 230, the second finger goes
      // to 400 - 230 = 170, so the two spread evenly.
      if (spreading_) in.fingerMove(kSecondFinger, spreadCentre_ * 2.0f - p);
      if (pairing_) in.fingerMove(kSecondFinger, p + pairOffset_);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && leftDown_) {
        leftDown_ = false;
        in.fingerUp(0);
        // Lifts the second finger only if this press put it down; a pinned one waits for the right
        // button.
        if (spreading_ || pairing_) in.fingerUp(kSecondFinger);
        spreading_ = pairing_ = false;
      } else if (e.button.button == SDL_BUTTON_RIGHT && secondPinned_) {
        secondPinned_ = false;
        in.fingerUp(kSecondFinger);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Real touchscreens: fingers after the desktop stand-ins. SDL gives positions across the whole
      // output, side bars included.
      int id = 2 + static_cast<int>(e.tfinger.fingerId % 64);
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(sdl_, &ow, &oh);
      // Touch positions are fractions of the output, so they scale straight to pixels without the
      // window-to-output step of toViewport.
      Vec2 p{e.tfinger.x * ow - viewport_.x, viewport_.h - (e.tfinger.y * oh - viewport_.y)};
      if (e.type == SDL_FINGERDOWN && closeHelp()) break;
      if (e.type == SDL_FINGERDOWN) in.fingerDown(id, p);
      else if (e.type == SDL_FINGERMOTION) in.fingerMove(id, p);
      else in.fingerUp(id);
      break;
    }
    case SDL_KEYDOWN: handleKey(e.key, true); break;
    case SDL_KEYUP: handleKey(e.key, false); break;
    case SDL_TEXTINPUT:
      if (InputField* f = InputField::keyboardTarget(); f && f->reachable()) f->typeText(e.text.text);
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      // Flipped scrolling reports the opposite sign, so it is turned back here.
      float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;  // trackpads give parts of a notch
      in.turnWheel(toViewport(x, y), notches);
      break;
    }
    default: break;
  }
}

// Returns whether the help was open, which lets callers swallow the key, click or touch that
// closed it.
bool App::closeHelp() {
  GameObject* help = World::get().persistentScene().findRoot("ControlsHelp");
  if (!help || !help->activeSelf()) return false;
  help->setActive(false);
  return true;
}

namespace {
// A full-screen layer of the persistent scene, over every scene.
GameObject* addOverlay(const char* name) {
  auto root = std::make_unique<GameObject>(name);
  root->addComponent<Canvas>();
  GameObject* raw = World::get().persistentScene().addRoot(std::move(root));
  raw->setActive(false);
  raw->setActive(true);
  return raw;
}

Text* addLabel(GameObject* parent, Vec2 pos, Vec2 size, const std::string& words, float fontSize, TextAnchor align) {
  auto label = std::make_unique<GameObject>("Text");
  label->anchoredPosition = pos;
  label->sizeDelta = size;
  auto* t = label->addComponent<Text>();
  t->text = words;
  t->fontSize = fontSize;
  t->color = Color::fromHex(0xFFFFFF);
  t->alignment = align;
  t->bestFit = true;
  // The smallest size allowed is 60 percent of the asked one: 44 may shrink to 26.4.
  t->minSize = fontSize * 0.6f;
  t->raycastTarget = false;
  // Ownership moves to the parent but the object stays at its address, so t remains valid to
  // return.
  parent->addChild(std::move(label));
  return t;
}
}  // namespace

void App::toggleHelp() {
  // Without a supplier of help text there is nothing to show.
  if (!helpText_) return;
  World& w = World::get();
  // The overlay is built once and then switched on and off. closeHelp() finds it by the same name,
  // so the two must match.
  if (GameObject* help = w.persistentScene().findRoot("ControlsHelp")) {
    help->setActive(!help->activeSelf());
    if (help->activeSelf())
      if (auto* t = help->getComponentInChildren<Text>()) t->text = helpText_();  // the language may have changed
    return;
  }
  GameObject* root = addOverlay("ControlsHelp");
  auto dim = std::make_unique<GameObject>("Dim");
  // Anchors at opposite corners with no extra size stretch the shade over the whole canvas.
  dim->anchorMin = {0, 0};
  dim->anchorMax = {1, 1};
  dim->sizeDelta = {0, 0};
  auto* img = dim->addComponent<Image>();
  img->color = Color::fromHex(0x2E3440, 0.92f);
  GameObject* shade = root->addChild(std::move(dim));
  addLabel(shade, {0, 0}, {920, 1300}, helpText_(), 44, TextAnchor::MiddleLeft);
}

void App::showNote(const std::string& words, float seconds) {
  GameObject* note = addOverlay("ControlsNote");
  auto pill = std::make_unique<GameObject>("Pill");
  // Anchored to the middle of the bottom edge, with its position 130 units up.
  pill->anchorMin = pill->anchorMax = {0.5f, 0};
  pill->anchoredPosition = {0, 130};
  pill->sizeDelta = {900, 110};
  auto* img = pill->addComponent<Image>();
  img->color = Color::fromHex(0x2E3440, 0.9f);
  img->raycastTarget = false;
  GameObject* shown = note->addChild(std::move(pill));
  addLabel(shown, {0, 0}, {840, 90}, words, 44, TextAnchor::MiddleCenter);
  // Held as a Ref because the note may be destroyed before its time is up.
  Ref<GameObject> self(note);
  // An empty tween serves as the timer; unscaled, it also runs out while game time is stopped.
  tween::custom(nullptr, seconds, [](float) {}).unscaled().onComplete([self] {
    if (self) World::get().destroy(self.get());
  });
}

void App::runWindow() {
  // Timing starts here, so the first step does not include the time spent in init.
  lastPass_ = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
  // The browser runs a pass on each of its frames and cannot be made to wait; a pass draws only what changed.
  emscripten_set_main_loop_arg([](void* app) { static_cast<App*>(app)->windowFrame(); }, this, 0, 1);
#else
  while (!quit_) waitForInput(windowFrame());
#endif
}

double App::windowFrame() {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  // Taken before the events are read, so the work of handling them counts towards the time spent.
  Uint64 start = SDL_GetPerformanceCounter();
  bool input = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    handleEvent(e);
    input = true;
  }
  float dt = static_cast<float>((start - lastPass_) / freq);
  lastPass_ = start;
  // moving_ still holds the previous pass's verdict, which chose the wait that dt now measures.
  // After a 3 s stall the game moves on by 0.1 s if it was moving and by 0.25 s if at rest.
  step(std::min(dt, moving_ ? kMostMovingStep : kMostRestingStep));

  bool changed = renderer_->prepareFrame();
  if (changed || redrawNeeded_) {
    renderer_->drawPrepared();
    SDL_RenderPresent(sdl_);
    redrawNeeded_ = false;
  }

  World& world = World::get();
  // The nearest moment at which a world timer or a tween needs the loop again.
  double due = std::min(world.secondsUntilDue(), Tweens::get().secondsUntilMoving(world.timeScale()));
  // One of these is enough to keep full frame rate: a handled event, a changed picture, work
  // already due, a held control or a moving body.
  moving_ = input || changed || due <= 0 || handsOnControls() || PhysicsScene::anyBodyMoving();
  if (moving_) {
    double spent = (SDL_GetPerformanceCounter() - start) / freq;
    // At 60 Hz a frame lasts about 16.7 ms, so 5 ms of work leaves about 11.7 ms to wait; a slow
    // frame leaves none.
    return std::max(0.0, frameInterval() - spent);
  }
  return std::min(due, kRestCheckSeconds);
}

// A finger down, a tilt key held, a shake or a nudge running: the game moves with them every frame.
bool App::handsOnControls() const {
  return Input::get().anyFingerDown() || leftDown_ || secondPinned_ || tilting_ || shakeLeft_ > 0 || nudgeLeft_ > 0;
}

// Vsync paces presenting where the renderer has it; the same wait caps the frames where it has not.
double App::frameInterval() const {
  SDL_DisplayMode mode;
  // SDL reports a rate of 0 when it does not know it, so that case falls back to 60, as does
  // having no window.
  int rate = window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate
                                                                                              : kUnknownRefreshRate;
  return 1.0 / rate;
}

void App::waitForInput(double seconds) {
  // Rounds to whole milliseconds: 0.0117 s waits 12 ms, and less than half a millisecond does not
  // wait at all.
  int ms = static_cast<int>(std::lround(seconds * 1000));
  if (ms <= 0) return;
  // A video driver without input (SDL's dummy one) cannot be waited on: SDL would poll it every millisecond.
  const char* driver = SDL_GetCurrentVideoDriver();
  // The delay sleeps out the full time, while the event wait ends early on input. Passing null
  // leaves that event in the queue for the next windowFrame to poll.
  if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) SDL_Delay(static_cast<Uint32>(ms));
  else SDL_WaitEventTimeout(nullptr, ms);
}

}  // namespace engine
