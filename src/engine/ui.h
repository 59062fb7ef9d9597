#pragma once
// UI widgets: canvas, image, text, button, text input field, event trigger, recycling scroll list, mask.
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect.h"
#include "engine/sprite.h"

namespace engine {

// Marks a root object as the screen canvas: 1080 units wide, as tall as the screen's shape asks.
class Canvas : public Component {
 public:
  static void describe(ClassBuilder<Canvas>&) {}
};

// Anything drawn: has a colour and can take pointer hits.
class Graphic : public Component {
 public:
  Color color;                // tints the picture or the letters; its alpha fades them
  bool raycastTarget = true;  // takes pointer hits (false lets fingers through to what lies below)
  // Declares the shared fields; each drawn class calls it from its own describe().
  template <class T>
  static void describeGraphic(ClassBuilder<T>& c) {
    c.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
  }
};

// Simple draws the whole sprite; Filled draws the part fillAmount says, the way fillMethod grows it.
enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
template <>
struct EnumNames<ImageType> {
  static const std::vector<std::string>* names();
};
template <>
struct EnumNames<FillMethod> {
  static const std::vector<std::string>* names();
};

// A sprite of the catalogue drawn into the object's rectangle (a plain rectangle of its colour without one).
class Image : public Graphic {
 public:
  SpriteRef sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
  float fillAmount = 1;        // 0..1 of a Filled image
  bool fillClockwise = true;   // the way a radial fill grows
  bool preserveAspect = false; // fit the sprite inside the rectangle without stretching it

  void setSprite(const SpriteRef& s) { sprite = s; }  // shown from the next frame drawn
  void setSprite(const std::string& name);          // by catalogue name; an unknown name is reported once
  void SetNativeSize();                             // sizes the rectangle to the sprite's own size
  static void describe(ClassBuilder<Image>& c);
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
template <>
struct EnumNames<TextAnchor> {
  static const std::vector<std::string>* names();
};

// A line or paragraph of text in the game's font, laid out inside the object's rectangle.
class Text : public Graphic {
 public:
  std::string text;  // UTF-8
  float fontSize = 48;  // UI units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool wrap = true;      // break lines at the rectangle's width
  bool bestFit = false;  // shrink (down to minSize) until the text fits its rectangle
  float minSize = 20;      // the smallest size bestFit may shrink to
  float lineSpacing = 1;   // multiple of the font's line height
  // The width of the text on one line at its font size, in UI units.
  float preferredWidth() const;
  static void describe(ClassBuilder<Text>& c);
};

// A tap target: a finger that goes down and comes up on it runs its calls.
class Button : public Component {
 public:
  bool interactable = true;                           // false: taps do nothing
  std::vector<Binding> onClick;                       // from the template, run in order
  std::vector<std::function<void()>> clickListeners;  // added by code, run after onClick

  void click();  // what a finished tap does
  unsigned pointerHandlers() const override { return kHandlesDown | kHandlesUp | kHandlesClick; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override;
  bool pressed() const { return pressed_; }  // a finger is down on it now
  static void describe(ClassBuilder<Button>& c);

 private:
  bool pressed_ = false;
};

// A text entry field: shows its text in textComponent, and the placeholder while it is empty.
class InputField : public Component {
 public:
  Ref<Text> textComponent;
  Ref<GameObject> placeholder;  // shown only while the field is empty
  int characterLimit = 0;  // 0: no limit
  bool interactable = true;
  std::vector<Binding> onValueChanged;  // string methods get the new text
  std::vector<std::function<void(const std::string&)>> valueChangedListeners;

  const std::string& text() const { return text_; }  // UTF-8
  void setText(const std::string& t);  // raises the change event when the text changes
  // Typing from the keyboard (system or emulated).
  void typeText(const std::string& utf8);
  void backspace();
  static InputField* focused();
  // Where the keyboard types: the focused field, or else the one field on screen a tap could reach.
  static InputField* keyboardTarget();
  // Enter on the keyboard: the field's submit listeners run (a typed answer is checked).
  void submit();
  std::vector<std::function<void()>> submitListeners;
  // Whether a tap on the field's centre would reach it: the keyboard types into it only then, so a shield
  // or a view over it holds the keyboard back as it holds fingers back.
  bool reachable() const;
  void focus();    // the keyboard types here from now on
  void unfocus();  // the keyboard no longer types here

  unsigned pointerHandlers() const override { return kHandlesClick; }
  void OnPointerClick(const PointerEvent&) override { if (interactable) focus(); }
  void Start() override { refresh(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  static void describe(ClassBuilder<InputField>& c);
  std::string initialText;  // the template's text, put in when the field starts

 private:
  void refresh();
  std::string text_;
  bool initialised_ = false;
};

// Calls bound to the finger's events on the object: down, up, tap, and the start, moves and end of a drag.
class EventTrigger : public Component {
 public:
  std::vector<Binding> onPointerDown, onPointerUp, onDrag, onBeginDrag, onEndDrag, onClick;
  unsigned pointerHandlers() const override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override;
  static void describe(ClassBuilder<EventTrigger>& c);
};

// Clips what its children draw to its own rectangle.
class RectMask : public Component {
 public:
  static void describe(ClassBuilder<RectMask>&) {}
};

// A vertical list that recycles a handful of row objects while it scrolls.
class ScrollList : public Component {
 public:
  std::string rowTemplate;  // template path of one row
  int rowCount = 0;         // rows in the whole list (only those in view exist as objects)
  float rowHeight = 200;    // UI units
  float paddingTop = 0;     // UI units above row 0
  std::function<void(GameObject* row, int rowIndex)> fillRow;  // fills a recycled row object for the row it now shows

  float offset() const { return offset_; }  // UI units scrolled
  void setOffset(float o);   // 0 shows row 0 at the top; kept within 0..maxOffset()
  float maxOffset() const;   // how far the list can scroll
  void rebuild();            // builds the row objects again (after rowCount or rowHeight changed) and refills them

  unsigned pointerHandlers() const override { return kHandlesBeginDrag | kHandlesDrag | kHandlesEndDrag | kHandlesWheel; }
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent&) override;
  void OnWheel(const PointerEvent& e) override;
  void Start() override;
  void Update(float) override;
  static void describe(ClassBuilder<ScrollList>& c);

 private:
  void layout();
  std::vector<Ref<GameObject>> pool_;
  std::vector<int> shownRow_;
  float offset_ = 0, velocity_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
