#pragma once
// The running game world: scenes, the frame loop, the lifecycle, delayed calls, step sequences
// and game time. One world per process.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/task.h"

namespace engine {

class Canvas;

// A scene load that can be held back until the player has chosen where to go.
struct SceneLoad {
  int index = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
  std::unique_ptr<Scene> prepared;  // built but not live yet
};

class World {
 public:
  // The one world of the process.
  static World& get();

  // --- time ---
  double gameTime() const { return gameTime_; }          // seconds of game time since the world began
  double unscaledTime() const { return unscaledTime_; }  // real seconds, unaffected by the time scale
  float timeScale() const { return timeScale_; }
  // 0 holds game time, and with it every delayed call, step sequence and tween; takes effect next frame.
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  float deltaTime() const { return deltaTime_; }               // game seconds of this frame
  float unscaledDeltaTime() const { return unscaledDelta_; }   // real seconds of this frame
  long frameCount() const { return frameCount_; }              // frames run so far

  // --- scenes ---
  using SceneBuilder = std::function<std::unique_ptr<Scene>(int index)>;
  void setSceneBuilder(SceneBuilder b) { sceneBuilder_ = std::move(b); }  // how a build index becomes a scene
  // Replaces the running scene with scene `index` at once: the old one's objects are destroyed, the new ones wake.
  void loadScene(int index);
  // Prepares scene `index` over the coming frames; it replaces the running one once activation is allowed.
  std::shared_ptr<SceneLoad> loadSceneAsync(int index, bool allowActivation = true);
  Scene* activeScene() const;                          // the running scene, or null before the first
  Scene& persistentScene() { return *persistent_; }    // holds objects that survive scene changes
  void forEachLiveScene(const std::function<void(Scene&)>& fn) const;  // the running and the persistent scene
  void markDontDestroyOnLoad(GameObject* obj);         // moves a root into the persistent scene
  // Finds the one active object of that name in the running scenes.
  GameObject* findActive(const std::string& name) const;
  // Makes the object a root of the running scene; it wakes (Awake, OnEnable) at once if active.
  void addRootToActiveScene(std::unique_ptr<GameObject> obj);

  // --- lifetime ---
  void destroy(GameObject* obj);  // takes effect at the end of the frame; the object acts normally until then
  void destroyImmediate(GameObject* obj);  // at once: OnDisable and OnDestroy run, references to it read null

  // --- scheduling (components call these through Invoke, CancelInvoke, IsInvoking and StartCoroutine) ---
  void invoke(Component* target, const std::string& method, float delay);
  void invoke(Component* target, MemberIdentity method, std::function<void(Component&)> call, float delay);
  void cancelInvoke(Component* target, const std::string& method);  // empty method: all of the target's
  void cancelInvoke(Component* target, const MemberIdentity& method);
  bool isInvoking(const Component* target, const std::string& method) const;
  bool isInvoking(const Component* target, const MemberIdentity& method) const;
  void startCoroutine(Component* owner, Task task);
  void stopCoroutines(Component* owner);

  // Real seconds until the next delayed call or step sequence is due (0: on the next frame; infinity: nothing
  // scheduled, or only game-time work while the game stands still). Work left for the next frame, such as a
  // scene load going ahead or a component waiting for its Start, counts as due at once.
  double secondsUntilDue() const;

  // --- the frame ---
  // Runs one frame: input dispatch, Start/Update, delayed calls, step sequences, tweens, destruction,
  // pending scene switches.
  void step(float realDelta);
  using FrameHook = std::function<void()>;
  void setInputHook(FrameHook h) { inputHook_ = std::move(h); }  // runs first in every frame (input dispatch)

  // --- canvas geometry (UI units) ---
  void setScreenSize(int w, int h);  // pixels; the canvas takes the new shape at once
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  Vec2 canvasSize() const;     // UI units: 1080 wide, as tall as the screen's shape asks
  float canvasScale() const;  // world units per UI unit
  bool isCanvasRoot(const GameObject& obj) const;    // a root with a Canvas
  Vec2 rootRectSize(const GameObject& root) const;   // a canvas root fills the screen; other roots keep their size
  Affine rootMatrix(const GameObject& root) const;   // from a root's local units to world units
  float orthographicSize = 2.5f;  // half the camera's view height, world units
  std::function<void(int)> onSceneLoaded;  // after a scene became live

  // Lifecycle entry points used by GameObject.
  void activateComponent(Component* c);
  void deactivateComponent(Component* c);

  // Tears everything down (tests and shutdown).
  void reset();

 private:
  World();
  void runUpdates(float dt);
  void runPendingStarts();
  void runInvokes();
  void runCoroutines();
  void flushDestroyed();
  void finishSceneLoads();
  void switchTo(std::unique_ptr<Scene> scene);
  void destroyTree(GameObject* obj);
  void collectComponents(GameObject* obj, std::vector<Ref<Component>>& out) const;

  struct Invocation {
    Ref<Component> target;
    std::string method;      // the declared name ("" for a method called by pointer that is not declared)
    MemberIdentity member;
    std::function<void(Component&)> call;
    double due;
    long seq;
    bool matches(const std::string& name) const { return name.empty() || method == name; }
    bool matches(const MemberIdentity& m) const { return member.is(m); }
  };
  template <class Key>
  void cancelMatching(Component* target, const Key& key);
  template <class Key>
  bool anyMatching(const Component* target, const Key& key) const;
  struct Sequence {
    Ref<Component> owner;
    std::unique_ptr<Task> task;
    double due;
    bool unscaled;
    long startedFrame;
  };

  double gameTime_ = 0, unscaledTime_ = 0;
  float timeScale_ = 1, deltaTime_ = 0, unscaledDelta_ = 0;
  long frameCount_ = 0, seq_ = 0;
  int screenW_ = 1080, screenH_ = 1920;
  SceneBuilder sceneBuilder_;
  FrameHook inputHook_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Invocation> invokes_, dueNow_;
  size_t runningDue_ = 0;
  std::vector<Sequence> sequences_;
  std::vector<Ref<Component>> frameComponents_;
  bool startsPending_ = false;  // a component became active after this frame's updates began, or awaits its first Update
};

}  // namespace engine
