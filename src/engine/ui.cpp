/*
 * Implements the behaviour of the UI components: images, text, buttons, text entry, event triggers
 * and a scrolling list. The describe functions tie template field names to members, and the
 * pointer handlers turn input into bindings set in templates and listeners added by code. Those
 * callbacks may destroy the component that fires them, so the lists are copied before they are
 * run. Input fields share a list of enabled fields and a single focus, which together decide where
 * typing goes. The scrolling list moves and refills a small pool of row objects instead of
 * building one per row.
 */
#include "engine/ui.h"

#include <algorithm>
#include <cmath>

#include "engine/media/sprite_catalog.h"
#include "engine/media/text_rasterizer.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "engine/templates.h"
#include "engine/world.h"

namespace engine {

const std::vector<std::string>* EnumNames<ImageType>::names() {
  static const std::vector<std::string> n{"Simple", "Filled"};
  return &n;
}
const std::vector<std::string>* EnumNames<FillMethod>::names() {
  static const std::vector<std::string> n{"Horizontal", "Vertical", "Radial360"};
  return &n;
}
const std::vector<std::string>* EnumNames<TextAnchor>::names() {
  static const std::vector<std::string> n{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                          "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
  return &n;
}

NOGGLE_COMPONENT(Canvas)
NOGGLE_COMPONENT(RectMask)

// --- Image ---

void Image::setSprite(const std::string& name) { sprite = readSprite(name); }

void Image::SetNativeSize() {
  // Without a resolved sprite the current size is kept.
  if (!sprite.def) return;
  gameObject()->sizeDelta = {sprite.def->width, sprite.def->height};
}

void Image::describe(ClassBuilder<Image>& c) {
  describeGraphic(c);
  c.field("sprite", &Image::sprite)
      .field("imageType", &Image::type)  // "type" names the component in templates
      .field("fillMethod", &Image::fillMethod)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillAmount", &Image::fillAmount)
      .field("fillClockwise", &Image::fillClockwise)
      .field("preserveAspect", &Image::preserveAspect)
      .method("SetNativeSize", &Image::SetNativeSize);
}
NOGGLE_COMPONENT(Image)

// --- Text ---

float Text::preferredWidth() const {
  if (text.empty()) return 0;
  // Wrapping, best fit and the minimum size are not passed on, so the result is the width at the
  // full configured font size.
  TextRequest request;
  request.utf8 = text;
  request.pixelSize = fontSize;
  request.bold = bold;
  return static_cast<float>(TextRasterizer::instance().measure(request).w);
}

void Text::describe(ClassBuilder<Text>& c) {
  describeGraphic(c);
  c.field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("alignment", &Text::alignment)
      .field("bold", &Text::bold)
      .field("wrap", &Text::wrap)
      .field("bestFit", &Text::bestFit)
      .field("minSize", &Text::minSize)
      .field("lineSpacing", &Text::lineSpacing);
}
NOGGLE_COMPONENT(Text)

// --- Button ---

void Button::click() {
  // Checked here as well as on pointer down because templates and code can call click directly.
  if (!interactable || !isActiveAndEnabled()) return;
  Ref<Component> self(this);
  auto listeners = clickListeners;  // a listener may destroy this button
  // From here on only local copies are touched, because the button's members may be gone after the
  // first binding.
  auto bindings = onClick;
  for (auto& b : bindings) b.fire();
  for (auto& l : listeners) l();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  pressed_ = true;
}
void Button::OnPointerUp(const PointerEvent&) { pressed_ = false; }
void Button::OnPointerClick(const PointerEvent&) { click(); }
// A button disabled while held down must not come back looking pressed.
void Button::OnDisable() { pressed_ = false; }

void Button::describe(ClassBuilder<Button>& c) {
  c.field("interactable", &Button::interactable).field("onClick", &Button::onClick).method("click", &Button::click);
}
NOGGLE_COMPONENT(Button)

// --- InputField ---

namespace {
// Holds a reference that can be checked for a destroyed field, not a raw pointer.
Ref<InputField>& focusedField() {
  static Ref<InputField> f;
  return f;
}
std::vector<Ref<InputField>>& activeFields() {
  static std::vector<Ref<InputField>> fields;
  return fields;
}
// The first `limit` characters of `s`, in one pass (a character starts at every byte that does not continue one).
std::string firstCharacters(const std::string& s, size_t limit) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    // Reached at the first byte of a character, so the cut cannot split one. With limit 2, "aéb"
    // is cut at byte 3, before the b, and keeps both bytes of the é.
    if (count++ == limit) return s.substr(0, i);
  }
  return s;
}
}  // namespace

