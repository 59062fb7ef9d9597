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
  Color color;
  bool raycastTarget = true;
  template <class T>
  static void describeGraphic(ClassBuilder<T>& c) {
    c.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
  }
};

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

class Image : public Graphic {
 public:
  SpriteRef sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void setSprite(const SpriteRef& s) { sprite = s; }
  void setSprite(const std::string& name);
  void SetNativeSize();
  static void describe(ClassBuilder<Image>& c);
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
template <>
struct EnumNames<TextAnchor> {
  static const std::vector<std::string>* names();
};

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 48;  // UI units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool wrap = true;
  bool bestFit = false;  // shrink (down to minSize) until the text fits its rectangle
  float minSize = 20;
  float lineSpacing = 1;
  // The width of the text on one line at its font size, in UI units.
  float preferredWidth() const;
  static void describe(ClassBuilder<Text>& c);
};

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<Binding> onClick;
  std::vector<std::function<void()>> clickListeners;  // added by code

  void click();  // what a finished tap does
  unsigned pointerHandlers() const override { return kHandlesDown | kHandlesUp | kHandlesClick; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override;
  bool pressed() const { return pressed_; }
  static void describe(ClassBuilder<Button>& c);

 private:
  bool pressed_ = false;
};

class InputField : public Component {
 public:
  Ref<Text> textComponent;
  Ref<GameObject> placeholder;
  int characterLimit = 0;  // 0: no limit
  bool interactable = true;
  std::vector<Binding> onValueChanged;  // string methods get the new text
  std::vector<std::function<void(const std::string&)>> valueChangedListeners;

  const std::string& text() const { return text_; }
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
  void focus();
  void unfocus();

  unsigned pointerHandlers() const override { return kHandlesClick; }
  void OnPointerClick(const PointerEvent&) override { if (interactable) focus(); }
  void Start() override { refresh(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  static void describe(ClassBuilder<InputField>& c);
  std::string initialText;  // the template's text

 private:
  void refresh();
  std::string text_;
  bool initialised_ = false;
};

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
  int rowCount = 0;
  float rowHeight = 200;
  float paddingTop = 0;
  std::function<void(GameObject* row, int rowIndex)> fillRow;

  float offset() const { return offset_; }
  void setOffset(float o);   // 0 shows row 0 at the top
  float maxOffset() const;
  void rebuild();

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
