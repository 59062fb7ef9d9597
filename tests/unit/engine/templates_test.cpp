// Building objects from template files: values, references, bound calls, placed templates, and the
// content errors a level author sees.
#include <algorithm>
#include <vector>

#include "engine/media/sprite_catalog.h"
#include "engine/object_copy.h"
#include "engine/reflect.h"
#include "engine_test_support.h"

using namespace engine_test;
using engine::Ref;
using engine::Templates;

namespace {

// Turns JSON fixture files into object trees and checks the values, references and button calls
// that come out, or the error lines when a file is wrong. Two reflected components serve as
// material: one carries fields and methods of many kinds, the other carries rules about its own
// fields. Good files go through the fixture's build, which fails the test on any error line;
// broken ones call instantiate directly and examine the lines. The template cache is a shared
// singleton, so it is cleared before and after each test. The last test copies a built tree
// instead of loading it again.
enum class LampMode { Steady, Blink };

}  // namespace

// An explicit specialization has to stand in a namespace that encloses the engine's template, so
// the unnamed namespace is closed before it and opened again after it. It also has to come before
// TestLamp's describe, which registers a field of this enum type.
template <>
struct engine::EnumNames<LampMode> {
  static const std::vector<std::string>* names() {
    // The names stand in the order of the enumerators. The list is a function-local static, so the
    // returned pointer stays valid for the whole run.
    static const std::vector<std::string> n{"Steady", "Blink"};
    return &n;
  }
};

namespace {

// Holds one field for each kind of value the lamp fixtures set: flag, numbers, text, vector,
// colour, enum, object, component and list. The methods differ in their argument (none, number,
// text, object), so that one button can exercise each form of bound call.
class TestLamp : public engine::Component {
 public:
  bool isOn = false;
  int count = 0;
  float speed = 0;
  // said, like pointed below, is not declared in describe. Only a bound call changes it, so a
  // value found there proves that the call arrived.
  std::string label, said;
  Vec2 spot;
  engine::Color tint;
  LampMode mode = LampMode::Steady;
  Ref<GameObject> glow, pointed;
  Ref<TestLamp> partner;
  std::vector<Ref<GameObject>> bulbs;

  void Toggle() { isOn = !isOn; }
  void Add(int n) { count += n; }
  void Say(std::string word) { said = word; }
  void Point(GameObject* at) { pointed = at; }
  static void describe(engine::ClassBuilder<TestLamp>& c) {
    // These strings are the names the JSON files use and the ones that come back in error lines,
    // as in 'TestLamp.count'. Renaming one means changing the fixtures and the expected texts
    // below.
    c.field("isOn", &TestLamp::isOn)
        .field("count", &TestLamp::count)
        .field("speed", &TestLamp::speed)
        .field("label", &TestLamp::label)
        .field("spot", &TestLamp::spot)
        .field("tint", &TestLamp::tint)
        .field("mode", &TestLamp::mode)
        .field("glow", &TestLamp::glow)
        .field("partner", &TestLamp::partner)
        .field("bulbs", &TestLamp::bulbs)
        .method("Toggle", &TestLamp::Toggle)
        .method("Add", &TestLamp::Add)
        .method("Say", &TestLamp::Say)
        .method("Point", &TestLamp::Point);
  }
};
NOGGLE_COMPONENT(TestLamp)

// A timer whose bell every template must set, whose speaker only a loud one needs, and which checks its
// own minutes.
class TestTimer : public engine::Component {
 public:
  Ref<GameObject> bell, speaker;
  bool isLoud = false;
  int minutes = 0;
  static void describe(engine::ClassBuilder<TestTimer>& c) {
    // required and requiredWhen apply to the field declared just before them. The speaker's rule
    // reads isLoud from the same timer, so a quiet timer passes without one.
    c.field("bell", &TestTimer::bell).required()
        .field("speaker", &TestTimer::speaker).requiredWhen(&TestTimer::isLoud)
        .field("isLoud", &TestTimer::isLoud)
        .field("minutes", &TestTimer::minutes)
        .check([](const TestTimer& t, engine::SelfCheck& out) {
          // The default of 0 fails as well, so a timer that never sets its minutes is reported.
          // The field name given here appears behind the class name, as 'TestTimer.minutes'.
          if (t.minutes <= 0) out.report("minutes", "must be more than 0");
        });
  }
};
NOGGLE_COMPONENT(TestTimer)

const std::string kFixtures = std::string(NOGGLE_TEST_DIR) + "/unit/engine/fixtures";

class TemplateTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The content directory has to be set before the sprites are loaded from it, and the cache is
    // emptied so that no template parsed by an earlier test is reused. A failed ASSERT in SetUp
    // keeps the test body from running.
    engine::Resources::get().setContentDirs({kFixtures});
    Templates::get().clearCache();
    ASSERT_TRUE(engine::Resources::get().loadSprites().empty());
  }
  void TearDown() override {
    Templates::get().clearCache();
    WorldTest::TearDown();
  }
  // For files that must be free of errors: each line becomes a test failure, but the function
  // still returns, so callers check for null before they use the object. The tree belongs to the
  // caller and is not made live here. Nothing empties the errors list, so a test that expects
  // errors clears it before going on.
  std::unique_ptr<GameObject> build(const std::string& path) {
    auto obj = Templates::get().instantiate(path, errors);
    for (auto& e : errors) ADD_FAILURE() << e;
    return obj;
  }
  std::vector<std::string> errors;
};