InputField* InputField::focused() { return focusedField().get(); }

// The focused field wins. Otherwise typing goes to the single field that is interactable and
// reachable; with two or more candidates the result is null, since the choice would be arbitrary.
InputField* InputField::keyboardTarget() {
  if (InputField* f = focused()) return f;
  InputField* only = nullptr;
  for (auto& f : activeFields()) {
    if (!f || !f->interactable || !f->reachable()) continue;
    if (only) return nullptr;
    only = f.get();
  }
  return only;
}

void InputField::submit() {
  Ref<Component> self(this);
  auto listeners = submitListeners;
  for (auto& l : listeners) {
    // A listener may destroy this field, and the remaining ones are then dropped.
    if (!self) return;
    l();
  }
}

// Casts a ray at the centre of the field and climbs from the hit object through its parents,
// because the hit may be a child such as the text. Anything else that takes the hit at that point,
// such as a popup on top, makes the field unreachable.
bool InputField::reachable() const {
  GameObject* self = gameObject();
  Vec2 centre = self->worldMatrix().apply(self->rectMin() + self->rectSize() * 0.5f);
  GameObject* hit = Input::get().raycast(Input::worldToScreen({centre.x, centre.y, 0}));
  for (GameObject* o = hit; o; o = o->parent())
    if (o == self) return true;
  return false;
}

// Takes the focus over from another field directly, without switching text input off in between.
void InputField::focus() {
  focusedField() = this;
  if (platform::hooks().textInput) platform::hooks().textInput(true);
}

void InputField::unfocus() {
  // A field that has already lost the focus to another must not clear it or switch text input off.
  if (focusedField().get() != this) return;
  focusedField() = nullptr;
  if (platform::hooks().textInput) platform::hooks().textInput(false);
}

void InputField::OnEnable() { activeFields().emplace_back(this); }

// Also clears out references to fields that no longer exist, then gives up the focus so that text
// input does not stay on for a hidden field.
void InputField::OnDisable() {
  std::erase_if(activeFields(), [this](const Ref<InputField>& f) { return !f || f.get() == this; });
  unfocus();
}
void InputField::OnDestroy() { unfocus(); }

// Stores the limited text and updates the visuals before telling anyone, so callbacks see the new
// state. Setting the same text again refreshes the visuals but does not notify.
void InputField::setText(const std::string& t) {
  const std::string limited = characterLimit > 0 ? firstCharacters(t, static_cast<size_t>(characterLimit)) : t;
  // The first call on a field not yet initialised counts as a change even if the text is the same.
  bool changed = limited != text_ || !initialised_;
  text_ = limited;
  // Must come before the refresh, which would otherwise replace the new text with the initial one.
  initialised_ = true;
  refresh();
  if (!changed) return;
  Ref<Component> self(this);
  auto bindings = onValueChanged;
  auto listeners = valueChangedListeners;
  for (auto& b : bindings) {
    // A binding whose method takes a string receives the current text in place of its configured
    // argument. The change is made on a copy, so the configured binding stays as it was.
    Binding dynamic = b;
    if (b.method && b.method->kind == ArgKind::String) dynamic.arg = text_;
    dynamic.fire();
  }
  for (auto& l : listeners) {
    // Checked before each call because the argument is read from this object.
    if (!self) return;
    l(text_);
  }
}

// The interactable check belongs to typing; code can still call setText on a field that is not
// interactable. Characters beyond the limit are cut off there.
void InputField::typeText(const std::string& utf8) {
  if (!interactable) return;
  setText(text_ + utf8);
}

