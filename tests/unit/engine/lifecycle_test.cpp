// The order in which a component hears about its life: Awake, OnEnable, Start, Update, OnDisable, OnDestroy.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine_test_support.h"

using namespace engine_test;
using engine::Ref;
using engine::World;

namespace {

using Strings = std::vector<std::string>;

// Pins down when lifecycle hooks run and in what order across objects. Probe components append
// "Object:Hook" lines to this one shared journal, and heard() drains it, so an expectation covers
// just what happened since the previous drain. Trees are built outside the world with probed(),
// enter it through goLive(), and advance with frames(). The journal is a function-local static
// that outlives each test, which is why the fixture empties it during set-up.
Strings& journal() {
  static Strings lines;
  return lines;
}

// Writes "Object:Hook" for every lifecycle hook; an optional action runs in each Update.
class LifeProbe : public engine::Component {
 public:
  // Lets a test destroy or add objects in the middle of a frame. It is called after "Update" is
  // noted, so that line comes before whatever the action causes.
  std::function<void(LifeProbe&)> onUpdate;
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update(float) override {
    note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }

 private:
  // Reads the object's name on each hook, OnDestroy included, so the object must still be intact
  // while its components are torn down.
  void note(const char* hook) { journal().push_back(gameObject()->name() + ":" + hook); }
};

// The journal since the last call.
Strings heard() {
  Strings out = std::move(journal());
  // A moved-from vector is valid but its contents are unspecified; clearing it guarantees an empty
  // journal.
  journal().clear();
  return out;
}

std::unique_ptr<GameObject> probed(const std::string& name, bool active = true) {
  auto obj = std::make_unique<GameObject>(name);
  obj->addComponent<LifeProbe>();
  // The flag is set before the object joins a scene, so an inactive one goes live asleep.
  obj->setActive(active);
  return obj;
}

class Lifecycle : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Comes after the base set-up so that hooks fired while the world is reset do not leak into
    // the first expectation.
    journal().clear();
  }
};

TEST_F(Lifecycle, HooksRunInOrderOverAnObjectsLife) {
  auto built = probed("Lamp");
  EXPECT_TRUE(heard().empty()) << "nothing runs before the object is in a live scene";

  GameObject* lamp = goLive(std::move(built));
  // Awake and OnEnable run inside goLive itself; Start waits for the first frame and comes just
  // before the first Update.
  EXPECT_EQ(heard(), (Strings{"Lamp:Awake", "Lamp:OnEnable"}));
  frames(1);
  EXPECT_EQ(heard(), (Strings{"Lamp:Start", "Lamp:Update"}));
  frames(2);
  EXPECT_EQ(heard(), (Strings{"Lamp:Update", "Lamp:Update"}));

  lamp->setActive(false);
  frames(1);
  EXPECT_EQ(heard(), (Strings{"Lamp:OnDisable"}));
  lamp->setActive(true);
  frames(1);
  EXPECT_EQ(heard(), (Strings{"Lamp:OnEnable", "Lamp:Update"})) << "Awake and Start run once only";

  World::get().destroy(lamp);
  EXPECT_TRUE(heard().empty()) << "destruction waits for the end of the frame";
  frames(1);
  EXPECT_EQ(heard(), (Strings{"Lamp:OnDisable", "Lamp:OnDestroy"}));
}

TEST_F(Lifecycle, DisabledComponentWaitsForStartUntilEnabled) {
  GameObject* lamp = goLive(std::make_unique<GameObject>("Lamp"));
  auto* probe = lamp->addComponent<LifeProbe>();
  // The object is already live, so Awake and OnEnable ran when the component was added. Disabling
  // it before a frame has passed holds Start back through both frames below.
  probe->setEnabled(false);
  frames(2);
  EXPECT_EQ(heard(), (Strings{"Lamp:Awake", "Lamp:OnEnable", "Lamp:OnDisable"}));
  probe->setEnabled(true);
  frames(1);
  EXPECT_EQ(heard(), (Strings{"Lamp:OnEnable", "Lamp:Start", "Lamp:Update"}));
}