TEST_F(TemplateTest, BuildsValuesAndResolvesReferences) {
  auto board = build("Prefabs/lamp_board");
  ASSERT_TRUE(board);
  auto* lamp = board->getComponent<TestLamp>();
  ASSERT_TRUE(lamp);
  EXPECT_TRUE(lamp->isOn);
  EXPECT_EQ(lamp->count, 3);
  EXPECT_FLOAT_EQ(lamp->speed, 1.5f);
  EXPECT_EQ(lamp->label, "hall");
  EXPECT_EQ(lamp->spot, (Vec2{10, 20}));
  EXPECT_EQ(lamp->tint.r8(), 255);
  EXPECT_EQ(lamp->tint.g8(), 0);
  EXPECT_EQ(lamp->tint.a8(), 0x80);
  EXPECT_EQ(lamp->mode, LampMode::Blink);

  GameObject* glow = board->find("Glow");
  GameObject* spare = board->find("Spare");
  ASSERT_TRUE(glow && spare);
  EXPECT_EQ(lamp->glow.get(), glow);
  // A component reference names an object in the file but resolves to the component of the field's
  // type on it, here the TestLamp on 'Spare'.
  EXPECT_EQ(lamp->partner.get(), spare->getComponent<TestLamp>());
  ASSERT_EQ(lamp->bulbs.size(), 3u);
  EXPECT_EQ(lamp->bulbs[0].get(), glow);
  EXPECT_EQ(lamp->bulbs[1].get(), spare);
  EXPECT_EQ(lamp->bulbs[2].get(), board.get()) << "\"\" is the template's root";

  EXPECT_EQ(board->sizeDelta, (Vec2{600, 400}));
  EXPECT_EQ(glow->anchoredPosition, (Vec2{0, 100}));
  auto* image = glow->getComponent<engine::Image>();
  ASSERT_TRUE(image && image->sprite.def);
  EXPECT_EQ(image->sprite.def->name, "tile");
  EXPECT_EQ(image->color, (engine::Color{1, 1, 0, 1}));
  EXPECT_FALSE(spare->activeSelf());
  EXPECT_FALSE(spare->getComponent<TestLamp>()->enabled());
  // rectSize is the computed size, whereas sizeDelta above is the stored value. The switch takes
  // its 600 x 400 from the board.
  EXPECT_EQ(board->find("Switch")->rectSize(), (Vec2{600, 400})) << "stretch fills the parent";
}

TEST_F(TemplateTest, BoundButtonCallsReachTheirTargets) {
  auto board = build("Prefabs/lamp_board");
  ASSERT_TRUE(board);
  auto* lamp = board->getComponent<TestLamp>();
  auto* spare = board->find("Spare")->getComponent<TestLamp>();
  auto* button = board->find("Switch")->getComponent<engine::Button>();
  ASSERT_TRUE(button);
  ASSERT_EQ(button->onClick.size(), 4u);

  // The lamp starts on with a count of 3. The first click switches it off and adds 4, giving 7;
  // the second switches it on again and gives 11. 'Spare' is inactive and its lamp disabled, yet
  // the bound call still reaches it.
  button->click();
  EXPECT_FALSE(lamp->isOn);
  EXPECT_EQ(lamp->count, 7);
  EXPECT_EQ(spare->said, "on");
  EXPECT_EQ(lamp->pointed.get(), board->find("Switch"));
  button->click();
  EXPECT_TRUE(lamp->isOn);
  EXPECT_EQ(lamp->count, 11);
}