void InputField::backspace() {
  if (text_.empty()) return;
  std::string t = text_;
  while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
  // The loop above removed the continuation bytes of the last character; this removes its first
  // byte, so an é loses both bytes at once.
  if (!t.empty()) t.pop_back();
  setText(t);
}

void InputField::refresh() {
  // Takes the template's text once, unless setText has already supplied one.
  if (!initialised_) {
    text_ = initialText;
    initialised_ = true;
  }
  if (textComponent) textComponent->text = text_;
  if (placeholder) placeholder->setActive(text_.empty());
}

void InputField::describe(ClassBuilder<InputField>& c) {
  // The template's "text" sets the initial text, not the live one, which changes through setText.
  c.field("text", &InputField::initialText)
      .field("textComponent", &InputField::textComponent)
      .field("placeholder", &InputField::placeholder)
      .field("characterLimit", &InputField::characterLimit)
      .field("interactable", &InputField::interactable)
      .field("onValueChanged", &InputField::onValueChanged)
      .method("focus", &InputField::focus);
}
NOGGLE_COMPONENT(InputField)

// --- EventTrigger ---

unsigned EventTrigger::pointerHandlers() const {
  // A bit is set only for an event that has bindings, so the answer follows what the template
  // configured.
  unsigned bits = 0;
  if (!onPointerDown.empty()) bits |= kHandlesDown;
  if (!onPointerUp.empty()) bits |= kHandlesUp;
  if (!onClick.empty()) bits |= kHandlesClick;
  if (!onDrag.empty()) bits |= kHandlesDrag;
  if (!onBeginDrag.empty()) bits |= kHandlesBeginDrag;
  if (!onEndDrag.empty()) bits |= kHandlesEndDrag;
  return bits;
}

namespace {
void fireAll(const std::vector<Binding>& list) {
  // The list belongs to the trigger, which a binding may destroy while the loop runs.
  auto copy = list;
  for (auto& b : copy) b.fire();
}
}  // namespace

void EventTrigger::OnPointerDown(const PointerEvent&) { fireAll(onPointerDown); }
void EventTrigger::OnPointerUp(const PointerEvent&) { fireAll(onPointerUp); }
void EventTrigger::OnPointerClick(const PointerEvent&) { fireAll(onClick); }
void EventTrigger::OnBeginDrag(const PointerEvent&) { fireAll(onBeginDrag); }
void EventTrigger::OnDrag(const PointerEvent&) { fireAll(onDrag); }
void EventTrigger::OnEndDrag(const PointerEvent&) { fireAll(onEndDrag); }

void EventTrigger::describe(ClassBuilder<EventTrigger>& c) {
  c.field("onPointerDown", &EventTrigger::onPointerDown)
      .field("onPointerUp", &EventTrigger::onPointerUp)
      .field("onClick", &EventTrigger::onClick)
      .field("onDrag", &EventTrigger::onDrag)
      .field("onBeginDrag", &EventTrigger::onBeginDrag)
      .field("onEndDrag", &EventTrigger::onEndDrag);
}
NOGGLE_COMPONENT(EventTrigger)

// --- ScrollList ---

void ScrollList::describe(ClassBuilder<ScrollList>& c) {
  // rowHeight is used as a divisor when rows are built and laid out, so it must be above zero.
  c.field("rowTemplate", &ScrollList::rowTemplate)
      .field("rowCount", &ScrollList::rowCount)
      .field("rowHeight", &ScrollList::rowHeight)
      .field("paddingTop", &ScrollList::paddingTop);
}
NOGGLE_COMPONENT(ScrollList)

float ScrollList::maxOffset() const {
  float visible = gameObject()->rectSize().y;
  // With padding 20, 10 rows of 100 and a visible height of 600 the limit is 420. Content shorter
  // than the view gives 0 and does not scroll.
  return std::max(0.0f, paddingTop + rowCount * rowHeight - visible);
}

void ScrollList::setOffset(float o) {
  offset_ = std::clamp(o, 0.0f, maxOffset());
  layout();
}

void ScrollList::Start() { rebuild(); }

