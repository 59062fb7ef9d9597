// Which object a finger lands on, and where its pointer events go afterwards.
#include <functional>
#include <vector>

#include "engine_test_support.h"

using namespace engine_test;
using engine::Input;
using engine::World;

namespace {

// Records every pointer event it receives; handles all of them.
class PointerLog : public engine::Component {
 public:
  // Kept in order of arrival and compared as a whole list, so a missing, extra or swapped event
  // fails the test.
  std::vector<std::string> seen;
  // The six flags match the six overrides below; keep the two in step when adding an event.
  unsigned pointerHandlers() const override {
    return engine::kHandlesDown | engine::kHandlesUp | engine::kHandlesClick | engine::kHandlesDrag |
           engine::kHandlesBeginDrag | engine::kHandlesEndDrag;
  }
  void OnPointerDown(const engine::PointerEvent&) override { seen.push_back("down"); }
  void OnPointerUp(const engine::PointerEvent&) override { seen.push_back("up"); }
  void OnPointerClick(const engine::PointerEvent&) override { seen.push_back("click"); }
  void OnBeginDrag(const engine::PointerEvent&) override { seen.push_back("begin"); }
  void OnDrag(const engine::PointerEvent&) override { seen.push_back("drag"); }
  void OnEndDrag(const engine::PointerEvent&) override { seen.push_back("end"); }
};

using Strings = std::vector<std::string>;

struct RaycastCase {
  const char* what;
  // Runs on a canvas that is already live, and may add further roots of its own, as the Popup case
  // does.
  std::function<void(GameObject& canvas)> build;
  Vec2 canvasPoint;
  // The name of the object hit, or "(nothing)", which is what nameOf returns for a null result.
  const char* expected;
};

void PrintTo(const RaycastCase& c, std::ostream* os) { *os << c.what; }

class Raycast : public WorldTest, public ::testing::WithParamInterface<RaycastCase> {};

// The point is given in canvas units and turned into a pixel by px. No frame is stepped between
// building and casting, so the raycast has to work from the tree as it stands, without waiting for
// an update.
TEST_P(Raycast, TopmostHitTestableObjectWins) {
  const RaycastCase& c = GetParam();
  GameObject* canvas = liveCanvas();
  c.build(*canvas);
  EXPECT_EQ(nameOf(Input::get().raycast(px(c.canvasPoint.x, c.canvasPoint.y))), c.expected) << c.what;
}

// Under covers x from -100 to 100 and Over from 0 to 200. They share 0 to 100, so x = 50 lies in
// both and x = -80 only in Under.
void twoOverlapping(GameObject& canvas) {
  addBox(&canvas, "Under", {0, 0}, {200, 200});
  addBox(&canvas, "Over", {100, 0}, {200, 200});
}

// Together the first cases fix a depth-first drawing order: a parent, its children, the parent's
// later siblings, then later roots. The last one drawn under the point wins, and the remaining
// cases list what takes an object out of that contest or changes its area.
const RaycastCase kRaycastCases[] = {
    {"a later sibling draws above an earlier one", twoOverlapping, {50, 0}, "Over"},
    {"where only the earlier sibling is, it is hit", twoOverlapping, {-80, 0}, "Under"},
    {"outside every rectangle nothing is hit", twoOverlapping, {400, 400}, "(nothing)"},
    {"a child draws above its parent",
     [](GameObject& canvas) { addBox(addBox(&canvas, "Parent", {0, 0}, {400, 400}), "Child", {0, 0}, {100, 100}); },
     {10, 10}, "Child"},
    {"a later sibling of the parent draws above the parent's child",
     [](GameObject& canvas) {
       addBox(addBox(&canvas, "Parent", {0, 0}, {400, 400}), "Child", {0, 0}, {100, 100});
       // All three boxes contain (10, 10). Sheet wins although Child is nested deeper, because
       // order among siblings outranks depth.
       addBox(&canvas, "Sheet", {0, 0}, {300, 300});
     },
     {10, 10}, "Sheet"},
    {"a later root draws above an earlier root",
     [](GameObject& canvas) {
       addBox(&canvas, "Lower", {0, 0}, {200, 200});
       // A second canvas is a separate root, added to the world after the first, so its whole tree
       // lies above the first one's.
       addBox(liveCanvas("Popup"), "Upper", {0, 0}, {200, 200});
     },
     {0, 0}, "Upper"},
    {"an image with raycastTarget off lets the finger through",
     [](GameObject& canvas) {
       twoOverlapping(canvas);
       canvas.find("Over")->getComponent<engine::Image>()->raycastTarget = false;
     },
     {50, 0}, "Under"},
    {"a disabled image takes no hit",
     [](GameObject& canvas) {
       twoOverlapping(canvas);
       canvas.find("Over")->getComponent<engine::Image>()->setEnabled(false);
     },
     {50, 0}, "Under"},
    {"an inactive object takes no hit",
     [](GameObject& canvas) {
       twoOverlapping(canvas);
       canvas.find("Over")->setActive(false);
     },
     {50, 0}, "Under"},
    {"the child of an inactive object takes no hit",
     [](GameObject& canvas) {
       addBox(&canvas, "Under", {0, 0}, {200, 200});
       GameObject* hidden = addEmpty(&canvas, "Hidden");
       addBox(hidden, "Inside", {0, 0}, {200, 200});
       // Only the parent is switched off. Inside keeps its own active flag and would otherwise win
       // as the later drawn, so the hit test has to take ancestors into account.
       hidden->setActive(false);
     },
     {0, 0}, "Under"},
    {"a transparent full-screen shield still takes the hit",
     [](GameObject& canvas) {
       addBox(&canvas, "Button", {0, 0}, {200, 200});
       GameObject* shield = addBox(&canvas, "Shield", {0, 0}, {0, 0});
       // With zero sizeDelta, anchors on opposite corners make the shield exactly as large as the
       // canvas.
       shield->anchorMin = {0, 0};
       shield->anchorMax = {1, 1};
       // Alpha affects drawing only; the image remains a raycast target, which lets an invisible
       // shield block the button below it.
       shield->getComponent<engine::Image>()->color.a = 0;
     },
     {0, 0}, "Shield"},
    {"the shield covers the screen's corners too",
     [](GameObject& canvas) {
       // The point (-535, 955) lies 5 units inside the canvas corner at (-540, 960).
       GameObject* shield = addBox(&canvas, "Shield", {0, 0}, {0, 0});
       shield->anchorMin = {0, 0};
       shield->anchorMax = {1, 1};
       shield->getComponent<engine::Image>()->color.a = 0;
     },
     {-535, 955}, "Shield"},
    {"a rotated bar is hit along its own length",
     [](GameObject& canvas) { addBox(&canvas, "Bar", {0, 0}, {400, 40})->localEuler.z = 90; }, {0, 150}, "Bar"},
    {"a rotated bar is not hit where it would lie unrotated",
     [](GameObject& canvas) { addBox(&canvas, "Bar", {0, 0}, {400, 40})->localEuler.z = 90; }, {150, 0}, "(nothing)"},
    {"a scaled box is hit in its scaled rectangle",
     [](GameObject& canvas) { addBox(&canvas, "Big", {0, 0}, {100, 100})->localScale = {3, 3, 1}; }, {140, 0}, "Big"},
    {"a box under a shrunk parent is missed outside its shrunk rectangle",
     [](GameObject& canvas) {
       GameObject* holder = addEmpty(&canvas, "Holder");
       // Halving the holder shrinks the box's reach from 50 units to 25 on either side, so x = 40
       // would hit only if the parent's scale were ignored.
       holder->localScale = {0.5f, 0.5f, 1};
       addBox(holder, "Small", {0, 0}, {100, 100});
     },
     {40, 0}, "(nothing)"},
    {"a mirrored box (turned half about y) is hit in its own rectangle",
     [](GameObject& canvas) { addBox(&canvas, "Mirrored", {100, 0}, {100, 100})->localEuler.y = 180; }, {140, 0},
     "Mirrored"},
    {"a box scaled to nothing (a pop-in about to start) is hit nowhere",
     [](GameObject& canvas) { addBox(&canvas, "Popping", {0, 0}, {100, 100})->localScale = {0, 0, 1}; }, {300, -500},
     "(nothing)"},
    {"a card turned edge-on (half way through a flip) is hit nowhere",
     [](GameObject& canvas) { addBox(&canvas, "Card", {0, 0}, {100, 100})->localEuler.y = 90; }, {300, -500},
     "(nothing)"},
    {"a child outside its masking parent is clipped away",
     [](GameObject& canvas) {
       GameObject* window = addEmpty(&canvas, "Window");
       // The window reaches x = 100 while Peeking covers 50 to 250, so x = 180 is inside the image
       // but outside the mask. The window has no image of its own, which leaves nothing to hit.
       window->sizeDelta = {200, 200};
       window->addComponent<engine::RectMask>();
       addBox(window, "Peeking", {150, 0}, {200, 200});
     },
     {180, 0}, "(nothing)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Raycast, ::testing::ValuesIn(kRaycastCases));

// Each helper hands one event to Input and then steps one frame, because events are delivered in
// beginFrame, which the fixture's input hook calls. Successive helper calls therefore land in
// separate frames; a test that needs two events in one frame must call Input directly.
class PointerRouting : public WorldTest {
 protected:
  void down(Vec2 canvas, int finger = 0) {
    Input::get().fingerDown(finger, px(canvas.x, canvas.y));
    frames(1);
  }
  void move(Vec2 canvas, int finger = 0) {
    Input::get().fingerMove(finger, px(canvas.x, canvas.y));
    frames(1);
  }
  // A release carries no position. It happens where the finger was last put, so a test that wants
  // to let go elsewhere calls move first.
  void up(int finger = 0) {
    Input::get().fingerUp(finger);
    frames(1);
  }
  void tap(Vec2 canvas) {
    down(canvas);
    up();
  }
};

TEST_F(PointerRouting, ButtonAboveTheHitChildGetsTheClick) {
  GameObject* card = addEmpty(liveCanvas(), "Card");
  auto* button = card->addComponent<engine::Button>();
  int clicks = 0;
  button->clickListeners.push_back([&] { ++clicks; });
  // The card has no image, so only Face and Glyph can be hit, and the click has to climb to the
  // Button on their ancestor. Point (0, 0) hits Glyph, (80, 0) hits Face alone, and (400, 0)
  // misses both, leaving the count at 2.
  addBox(addBox(card, "Face", {0, 0}, {200, 200}), "Glyph", {0, 0}, {50, 50});

  tap({0, 0});
  tap({80, 0});
  EXPECT_EQ(clicks, 2);
  tap({400, 0});
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRouting, TapWithinOneFrameStillClicks) {
  auto* button = addBox(liveCanvas(), "Key", {0, 0}, {200, 200})->addComponent<engine::Button>();
  int clicks = 0;
  button->clickListeners.push_back([&] { ++clicks; });
  // Both events arrive before a single step. Input must keep each of them; remembering just the
  // latest finger state would lose the tap.
  Input::get().fingerDown(0, px(0, 0));
  Input::get().fingerUp(0);
  frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouting, ButtonIsPressedWhileTheFingerIsDown) {
  auto* button = addBox(liveCanvas(), "Key", {0, 0}, {200, 200})->addComponent<engine::Button>();
  down({0, 0});
  EXPECT_TRUE(button->pressed());
  up();
  EXPECT_FALSE(button->pressed());
}

TEST_F(PointerRouting, NonInteractableButtonDoesNotClick) {
  auto* button = addBox(liveCanvas(), "Key", {0, 0}, {200, 200})->addComponent<engine::Button>();
  int clicks = 0;
  button->clickListeners.push_back([&] { ++clicks; });
  button->interactable = false;
  tap({0, 0});
  EXPECT_EQ(clicks, 0);
}

struct DragCase {
  float distance;
  // Also the expected pressed state while the finger is still down, since a scroll takes the press
  // and the click away together.
  bool clicks;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << "drag of " << c.distance << " px"; }

class ScrollDrag : public PointerRouting, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollDrag, DragBeyondTheThresholdCancelsTheButtonsClick) {
  GameObject* list = addEmpty(liveCanvas(), "List");
  list->sizeDelta = {800, 1200};
  list->addComponent<engine::ScrollList>();
  auto* button = addBox(list, "Row", {0, 0}, {600, 200})->addComponent<engine::Button>();
  int clicks = 0;
  button->clickListeners.push_back([&] { ++clicks; });
  // Lets the list and button start before the finger arrives.
  frames(1);

  down({0, 0});
  move({0, GetParam().distance});
  // Checked before the finger lifts, so a press that is cleared only on release fails here.
  EXPECT_EQ(button->pressed(), GetParam().clicks) << "a drag releases the button's press at once";
  up();
  EXPECT_EQ(clicks, GetParam().clicks ? 1 : 0);
}

// The distances 9 and 12 bracket the drag threshold from both sides. Canvas units equal pixels on
// the fixture's screen.
INSTANTIATE_TEST_SUITE_P(Distances, ScrollDrag,
                         ::testing::Values(DragCase{4, true}, DragCase{9, true}, DragCase{12, false}, DragCase{60, false}));

TEST_F(PointerRouting, DragAndUpGoToTheObjectThatTookTheDown) {
  GameObject* canvas = liveCanvas();
  auto* grabbed = addBox(canvas, "Grabbed", {-300, 0}, {200, 200})->addComponent<PointerLog>();
  auto* target = addBox(canvas, "Target", {300, 0}, {200, 200})->addComponent<PointerLog>();

  down({-300, 0});
  move({0, 0});
  move({300, 0});
  up();
  // The first move passes the threshold and gives both "begin" and "drag"; the second gives only
  // "drag". On release "up" comes before "end", and there is no "click". Target sees nothing
  // although the finger ends on it.
  EXPECT_EQ(grabbed->seen, (Strings{"down", "begin", "drag", "drag", "up", "end"}));
  EXPECT_TRUE(target->seen.empty());
}

TEST_F(PointerRouting, ClickNeedsTheFingerToComeUpOnTheSameHandler) {
  GameObject* canvas = liveCanvas();
  auto* left = addBox(canvas, "Left", {-300, 0}, {200, 200})->addComponent<engine::Button>();
  auto* right = addBox(canvas, "Right", {300, 0}, {200, 200})->addComponent<engine::Button>();
  Strings clicked;
  left->clickListeners.push_back([&] { clicked.push_back("left"); });
  right->clickListeners.push_back([&] { clicked.push_back("right"); });

  down({-300, 0});
  // The finger leaves Left and comes up over Right. Left took the down but not the release, and
  // Right the reverse, so neither clicks.
  move({300, 0});
  up();
  EXPECT_TRUE(clicked.empty());
  EXPECT_FALSE(left->pressed());
}

TEST_F(PointerRouting, SingleTouchIgnoresASecondFinger) {
  GameObject* canvas = liveCanvas();
  auto* first = addBox(canvas, "First", {-300, 0}, {200, 200})->addComponent<PointerLog>();
  auto* second = addBox(canvas, "Second", {300, 0}, {200, 200})->addComponent<PointerLog>();
  Input::get().multiTouchEnabled = false;

  down({-300, 0}, 0);
  down({300, 0}, 1);
  EXPECT_EQ(Input::get().touchCount(), 1);
  // Lifting the ignored finger must not reach First, whose list holds a single "up" from finger 0.
  up(1);
  up(0);
  EXPECT_EQ(first->seen, (Strings{"down", "up", "click"}));
  EXPECT_TRUE(second->seen.empty());

  // The same finger that was ignored before is accepted now, so being refused does not bar it for
  // good.
  down({300, 0}, 1);
  EXPECT_EQ(second->seen, (Strings{"down"})) << "once the first finger is up another finger is taken";
}

TEST_F(PointerRouting, MultiTouchTakesEachFinger) {
  GameObject* canvas = liveCanvas();
  auto* first = addBox(canvas, "First", {-300, 0}, {200, 200})->addComponent<PointerLog>();
  auto* second = addBox(canvas, "Second", {300, 0}, {200, 200})->addComponent<PointerLog>();

  // No flag is set here: the test relies on multi-touch being on after the fixture's reset.
  down({-300, 0}, 0);
  down({300, 0}, 1);
  EXPECT_EQ(Input::get().touchCount(), 2);
  EXPECT_EQ(first->seen, (Strings{"down"}));
  EXPECT_EQ(second->seen, (Strings{"down"}));
}

// Where a physical keyboard types when no field has been tapped: only into the one field a tap could reach.
class KeyboardTarget : public WorldTest {
 protected:
  // Fields are 300 wide, so at x = -300 and x = 300 they do not overlap and neither hides the
  // other from a tap.
  static engine::InputField* field(GameObject* canvas, const std::string& name, float x) {
    return addBox(canvas, name, {x, 0}, {300, 120})->addComponent<engine::InputField>();
  }
};

TEST_F(KeyboardTarget, IsTheOneReachableFieldOrTheFocusedOne) {
  GameObject* canvas = liveCanvas();
  engine::InputField* answer = field(canvas, "Answer", -300);
  EXPECT_EQ(engine::InputField::keyboardTarget(), answer) << "the one field takes the keys without a tap";

  // Added after the field and as large as the canvas, the shield lies above it, just as it would
  // for a tap.
  GameObject* shield = addBox(canvas, "Shield", {0, 0}, {1080, 1920});
  EXPECT_EQ(engine::InputField::keyboardTarget(), nullptr) << "a shield over it holds the keyboard back";
  shield->setActive(false);

  engine::InputField* other = field(canvas, "Other", 300);
  EXPECT_EQ(engine::InputField::keyboardTarget(), nullptr) << "with two fields the keyboard waits for a tap";
  // Focus settles the choice while two fields are reachable.
  other->focus();
  EXPECT_EQ(engine::InputField::keyboardTarget(), other);
  // Switching off the focused field must also end its claim, which leaves Answer as the one
  // reachable field again.
  other->gameObject()->setActive(false);
  EXPECT_EQ(engine::InputField::keyboardTarget(), answer) << "a field gone from the screen takes nothing";
}

}  // namespace