TEST_F(TemplateTest, EachInstanceReferencesItsOwnObjects) {
  auto first = build("Prefabs/lamp_board");
  auto second = build("Prefabs/lamp_board");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->getComponent<TestLamp>()->glow.get(), second->find("Glow"));
  EXPECT_EQ(first->getComponent<TestLamp>()->glow.get(), first->find("Glow"));
  // Only the second board's button is clicked. Had both trees shared targets through the cached
  // template, the first lamp would have gone off too.
  second->find("Switch")->getComponent<engine::Button>()->click();
  EXPECT_TRUE(first->getComponent<TestLamp>()->isOn);
  EXPECT_FALSE(second->getComponent<TestLamp>()->isOn);
}

TEST_F(TemplateTest, PlacedTemplateKeepsItsReferencesAndTakesOverrides) {
  auto room = build("Prefabs/lamp_room");
  ASSERT_TRUE(room);
  GameObject* left = room->find("Left");
  GameObject* plain = room->find("Board");
  ASSERT_TRUE(left && plain);
  EXPECT_EQ(left->anchoredPosition, (Vec2{-200, 0}));
  EXPECT_EQ(left->localScale.x, 0.5f);
  EXPECT_EQ(left->sizeDelta, (Vec2{600, 400})) << "what the placing node does not say stays as the template has it";
  EXPECT_EQ(left->getComponent<TestLamp>()->glow.get(), left->find("Glow"));
  EXPECT_EQ(plain->getComponent<TestLamp>()->glow.get(), plain->find("Glow"));

  auto* remote = room->find("Remote")->getComponent<TestLamp>();
  // The placing file can point inside a template it places, with a path that starts at the name
  // the placed object has in this room.
  EXPECT_EQ(remote->glow.get(), room->find("Left/Glow"));
  EXPECT_EQ(remote->partner.get(), plain->getComponent<TestLamp>());
}

TEST_F(TemplateTest, PlacingNodeSetsFieldsOfThePlacedTemplate) {
  auto room = build("Prefabs/lamp_room");
  ASSERT_TRUE(room);
  auto* left = room->find("Left")->getComponent<TestLamp>();
  auto* remote = room->find("Remote")->getComponent<TestLamp>();
  EXPECT_EQ(left->count, 9);
  EXPECT_EQ(left->label, "hall") << "fields the placing node does not set keep the template's values";
  // In the template this field points to the board's own 'Spare'. The new value names 'Remote',
  // which exists only in the room, so it could not be found from inside the placed board.
  EXPECT_EQ(left->partner.get(), remote) << "set values resolve in the placing file";
  EXPECT_EQ(room->find("Board")->getComponent<TestLamp>()->count, 3) << "the other copy is untouched";

  // The replaced list makes a single call that raises the remote's count to 1. If the template's
  // own list were still there, its Add would bring the left lamp from 9 to 13.
  room->find("Left/Switch")->getComponent<engine::Button>()->click();
  EXPECT_EQ(remote->count, 1);
  EXPECT_EQ(left->count, 9) << "the set call list replaces the template's";
}

TEST_F(TemplateTest, SceneFileResolvesPathsAcrossRoots) {
  auto roots = Templates::get().instantiateScene("Scenes/9", errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(roots.size(), 2u);
  // The references run both ways between the two roots, so whichever root is built first points to
  // an object that does not exist yet. They can only be resolved once both trees are there.
  EXPECT_EQ(roots[0]->getComponent<TestLamp>()->glow.get(), roots[1]->find("Dim"));
  EXPECT_EQ(roots[1]->find("Dim")->getComponent<TestLamp>()->partner.get(), roots[0]->getComponent<TestLamp>());
}

TEST_F(TemplateTest, ComponentsCheckThemselvesOnceThePlacingTemplateHasSetThem) {
  // If the placed timer were checked before the placing node had set its bell, this build would
  // fail with the same error that the piece gives on its own below.
  auto kitchen = build("Prefabs/timer_kitchen");
  ASSERT_TRUE(kitchen) << "a quiet timer needs no speaker, and a placed timer takes its bell from the placing node";
  EXPECT_EQ(kitchen->find("Placed")->getComponent<TestTimer>()->bell.get(), kitchen->find("Bell"));

  EXPECT_FALSE(Templates::get().instantiate("Prefabs/timer_piece", errors)) << "on its own the piece lacks its bell";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("TestTimer.bell"), std::string::npos) << errors[0];
  errors.clear();
  // Skipping the checks lets a piece that still lacks a required field be built on its own.
  EXPECT_TRUE(Templates::get().instantiate("Prefabs/timer_piece", errors, Templates::Checks::Skip));
}