// Replaces the whole pool, which also makes every visible row be filled again. Call it when the
// row count, the row template or the data behind the rows has changed.
void ScrollList::rebuild() {
  for (auto& r : pool_)
    if (r) World::get().destroy(r.get());
  pool_.clear();
  shownRow_.clear();
  // A height of 600 with rows of 100 gives 6 + 2 = 8 objects: between two rows 7 are partly
  // visible, and one is spare.
  int needed = static_cast<int>(std::ceil(gameObject()->rectSize().y / rowHeight)) + 2;
  needed = std::min(needed, rowCount);
  for (int i = 0; i < needed; ++i) {
    std::vector<std::string> errors;
    auto row = Templates::get().instantiate(rowTemplate, errors);
    if (!row) return;
    // Anchor and pivot at the top centre let the layout give row positions as distances down from
    // the top edge.
    row->anchorMin = {0.5f, 1};
    row->anchorMax = {0.5f, 1};
    row->pivot = {0.5f, 1};
    pool_.push_back(gameObject()->addChild(std::move(row)));
    // Matches no row, so the first layout fills this object.
    shownRow_.push_back(-1);
  }
  // Keeps the scroll position, clamped to what the new row count allows, and lays out the new
  // pool.
  setOffset(offset_);
}

void ScrollList::layout() {
  if (pool_.empty()) return;
  // With offset 250, padding 20 and height 100, 2.3 is cut to row 2. While the top padding is
  // still in view the quotient is negative and the result is held at 0.
  int first = std::max(0, static_cast<int>((offset_ - paddingTop) / rowHeight));
  // With 8 objects and first row 10, object 2 shows row 10 and object 1 shows row 17. When the
  // first row becomes 11, just object 2 changes, to row 18.
  for (size_t i = 0; i < pool_.size(); ++i) {
    GameObject* row = pool_[i].get();
    if (!row) continue;
    // Each row object keeps its slot modulo the pool size, so scrolling refills only rows that change.
    int slot = first + static_cast<int>((i + pool_.size() - first % pool_.size()) % pool_.size());
    bool inRange = slot < rowCount;
    row->setActive(inRange);
    if (!inRange) continue;
    row->anchoredPosition = {0, -(paddingTop + slot * rowHeight) + offset_};
    // fillRow runs only when an object takes on another row. The row is recorded even if fillRow
    // is not set, so set it before the first layout or rebuild afterwards.
    if (shownRow_[i] != slot) {
      shownRow_[i] = slot;
      if (fillRow) fillRow(row, slot);
    }
  }
}

void ScrollList::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  // Grabbing the list stops any coasting from an earlier drag.
  velocity_ = 0;
}

void ScrollList::OnDrag(const PointerEvent& e) {
  setOffset(offset_ + e.deltaCanvas.y);
  // The lower bound of a millisecond avoids dividing by zero. Real time is used, so the list also
  // scrolls while game time stands still.
  float dt = std::max(World::get().unscaledDeltaTime(), 1e-3f);
  velocity_ = e.deltaCanvas.y / dt;
}

// The velocity of the last drag step is kept, and Update goes on coasting with it.
void ScrollList::OnEndDrag(const PointerEvent&) { dragging_ = false; }

// A notch of the wheel moves the list by half a row: turned away from the player it goes back up the list.
void ScrollList::OnWheel(const PointerEvent& e) {
  // Ends any coasting so that it does not add to the wheel step.
  velocity_ = 0;
  setOffset(offset_ - e.wheel * rowHeight * 0.5f);
}

void ScrollList::Update(float) {
  // During a drag OnDrag already moves the list. Below 5 units per second it counts as at rest.
  if (dragging_ || std::fabs(velocity_) < 5) return;
  float dt = World::get().unscaledDeltaTime();
  setOffset(offset_ + velocity_ * dt);
  // Raising to the power of dt makes the slowdown independent of frame rate: 1000 units per second
  // become 135 after one second, however many steps that took.
  velocity_ *= std::pow(0.135f, dt);  // eases to rest in about a second
  // Coasting ends at either edge, where the offset is clamped anyway.
  if (offset_ <= 0 || offset_ >= maxOffset()) velocity_ = 0;
}

}  // namespace engine