TEST_F(Lifecycle, InactiveObjectsAwakeOnlyWhenActivated) {
  auto room = probed("Room");
  GameObject* hidden = room->addChild(probed("Hidden", false));
  // Inner is active by its own flag but sleeps as long as its parent is inactive.
  GameObject* inner = hidden->addChild(probed("Inner"));
  goLive(std::move(room));
  frames(1);
  EXPECT_EQ(heard(), (Strings{"Room:Awake", "Room:OnEnable", "Room:Start", "Room:Update"}));

  hidden->setActive(true);
  // Waking goes parent first, and each object gets both hooks before the next one is touched.
  EXPECT_EQ(heard(), (Strings{"Hidden:Awake", "Hidden:OnEnable", "Inner:Awake", "Inner:OnEnable"}));
  frames(1);
  // Start is not a separate pass over all newcomers here: each object starts and updates before
  // the next one starts.
  EXPECT_EQ(heard(), (Strings{"Room:Update", "Hidden:Start", "Hidden:Update", "Inner:Start", "Inner:Update"}));
  EXPECT_TRUE(inner->activeInHierarchy());
}

TEST_F(Lifecycle, InactiveRootAddedToTheSceneStaysAsleep) {
  GameObject* popup = goLive(probed("Popup", false));
  frames(1);
  EXPECT_TRUE(heard().empty());
  popup->setActive(true);
  EXPECT_EQ(heard(), (Strings{"Popup:Awake", "Popup:OnEnable"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesItsSubtree) {
  auto room = probed("Room");
  GameObject* shelf = room->addChild(probed("Shelf"));
  shelf->addChild(probed("Book"));
  // Closed is inactive throughout, so it must appear in neither of the lists below.
  shelf->addChild(probed("Closed", false));
  GameObject* live = goLive(std::move(room));
  frames(1);
  // Discards the start-up lines.
  heard();

  live->setActive(false);
  EXPECT_EQ(heard(), (Strings{"Room:OnDisable", "Shelf:OnDisable", "Book:OnDisable"}));
  frames(1);
  EXPECT_TRUE(heard().empty()) << "nothing under an inactive parent updates";
  EXPECT_FALSE(shelf->activeInHierarchy());
  // Only the root's flag was changed. The shelf keeps its own, which is how switching the root
  // back on restores the subtree without waking Closed.
  EXPECT_TRUE(shelf->activeSelf());

  live->setActive(true);
  EXPECT_EQ(heard(), (Strings{"Room:OnEnable", "Shelf:OnEnable", "Book:OnEnable"}));
}

TEST_F(Lifecycle, DestroyedObjectIsGoneAtTheEndOfTheFrame) {
  auto room = probed("Room");
  GameObject* lamp = room->addChild(probed("Lamp"));
  GameObject* bulb = lamp->addChild(probed("Bulb"));
  GameObject* live = goLive(std::move(room));
  frames(1);
  heard();

  // These references are checked after the frame, when the raw pointers lamp and bulb no longer
  // point to live objects.
  Ref<GameObject> lampRef(lamp), bulbRef(bulb);
  Ref<engine::Component> bulbProbe(bulb->getComponent<LifeProbe>());
  // Asks for destruction while the world is in the middle of updating. The closure holds a raw
  // pointer, so no further frame may run in this test after the one that frees the lamp.
  live->getComponent<LifeProbe>()->onUpdate = [lamp](LifeProbe&) { World::get().destroy(lamp); };
  frames(1);
  Strings lines = heard();
  auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  // A line that is missing gets the position lines.size(), which would let the order checks below
  // pass when an OnDestroy is absent; presence is therefore checked first. Order between Lamp and
  // Bulb is left open.
  for (const char* line : {"Lamp:OnDisable", "Lamp:OnDestroy", "Bulb:OnDisable", "Bulb:OnDestroy"})
    EXPECT_LT(at(line), static_cast<long>(lines.size())) << line << " was not heard";
  EXPECT_LT(at("Lamp:OnDisable"), at("Lamp:OnDestroy"));
  EXPECT_LT(at("Bulb:OnDisable"), at("Bulb:OnDestroy"));
  EXPECT_FALSE(lampRef);
  EXPECT_FALSE(bulbRef);
  EXPECT_FALSE(bulbProbe);
  EXPECT_EQ(live->find("Lamp"), nullptr);
  EXPECT_TRUE(live->children().empty());
}

TEST_F(Lifecycle, DestroyRequestKeepsTheObjectReadableUntilTheFrameEnds) {
  GameObject* lamp = goLive(probed("Lamp"));
  Ref<GameObject> ref(lamp);
  World::get().destroy(lamp);
  World::get().destroy(lamp);
  EXPECT_TRUE(ref) << "a reference stays valid until the frame ends";
  EXPECT_TRUE(lamp->destroyPending());
  // Lookup by name skips an object as soon as it is marked, although references to it still hold.
  EXPECT_EQ(World::get().findActive("Lamp"), nullptr);
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(heard(), (Strings{"Lamp:Awake", "Lamp:OnEnable", "Lamp:OnDisable", "Lamp:OnDestroy"}))
      << "destroying twice tears down once, and a dying object does not start";
}

// A level loaded by a button press is drawn that same frame: it must have started by then (a Spanish label set in
// Start must not show English for a frame), and it updates from the next frame on.
TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsBeforeTheFrameEnds) {
  GameObject* room = goLive(probed("Room"));
  room->getComponent<LifeProbe>()->onUpdate = [](LifeProbe& self) {
    // The action removes itself so that the second frame does not add another Late.
    self.onUpdate = nullptr;
    self.gameObject()->addChild(probed("Late"));
  };
  frames(1);
  EXPECT_EQ(heard(), (Strings{"Room:Awake", "Room:OnEnable", "Room:Start", "Room:Update", "Late:Awake", "Late:OnEnable",
                              "Late:Start"}));
  frames(1);
  EXPECT_EQ(heard(), (Strings{"Room:Update", "Late:Update"}));
}

TEST_F(Lifecycle, MovingUnderAnInactiveParentDisables) {
  GameObject* lamp = goLive(probed("Lamp"));
  GameObject* drawer = goLive(probed("Drawer", false));
  heard();
  // The lamp is disabled because its new parent is inactive; its own flag is untouched. Activating
  // the drawer then gives the lamp OnEnable without a second Awake.
  lamp->setParent(drawer);
  EXPECT_EQ(heard(), (Strings{"Lamp:OnDisable"}));
  drawer->setActive(true);
  EXPECT_EQ(heard(), (Strings{"Drawer:Awake", "Drawer:OnEnable", "Lamp:OnEnable"}));
}

TEST_F(Lifecycle, SceneSwitchTearsDownTheOldSceneAndKeepsPersistentObjects) {
  // Names each root after its scene index, so the journal shows which scene a line came from.
  World::get().setSceneBuilder([](int index) {
    auto scene = std::make_unique<engine::Scene>(index);
    scene->addRoot(probed("Stage" + std::to_string(index)));
    return scene;
  });
  // Must come before the first loadScene: with no scene loaded, goLive puts the object into the
  // persistent scene, where it survives the switch.
  goLive(probed("Keeper"));
  World::get().loadScene(1);
  frames(1);
  heard();

  // The false holds the finished scene back, so the old one stays active and keeps updating.
  auto load = World::get().loadSceneAsync(2, false);
  frames(2);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(World::get().activeScene()->index(), 1);
  EXPECT_EQ(heard(), (Strings{"Stage1:Update", "Keeper:Update", "Stage1:Update", "Keeper:Update"}))
      << "a held scene is built but not woken";

  // The frame that switches still updates the old scene first, then tears it down and wakes and
  // starts the new one. Stage2 has no Update until the next frame, and Keeper is never disabled.
  load->allowSceneActivation = true;
  frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(World::get().activeScene()->index(), 2);
  EXPECT_EQ(heard(), (Strings{"Stage1:Update", "Keeper:Update", "Stage1:OnDisable", "Stage1:OnDestroy", "Stage2:Awake",
                              "Stage2:OnEnable", "Stage2:Start"}))
      << "the new scene has started before its first frame is drawn";
  frames(1);
  EXPECT_EQ(heard(), (Strings{"Stage2:Update", "Keeper:Update"}));
}

}  // namespace