TEST_F(TemplateTest, CallThatCannotFireIsReportedOnceWithItsTemplate) {
  std::vector<std::string> lines;
  engine::log::setSink([&](const std::string& line) { lines.push_back(line); });
  auto remote = build("Prefabs/remote_switch");
  auto board = build("Prefabs/lamp_board");
  ASSERT_TRUE(remote && board);
  auto* remoteButton = remote->getComponent<engine::Button>();
  // No live object is called 'Hall' yet, so both clicks are lost, but only the first adds a line.
  remoteButton->click();
  remoteButton->click();
  // Removes the target at once, after the button's calls were bound to it. Of the board's four
  // calls only the one to 'Spare' is lost, which is why two clicks add one line.
  engine::World::get().destroyImmediate(board->find("Spare"));
  board->find("Switch")->getComponent<engine::Button>()->click();
  board->find("Switch")->getComponent<engine::Button>()->click();

  GameObject* hall = goLive(std::make_unique<GameObject>("Hall"));
  auto* lamp = hall->addComponent<TestLamp>();
  // The same button finds the hall now, so an earlier failure does not settle the lookup for good.
  // One toggle takes the new lamp from off to on.
  remoteButton->click();
  engine::log::setSink(nullptr);
  EXPECT_TRUE(lamp->isOn) << "the call fires once its scene object is there";

  ASSERT_EQ(lines.size(), 2u) << "each lost call is reported once";
  EXPECT_EQ(lines[0], "Prefabs/remote_switch.json: object 'Remote': Button.onClick[0]: call TestLamp.Toggle cannot fire: "
                      "no object '/Hall' in the running scenes");
  EXPECT_EQ(lines[1], "Prefabs/lamp_board.json: object 'Board/Switch': Button.onClick[2]: call TestLamp.Say cannot fire: "
                      "its target object is gone");
}

struct BrokenCase {
  const char* path;
  std::vector<std::string> lineHas;  // all of these in one error line
  int lines;                         // how many error lines in all
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.path; }

class BrokenTemplate : public TemplateTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTemplate, IsReportedWithFileObjectAndFieldAndBuildsNothing) {
  const BrokenCase& c = GetParam();
  auto obj = Templates::get().instantiate(c.path, errors);
  EXPECT_EQ(obj, nullptr);
  std::string all;
  for (auto& e : errors) all += "\n  " + e;
  // The exact count catches follow-up errors: one mistake in a file should not set off a string of
  // further lines.
  EXPECT_EQ(static_cast<int>(errors.size()), c.lines) << all;
  // All parts have to occur in the same line. Parts spread over several lines do not count, since
  // an author needs file, object and field together.
  bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
    return std::all_of(c.lineHas.begin(), c.lineHas.end(), [&](auto& part) { return line.find(part) != std::string::npos; });
  });
  EXPECT_TRUE(found) << "no line has all of the expected parts:" << all;
}

