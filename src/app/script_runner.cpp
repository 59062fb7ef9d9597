/*
 * Plays a test script against the running game, one line at a time, on fixed frames instead of
 * real time. runScript reads the file, boots the game and hands each line to a Runner, which turns
 * it into finger, sensor or keyboard input and then steps the game so that the input takes effect.
 * Events and log lines are collected as they happen, and expectations search that list or poll the
 * live scene until they hold or time out. The first step that fails ends the script.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/game_setup.h"
#include "core/game_sence_ctr.h"
#include "core/stores.h"
#include "engine/app.h"
#include "engine/events.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/media/file_access.h"
#include "engine/platform.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace app {

namespace {

using engine::Vec2;
using Json = nlohmann::json;

constexpr float kExpectTimeout = 10.0f;

// The text of a line after its first n words, with its own spacing (one separating space dropped).
std::string textAfterWords(const std::string& line, int n) {
  // Example: for "expect text Title Well  done" and n = 3 the result is "Well  done", with both
  // inner spaces. A line with too few words gives an empty text.
  size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) return "";
    at = line.find_first_of(" \t", at);
    if (at == std::string::npos) return "";
  }
  std::string rest = line.substr(at + 1);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r')) rest.pop_back();
  return rest;
}

// Numbers in a step, read so that no spelling of them (digits past int's range, "nan", "1e999") misbehaves.
int wholeNumber(const std::string& word) {
  // The whole word must be a number: "12" gives 12, while "12a", "+5" and an empty word give 0.
  int number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  return error == std::errc() && end == word.data() + word.size() ? number : 0;
}

// A finger's index for a step's finger number "1" to "10", or -1 for anything else.
int fingerIndex(const std::string& word) {
  const int number = wholeNumber(word);
  return number >= 1 && number <= 10 ? number - 1 : -1;
}

float realNumber(const std::string& word) {
  // Unlike wholeNumber this accepts trailing letters, so "0.5s" is 0.5. A word with no number at
  // the front is 0.
  const float number = std::strtof(word.c_str(), nullptr);
  return std::isfinite(number) ? number : 0.0f;
}

// A step lasts at most ten minutes of game time, more than any level's timer.
float duration(const std::string& word) { return std::clamp(realNumber(word), 0.0f, 600.0f); }

constexpr const char* kFingerRange = "fingers are numbered 1 to 10";


// Declared ahead of their bodies because Runner's inline methods call them.
engine::GameObject* objectAt(const std::string& path);
bool pointOf(const std::string& target, Vec2& screen, std::string& why);

// Carries out the steps of one script and remembers what must last between them: the events so
// far, how far expectations have used them up, and where the fingers are. It takes over the global
// event and log sinks while it lives, so two runners must not overlap.
class Runner {
 public:
  Runner(engine::App& app, std::function<void()> setupAgain, const ScriptHooks& hooks)
      : app_(app), setupAgain_(std::move(setupAgain)), hooks_(hooks) {
    engine::events::setSink([this](const Json& e) {
      events_.push_back(e);
      if (hooks_.printEvents) std::cout << e.dump() << "\n";
    });
    // Log lines are sent on as events, so they land in the same list and output, in order with the
    // rest.
    engine::log::setSink([](const std::string& line) { engine::events::emit({{"event", "log"}, {"text", line}}); });
  }
  ~Runner() {
    // The event sink holds this pointer, so it must be removed before the object goes.
    engine::events::setSink(nullptr);
    engine::log::setSink(nullptr);
  }

  // Runs one step; returns an empty string when it held, else why not.
  std::string run(const std::vector<std::string>& w, const std::string& line);
  // Steps pass game time through here, so the afterFrame hook sees every frame they cause.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      app_.step(engine::App::kFixedStep);
      if (hooks_.afterFrame) hooks_.afterFrame();
    }
  }
  // Rounds to whole frames and plays at least one: 0.5 s is 30 frames, and 0 s is still 1.
  void seconds(float s) { frames(std::max(1, static_cast<int>(std::lround(s / engine::App::kFixedStep)))); }

 private:
  bool point(const std::string& target, Vec2& screen, std::string& why) const { return pointOf(target, screen, why); }
  engine::GameObject* object(const std::string& path) const { return objectAt(path); }
  std::string expect(const std::vector<std::string>& w);
  // Index of the first matching event since the mark, or -1.
  long eventSince(const std::function<bool(const Json&)>& match) const;
  void moveFinger(int finger, Vec2 from, Vec2 to, float duration);

  engine::App& app_;
  std::function<void()> setupAgain_;
  // A reference, not a copy: the caller's hooks must outlive the runner.
  const ScriptHooks& hooks_;
  // Grows through the whole run and is never trimmed, because mark_ is an index into it.
  std::vector<Json> events_;
  std::string rest_;     // the step's line after its first three words, spaces kept (texts to expect)
  size_t mark_ = 0;      // events before this index belong to earlier expectations
  // Last screen position of each finger set by press or moveFinger. The move step starts from it,
  // so a finger should be pressed first.
  Vec2 fingers_[10];
};

// Finds an object by one of three path forms: "@Name" searches active objects by name,
// "/Root/child" starts at a scene root, and anything else is relative to the current level's
// prefab. Returns null when nothing matches.
engine::GameObject* objectAt(const std::string& path) {
  auto& world = engine::World::get();
  if (path.empty()) return nullptr;
  if (path[0] == '@') {
    std::string rest = path.substr(1);
    size_t split = rest.find("//");
    if (split == std::string::npos) return world.findActive(rest);
    engine::GameObject* parent = world.findActive(rest.substr(0, split));
    std::string below = rest.substr(split + 2);
    // Example: "@Panel//Row/Icon" finds the active Panel, then Row at any depth below it, then
    // Icon by path from Row. Without a further slash Row itself is the result.
    size_t slash = below.find('/');
    engine::GameObject* found = parent ? parent->findDescendant(below.substr(0, slash), true) : nullptr;
    return found && slash != std::string::npos ? found->find(below.substr(slash + 1)) : found;
  }
  if (path[0] == '/') {
    std::string rest = path.substr(1);
    size_t slash = rest.find('/');
    engine::GameObject* found = nullptr;
    // A scene that has the root but not the rest of the path leaves found null, so the search goes
    // on in the next scene.
    world.forEachLiveScene([&](engine::Scene& s) {
      if (found) return;
      if (auto* root = s.findRoot(rest.substr(0, slash)))
        found = slash == std::string::npos ? root : root->find(rest.substr(slash + 1));
    });
    return found;
  }
  auto* game = core::GameSenceCtr::instance;
  if (!game || !game->gamePrefab) return nullptr;
  return game->gamePrefab->find(path);
}

// Turns a step's target into a screen position. "540,960" is a canvas point and needs no object.
// Other targets name an object that must be active, and a target with a comma that does not read
// as two numbers is tried as an object path too.
bool pointOf(const std::string& target, Vec2& screen, std::string& why) {
  float x, y;
  char comma;
  std::istringstream in(target);
  if (target.find(',') != std::string::npos && (in >> x >> comma >> y) && comma == ',') {
    screen = engine::Input::canvasToScreen({x, y});
    return true;
  }
  engine::GameObject* obj = objectAt(target);
  if (!obj || !obj->activeInHierarchy()) {
    why = "no active object '" + target + "'";
    return false;
  }
  // Aims at the middle of the rectangle, not at the object's origin: a minimum of (0, -20) and a
  // size of (100, 40) give the local point (50, 0). The world matrix is applied afterwards, so the
  // point follows the object's place, turn and scale.
  engine::Vec2 mn = obj->rectMin(), s = obj->rectSize();
  engine::Vec2 centre = obj->worldMatrix().apply(mn + s * 0.5f);
  screen = engine::Input::worldToScreen({centre.x, centre.y, 0});
  return true;
}

void Runner::moveFinger(int finger, Vec2 from, Vec2 to, float duration) {
  // 0.2 s gives 12 moves, one per frame. Counting from 1 makes the last t exactly 1, so the finger
  // ends on the target.
  int steps = std::max(1, static_cast<int>(std::lround(duration / engine::App::kFixedStep)));
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    engine::Input::get().fingerMove(finger, from + (to - from) * t);
    frames(1);
  }
  fingers_[finger] = to;
}

// Only looks: moving the mark is left to eventNamed, once the match is accepted.
long Runner::eventSince(const std::function<bool(const Json&)>& match) const {
  for (size_t i = mark_; i < events_.size(); ++i)
    if (match(events_[i])) return static_cast<long>(i);
  return -1;
}

// Turns the words into a test called holds, then plays frames until it passes. The tests look
// their objects up again on each try, so an object may appear, or be replaced, while the step
// waits.
std::string Runner::expect(const std::vector<std::string>& w) {
  if (w.size() < 2) return "expect needs what to expect";
  const std::string& what = w[1];
  // An event expectation consumes the events up to the one it matched, so several can follow one action.
  std::function<bool()> holds;
  auto eventNamed = [&](const std::string& name, std::function<bool(const Json&)> extra) {
    return [this, name, extra] {
      long at = eventSince([&](const Json& e) { return e.value("event", "") == name && extra(e); });
      // Example: a win matched at index 7 sets the mark to 8, so a sound at index 5 can no longer
      // be expected. Expectations must follow the order of the events.
      if (at >= 0) mark_ = static_cast<size_t>(at) + 1;
      return at >= 0;
    };
  };
  auto any = [](const Json&) { return true; };
  if (what == "win") holds = eventNamed("win", any);
  else if (what == "restart") holds = eventNamed("restart", any);
  else if (what == "sound" && w.size() == 3) {
    std::string name = w[2];
    // Matches the sound whether or not it was muted; the four-word form below insists on muted.
    holds = eventNamed("sound", [name](const Json& e) { return e.value("name", "") == name; });
  } else if (what == "sound" && w.size() == 4 && w[3] == "muted") {
    std::string name = w[2];
    holds = eventNamed("sound", [name](const Json& e) { return e.value("name", "") == name && e.value("muted", false); });
  } else if (what == "analytics" && (w.size() == 3 || w.size() == 5)) {
    std::string name = w[2], param = w.size() == 5 ? w[3] : "", value = w.size() == 5 ? w[4] : "";
    holds = eventNamed("analytics", [name, param, value](const Json& e) {
      if (e.value("name", "") != name) return false;
      // With only a name given, any parameters will do. Otherwise the parameter must be a string
      // equal to the expected word, so a numeric value does not match.
      if (param.empty()) return true;
      const Json& params = e.contains("params") ? e["params"] : Json::object();
      return params.contains(param) && params[param].is_string() && params[param].get<std::string>() == value;
    });
  } else if (what == "attribution" && w.size() == 3) {
    std::string token = w[2];
    holds = eventNamed("attribution", [token](const Json& e) { return e.value("token", "") == token; });
  } else if (what == "url" && w.size() == 3) {
    std::string address = w[2];
    holds = eventNamed("url", [address](const Json& e) { return e.value("address", "") == address; });
  } else if (what == "vibrate") holds = eventNamed("vibrate", any);
  else if (what == "scene" && w.size() == 3) {
    int index = wholeNumber(w[2]);
    // An event without an index reads as -1, so it is not mistaken for scene 0.
    holds = eventNamed("scene", [index](const Json& e) { return e.value("index", -1) == index; });
  } else if (what == "level" && w.size() == 3) {
    int level = wholeNumber(w[2]);
    holds = eventNamed("level", [level](const Json& e) { return e.value("level", -1) == level; });
  } else if (what == "view" && w.size() == 4) {
    std::string name = w[2];
    bool open = w[3] == "open";
    holds = [this, name, open] {
      auto* obj = name.find('/') == std::string::npos ? engine::World::get().findActive(name) : object(name);
      // A missing object counts as closed, and any last word other than "open" expects closed.
      return (obj && obj->activeInHierarchy()) == open;
    };
  } else if (what == "stored" && w.size() >= 4) {
    std::string key = w[2], value = w[3];
    // "(none)" expects a key that holds nothing.
    holds = [key, value] { return core::storedText(key) == (value == "(none)" ? "" : value); };
  } else if (what == "text" && w.size() >= 4) {
    // Uses the rest of the line instead of w[3], so the expected text may hold several words and
    // its exact spacing.
    std::string path = w[2], value = rest_;
    holds = [this, path, value] {
      auto* obj = object(path);
      auto* text = obj ? obj->getComponent<engine::Text>() : nullptr;
      return text && text->text == value;
    };
  } else if (what == "sprite" && w.size() == 4) {
    std::string path = w[2], name = w[3];
    holds = [this, path, name] {
      auto* obj = object(path);
      auto* image = obj ? obj->getComponent<engine::Image>() : nullptr;
      return image && image->sprite.name == name;
    };
  } else if (what == "fill" && w.size() == 4) {
    std::string path = w[2];
    float amount = realNumber(w[3]);
    holds = [this, path, amount] {
      auto* obj = object(path);
      auto* image = obj ? obj->getComponent<engine::Image>() : nullptr;
      return image && std::fabs(image->fillAmount - amount) < 0.01f;
    };
  } else if (what == "time" && w.size() == 3 && (w[2] == "stopped" || w[2] == "running")) {
    bool stopped = w[2] == "stopped";
    holds = [stopped] { return (engine::World::get().timeScale() == 0) == stopped; };
  } else {
    return "unknown expectation '" + what + "'";
  }
  int limit = static_cast<int>(kExpectTimeout / engine::App::kFixedStep);
  // Tests before each frame, so something already true passes without spending game time. The
  // limit is about 600 frames.
  for (int i = 0; i <= limit; ++i) {
    if (holds()) return "";
    frames(1);
  }
  return "did not hold within 10 s";
}

// Each branch below checks its word count, so a known command with too few words falls through to
// the error at the end. The words must not be empty; runScript skips blank lines.
std::string Runner::run(const std::vector<std::string>& w, const std::string& line) {
  rest_ = textAfterWords(line, 3);
  const std::string& cmd = w[0];
  auto& in = engine::Input::get();
  std::string why;
  Vec2 a, b;
  auto needs = [&](size_t n) { return w.size() >= n; };
  if (cmd == "expect") return expect(w);
  if (cmd == "level" && needs(2)) {
    openLevel(wholeNumber(w[1]));
    // Called before any frame is played, so a frame counter started by the hook sees the level's
    // first frame.
    if (hooks_.levelOpened) hooks_.levelOpened();
    frames(2);
    return "";
  }
  if (cmd == "reboot") {  // quits and starts the game again on the same data folder
    // The order matters: shutting down empties the world and closes the stores, setupAgain_ must
    // prepare them again, and only then can the boot scene load. Events and the mark are kept
    // across the restart.
    shutdownGame();
    setupAgain_();
    startGame();
    frames(1);
    return "";
  }
  if (cmd == "clock" && needs(2)) {  // sets the local date and time, as if the player came back later
    int64_t at = 0;
    if (!engine::platform::parseLocalTime(w[1], at)) return "clock takes YYYY-MM-DDTHH:MM:SS";
    engine::platform::setClockStart(at);
    frames(1);
    return "";
  }
  if (cmd == "wait" && needs(2)) {
    seconds(duration(w[1]));
    return "";
  }
  if (cmd == "tap" && needs(2)) {
    if (!point(w[1], a, why)) return why;
    in.fingerDown(0, a);
    // Frames between down and up let the game see the press before the release.
    frames(2);
    in.fingerUp(0);
    frames(2);
    return "";
  }
  if (cmd == "press" && needs(2)) {
    if (!point(w[1], a, why)) return why;
    int finger = w.size() > 2 ? fingerIndex(w[2]) : 0;
    if (finger < 0) return kFingerRange;
    in.fingerDown(finger, a);
    // Remembered because the finger stays down after this step, and a later move starts here.
    fingers_[finger] = a;
    frames(1);
    return "";
  }
  if (cmd == "move" && needs(3)) {
    int finger = fingerIndex(w[1]);
    if (finger < 0) return kFingerRange;
    if (!point(w[2], b, why)) return why;
    // The target was turned into a fixed point just above, so the finger does not chase an object
    // that moves meanwhile.
    moveFinger(finger, fingers_[finger], b, w.size() > 3 ? duration(w[3]) : 0.2f);
    return "";
  }
  if (cmd == "release") {
    int finger = w.size() > 1 ? fingerIndex(w[1]) : 0;
    if (finger < 0) return kFingerRange;
    in.fingerUp(finger);
    frames(1);
    return "";
  }
  if (cmd == "drag" && needs(4) && w[2] == "to") {
    // Both ends are found before the finger lands, so a touch that moves or hides the target does
    // not change the path.
    if (!point(w[1], a, why) || !point(w[3], b, why)) return why;
    in.fingerDown(0, a);
    frames(1);
    moveFinger(0, a, b, w.size() > 4 ? duration(w[4]) : 0.5f);
    in.fingerUp(0);
    frames(2);
    return "";
  }
  if (cmd == "drag2" && needs(4) && w[2] == "to") {
    if (!point(w[1], a, why) || !point(w[3], b, why)) return why;
    // 150 units on a canvas 1080 wide, turned into screen pixels: 75 on a screen 540 wide.
    Vec2 beside{150.0f * engine::World::get().screenWidth() / 1080.0f, 0};  // the second finger, a finger's width right
    in.fingerDown(0, a);
    in.fingerDown(1, a + beside);
    frames(1);
    // Has its own loop because moveFinger plays a frame for each move of one finger, while here
    // both fingers must move within the same frame.
    int steps = std::max(1, static_cast<int>(std::lround((w.size() > 4 ? duration(w[4]) : 0.5f) / engine::App::kFixedStep)));
    for (int i = 1; i <= steps; ++i) {
      Vec2 at = a + (b - a) * (static_cast<float>(i) / steps);
      in.fingerMove(0, at);
      in.fingerMove(1, at + beside);
      frames(1);
    }
    in.fingerUp(0);
    in.fingerUp(1);
    frames(2);
    return "";
  }
  if (cmd == "hold" && needs(3)) {
    if (!point(w[1], a, why)) return why;
    in.fingerDown(0, a);
    seconds(duration(w[2]));
    in.fingerUp(0);
    frames(2);
    return "";
  }
  if ((cmd == "spread" || cmd == "pinch") && needs(2)) {
    if (!point(w[1], a, why)) return why;
    // Offsets of each finger from the centre, in screen pixels: a spread takes the gap from 60 to
    // 500 over 30 frames, a pinch the other way.
    Vec2 near{30, 0}, far{250, 0};
    Vec2 from = cmd == "spread" ? near : far, to = cmd == "spread" ? far : near;
    in.fingerDown(0, a - from);
    in.fingerDown(1, a + from);
    frames(1);
    for (int i = 1; i <= 30; ++i) {
      Vec2 off = from + (to - from) * (i / 30.0f);
      in.fingerMove(0, a - off);
      in.fingerMove(1, a + off);
      frames(1);
    }
    in.fingerUp(0);
    in.fingerUp(1);
    frames(2);
    return "";
  }
  if (cmd == "swipe" && needs(3)) {
    if (!point(w[1], a, why)) return why;
    float units = w.size() > 3 ? realNumber(w[3]) : 400.0f;
    Vec2 dir = w[2] == "left" ? Vec2{-1, 0} : w[2] == "right" ? Vec2{1, 0} : w[2] == "up" ? Vec2{0, 1} : Vec2{0, -1};
    // An unknown word was given the downward direction above; it is refused here, before the
    // finger goes down.
    if (w[2] != "left" && w[2] != "right" && w[2] != "up" && w[2] != "down") return "swipe left, right, up or down";
    // The default of 400 units is 200 pixels on a screen 540 wide.
    float px = units * engine::World::get().screenWidth() / 1080.0f;
    in.fingerDown(0, a);
    frames(1);
    moveFinger(0, a, a + dir * px, 0.25f);
    in.fingerUp(0);
    frames(2);
    return "";
  }
  if (cmd == "rub" && needs(3)) {
    if (!point(w[1], a, why)) return why;
    float rubbing = duration(w[2]);
    float amplitude = 120.0f * engine::World::get().screenWidth() / 1080.0f;
    in.fingerDown(0, a);
    frames(1);
    int n = std::max(1, static_cast<int>(rubbing / engine::App::kFixedStep));
    for (int i = 0; i < n; ++i) {
      // Four full swings a second, so one swing takes 15 frames. It starts at 0, which keeps the
      // first move on the pressed point.
      float phase = std::sin(i * engine::App::kFixedStep * 2 * 3.14159265f * 4);
      in.fingerMove(0, {a.x + phase * amplitude, a.y});
      frames(1);
    }
    in.fingerUp(0);
    frames(2);
    return "";
  }
  if (cmd == "tilt" && needs(4)) {
    // The tilt is not put back afterwards, so it carries over into the next steps.
    in.setAcceleration({realNumber(w[1]), realNumber(w[2]), realNumber(w[3])});
    frames(1);
    return "";
  }
  if (cmd == "shake") {
    engine::Vec3 rest = in.acceleration();
    for (int i = 0; i < 30; ++i) {
      // Swings x by 2.5 to alternate sides each frame, around the tilt that was set before, which
      // is restored at the end.
      in.setAcceleration({rest.x + (i % 2 ? 2.5f : -2.5f), rest.y, rest.z});
      frames(1);
    }
    in.setAcceleration(rest);
    frames(1);
    return "";
  }
  if (cmd == "back") {
    in.pressBack();
    frames(2);
    return "";
  }
  if (cmd == "wheel" && needs(3)) {
    if (!point(w[1], a, why)) return why;
    in.turnWheel(a, realNumber(w[2]));
    frames(2);
    return "";
  }
  if (cmd == "enter") {
    auto* field = engine::InputField::keyboardTarget();
    if (!field) return "no text field takes the keyboard";
    // The step counts as done even when the field is covered and nothing is submitted; a following
    // expectation has to tell the difference.
    if (field->reachable()) field->submit();
    frames(1);
    return "";
  }
  if (cmd == "type" && needs(2)) {
    auto* field = engine::InputField::keyboardTarget();
    if (!field) return "no text field takes the keyboard";
    std::string text;
    // Words are joined by single spaces, so wider gaps in the script line are not typed.
    for (size_t i = 1; i < w.size(); ++i) text += (i > 1 ? " " : "") + w[i];
    if (field->reachable()) field->typeText(text);  // a covered field does not take the keys, as in the game
    frames(1);
    return "";
  }
  return "unknown or incomplete step '" + cmd + "'";
}

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string word;
  while (in >> word) out.push_back(word);
  return out;
}

}  // namespace

// Reads options from a first line such as "#! --lang es --seed 7", which gives four words. A file
// that cannot be read gives none, and runScript reports it later. The same line is skipped as a
// comment when the script plays.
std::vector<std::string> scriptOptions(const std::string& path) {
  const auto text = engine::readWholeFile(path);
  std::istringstream file(text.value_or(""));
  std::string first;
  if (!std::getline(file, first) || first.rfind("#!", 0) != 0) return {};
  return words(first.substr(2));
}

bool screenPoint(const std::string& target, engine::Vec2& screen, std::string& why) {
  return pointOf(target, screen, why);
}

// Returns 0 when every step held, 1 when one failed, and 2 when the file could not be read, in
// which case the game was not started.
int runScript(engine::App& app, const std::string& path, const std::string& screenshotOut,
              const std::function<void()>& setupAgain, const ScriptHooks& hooks) {
  std::string whyNot;
  const auto text = engine::readWholeFile(path, whyNot);
  if (!text) {
    std::cerr << "script " << path << " " << whyNot << "\n";
    return 2;
  }
  std::istringstream file(*text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  // Must exist before startGame so that the events of booting are recorded too.
  Runner runner(app, setupAgain, hooks);
  startGame();
  runner.frames(1);
  // Runs after the boot scene has had one frame and before the first script line.
  if (hooks.beforeSteps) hooks.beforeSteps();
  bool ok = true;
  for (size_t i = 0; i < lines.size() && ok; ++i) {
    // Everything from the first # is dropped, so an expected text cannot contain one. Without a #
    // the whole line is kept.
    std::string line = lines[i].substr(0, lines[i].find('#'));
    auto w = words(line);
    if (w.empty()) continue;
    std::string why = runner.run(w, line);
    if (why.empty()) continue;
    ok = false;
    std::cerr << path << ":" << i + 1 << ": " << lines[i] << ": " << why << "\n";
    engine::events::emit({{"event", "failed"}, {"line", i + 1}, {"step", lines[i]}, {"reason", why}});
  }
  // Also done after a failed step, so the picture shows the state in which the script stopped.
  if (!screenshotOut.empty()) {
    app.render();
    app.saveScreenshot(screenshotOut);
  }
  engine::events::emit({{"event", "done"}, {"ok", ok}});
  // Events are written without flushing, so this pushes out the last of them before the result is
  // returned.
  std::cout.flush();
  return ok ? 0 : 1;
}

}  // namespace app