// Each path names a fixture holding one kind of mistake. List positions count from 0, so
// 'bulbs[1]' is the second entry and 'onClick[0]' the first call. A template that places itself
// has to end in an error line instead of nesting without end. Placing a missing template is the
// one case with two lines, and the parts given here describe the line about the placing object.
// The needs_ rows fail the rules that TestTimer declares for itself.
const BrokenCase kBroken[] = {
    {"Broken/unknown_component", {"Broken/unknown_component.json", "object 'Root/Bulb'", "unknown component 'Lightbulb'"}, 1},
    {"Broken/unknown_field", {"Broken/unknown_field.json", "object 'Root/Bulb'", "TestLamp.brightness", "unknown field"}, 1},
    {"Broken/wrong_type", {"Broken/wrong_type.json", "object 'Root/Bulb'", "TestLamp.count", "wrong type"}, 1},
    {"Broken/wrong_enum", {"Broken/wrong_enum.json", "object 'Root/Bulb'", "TestLamp.mode", "wrong type"}, 1},
    {"Broken/wrong_list_item", {"Broken/wrong_list_item.json", "object 'Root/Bulb'", "TestLamp.bulbs[1]", "wrong type"}, 1},
    {"Broken/dangling_reference",
     {"Broken/dangling_reference.json", "object 'Root/Bulb'", "TestLamp.glow", "no object at path 'Nowhere/Glow'"}, 1},
    {"Broken/wrong_component_reference",
     {"Broken/wrong_component_reference.json", "object 'Root/Bulb'", "TestLamp.partner", "'Plain' has no component"}, 1},
    {"Broken/missing_method",
     {"Broken/missing_method.json", "object 'Root/Bulb'", "Button.onClick[0]", "no bindable method 'Explode'"}, 1},
    {"Broken/missing_target_class", {"Broken/missing_target_class.json", "Button.onClick[0]", "has no TestLamp"}, 1},
    {"Broken/wrong_argument",
     {"Broken/wrong_argument.json", "object 'Root/Bulb'", "Button.onClick[0]", "TestLamp.Add takes a whole number"}, 1},
    {"Broken/missing_argument", {"Broken/missing_argument.json", "Button.onClick[0]", "TestLamp.Add takes a whole number"}, 1},
    {"Broken/unknown_key", {"Broken/unknown_key.json", "object 'Root/Bulb'", "unknown key 'colour'"}, 1},
    {"Broken/bad_position", {"Broken/bad_position.json", "object 'Root/Bulb'", "'pos'"}, 1},
    {"Broken/unknown_sprite", {"Broken/unknown_sprite.json", "object 'Root/Bulb'", "Image.sprite", "unknown sprite 'moon'"}, 1},
    {"Broken/invalid", {"Broken/invalid.json: line 2, column 19: syntax error", "unexpected ']'"}, 1},
    {"Broken/absent", {"Broken/absent.json", "not found"}, 1},
    {"Broken/set_unknown_path", {"Broken/set_unknown_path.json", "object 'Root/Left'", "set 'Lid'", "no such object"}, 1},
    {"Broken/set_unknown_field", {"Broken/set_unknown_field.json", "object 'Root/Left'", "TestLamp.brightness", "unknown field"}, 1},
    {"Broken/set_missing_component", {"Broken/set_missing_component.json", "set 'Glow'", "no component TestLamp"}, 1},
    {"Broken/places_missing", {"Broken/places_missing.json", "object 'Root/Bulb'", "cannot place template 'Broken/absent'"}, 2},
    {"Broken/places_itself", {"Broken/places_itself.json", "object 'Root/Again'", "'Broken/places_itself'"}, 1},
    {"Broken/needs_bell", {"Broken/needs_bell.json", "object 'Root/Timer'", "TestTimer.bell", "needed, but not set"}, 1},
    {"Broken/needs_speaker",
     {"Broken/needs_speaker.json", "object 'Root/Timer'", "TestTimer.speaker", "needed when isLoud is on, but not set"}, 1},
    {"Broken/needs_minutes", {"Broken/needs_minutes.json", "object 'Root/Timer'", "TestTimer.minutes", "more than 0"}, 1},
};

INSTANTIATE_TEST_SUITE_P(Files, BrokenTemplate, ::testing::ValuesIn(kBroken));

}  // namespace

// A copy of a live object is the object again: its own references and bound calls point into the copy.
TEST_F(TemplateTest, ACopyReferencesItsOwnObjectsAndKeepsOutsideOnes) {
  auto board = build("Prefabs/lamp_board");
  ASSERT_TRUE(board);
  GameObject outside("Outside");
  // Both changes are made after the build, so a copy made from the template file instead of the
  // live object would show the old values: its own 'Glow' as the reference, at {0, 100}.
  board->getComponent<TestLamp>()->glow = &outside;
  board->find("Glow")->anchoredPosition = {5, 6};

  auto copy = engine::copyObject(*board);
  auto* lamp = copy->getComponent<TestLamp>();
  ASSERT_TRUE(lamp);
  EXPECT_TRUE(lamp->isOn);
  EXPECT_EQ(lamp->count, 3);
  EXPECT_EQ(lamp->mode, LampMode::Blink);
  EXPECT_EQ(lamp->partner.get(), copy->find("Spare")->getComponent<TestLamp>());
  ASSERT_EQ(lamp->bulbs.size(), 3u);
  EXPECT_EQ(lamp->bulbs[0].get(), copy->find("Glow"));
  EXPECT_EQ(lamp->bulbs[2].get(), copy.get());
  EXPECT_EQ(lamp->glow.get(), &outside) << "a reference outside the copied objects is kept";
  EXPECT_EQ(copy->find("Glow")->anchoredPosition, (Vec2{5, 6})) << "the copy takes the object as it is now";
  EXPECT_EQ(copy->find("Glow")->getComponent<engine::Image>()->sprite.def->name, "tile");
  EXPECT_FALSE(copy->find("Spare")->activeSelf());
  EXPECT_FALSE(copy->find("Spare")->getComponent<TestLamp>()->enabled());

  // The copied lamp was on, so one click turns it off. A call still bound to the original would
  // switch the board's lamp instead, and the checks below look at both sides.
  copy->find("Switch")->getComponent<engine::Button>()->click();
  EXPECT_FALSE(lamp->isOn) << "the copy's button calls the copy's lamp";
  EXPECT_EQ(copy->find("Spare")->getComponent<TestLamp>()->said, "on");
  EXPECT_TRUE(board->getComponent<TestLamp>()->isOn) << "the original is untouched";
}
