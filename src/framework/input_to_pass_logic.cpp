/*
 * Fills an answer field from keypad buttons or typing, compares the entry with the level's answer
 * and leads to a win or another try. The key handlers work through entry() and setEntry(), so the
 * field itself holds the entry, while i and isHavePiont track the counter and the decimal point
 * beside it. OKBtn picks one of three judges; a wrong entry brings a timed pause and waitForClear,
 * or a restart, and a right one a delayed Win. Start has to run first, since it hooks up the
 * field's listeners and applies the Spanish variant.
 */
#include "framework/input_to_pass_logic.h"

#include <algorithm>
#include <cctype>
#include <utf8proc.h>
#include <vector>

#include "core/game_sence_view_ctr.h"
#include "core/game_state.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "framework/outcome.h"
#include "localization/multilingualism_ctr.h"

namespace framework {

namespace {

constexpr float kWinDelay = 0.8f;
constexpr float kLongWinDelay = 2.0f;
constexpr float kWrongPause = 0.5f;
constexpr const char* kStockPlaceholder = "Enter";  // what the templates' answer fields carry
constexpr float kBlinkStep = 0.55f;
// Bounds a blink sequence that nothing stops: 999999 steps of 0.55 seconds come to over six days.
constexpr int kBlinkSteps = 999999;
constexpr int kCounterLimit = 10000;
constexpr int kCountdownFrom = 10;
constexpr float kRiseTo = 1500.0f;
constexpr float kRiseTime = 2.0f;
constexpr float kFadeTime = 1.0f;
constexpr int kDigitRuleLevel = 226;
constexpr float kCursorGap = 10.0f;  // UI units between the entry and the cursor

using CodePoint = utf8proc_int32_t;

// Calls fn for each character of a UTF-8 text; bytes that do not decode are skipped.
template <class Fn>
void forEachCharacter(const std::string& text, Fn fn) {
  auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    CodePoint cp = 0;
    utf8proc_ssize_t used = utf8proc_iterate(bytes, left, &cp);
    // A failed decode returns a negative count, so one byte is skipped instead; without that the
    // loop would step backwards or never end. A text of 'a', a stray 0xFF and 'b' yields two
    // characters.
    if (used <= 0) used = 1;
    else fn(cp);
    bytes += used;
    left -= used;
  }
}

void appendCharacter(std::string& out, CodePoint cp) {
  utf8proc_uint8_t buffer[4];
  utf8proc_ssize_t n = utf8proc_encode_char(cp, buffer);
  out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
}

// Lengths are counted in decoded characters, not bytes, so 'año' counts as 3 although it takes 4
// bytes.
int characterCount(const std::string& text) {
  int n = 0;
  forEachCharacter(text, [&n](CodePoint) { ++n; });
  return n;
}

// Case is mapped one code point to one code point, which covers accented letters that a bytewise
// std::toupper would miss: 'ñ' becomes 'Ñ'.
std::string mapCase(const std::string& text, CodePoint (*map)(CodePoint)) {
  std::string out;
  forEachCharacter(text, [&](CodePoint cp) { appendCharacter(out, map(cp)); });
  return out;
}

std::string lowerCase(const std::string& text) { return mapCase(text, utf8proc_tolower); }
std::string upperCase(const std::string& text) { return mapCase(text, utf8proc_toupper); }

// What an edit may not keep, in the order it is removed. Answers are judged as UTF-16 text, where every
// character beyond the basic plane (emoji among them) is a pair of surrogate halves; a lone half is not valid
// UTF-8 at all and never decodes.
bool isSurrogateHalf(CodePoint cp) { return cp > 0xFFFF; }
bool isPrivateUse(CodePoint cp) { return utf8proc_category(cp) == UTF8PROC_CATEGORY_CO; }
bool isUnassigned(CodePoint cp) { return utf8proc_category(cp) == UTF8PROC_CATEGORY_CN; }
bool isDingbat(CodePoint cp) { return cp >= 0x2702 && cp <= 0x27B0; }
constexpr bool (*patten[])(CodePoint) = {isSurrogateHalf, isPrivateUse, isUnassigned, isDingbat};

std::string withoutUntypable(const std::string& text) {
  std::string out;
  forEachCharacter(text, [&out](CodePoint cp) {
    for (auto stripped : patten)
      if (stripped(cp)) return;
    appendCharacter(out, cp);
  });
  return out;
}

// Right when the entry is the ten digits, each once, in any order.
bool holdsEveryDigitOnce(const std::string& text) {
  // The size is compared first because is_permutation with three iterators takes the second range
  // to be as long as the first. '9876543210' passes; '0012345678' has ten characters but no 9 and
  // fails.
  static const std::string digits = "0123456789";
  return text.size() == digits.size() && std::is_permutation(text.begin(), text.end(), digits.begin());
}

void setShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (obj) obj->setActive(shown);
}

}  // namespace

// --- start ---

void InputToPassLogic::Start() {
  if (!input) {
    engine::log::errorOnce("InputToPassLogic on '" + gameObject()->path() + "': no answer field in 'input'");
    return;
  }
  if (localization::isSpanish()) {
    useEnglish = false;
    useSpanish = true;
  }
  // The answer fields' stock placeholder is named for what goes in it, in the player's language.
  auto* placeholder = input->placeholder ? input->placeholder->getComponent<engine::Text>() : nullptr;
  if (placeholder && placeholder->text == kStockPlaceholder)
    placeholder->text = localization::isSpanish() ? "Respuesta" : "Answer";
  // Written before the listeners below are added, so the starting text does not pass through
  // OnValueChanged; placeCursor is called further down for it.
  if (!oriString.empty()) setEntry(oriString);
  engine::Ref<InputToPassLogic> self(this);
  // The field keeps these callbacks itself, so they capture a Ref and test it rather than calling
  // into a component that may be gone.
  input->valueChangedListeners.push_back([self](const std::string& text) {
    if (self) self->OnValueChanged(text);
  });
  input->submitListeners.push_back([self] {
    if (self) self->OKBtn();
  });
  placeCursor();
  if (gb) startBlink();
  if (localization::isSpanish()) useSpanishVersion();
}

// An empty answerSpanish leaves answer as it is, and jpEnglish is hidden only when jpSpanish can
// take its place.
void InputToPassLogic::useSpanishVersion() {
  if (!answerSpanish.empty()) answer = answerSpanish;
  if (!jpSpanish) return;
  setShown(jpEnglish, false);
  setShown(jpSpanish, true);
}

// --- the entry ---

const std::string& InputToPassLogic::entry() const {
  static const std::string none;
  return input ? input->text() : none;
}

void InputToPassLogic::setEntry(const std::string& text) {
  if (input) input->setText(text);
}

bool InputToPassLogic::entryIsFull() const { return characterCount(entry()) > maxLenth; }

void InputToPassLogic::append(const std::string& text) { setEntry(entry() + text); }

// Runs after a key has been appended. The test is for equality: with answerLenth 3, '12' waits and
// '125' is handed to OKBtn at once.
void InputToPassLogic::checkWhenComplete() {
  if (isNeedAutoPass && characterCount(entry()) == answerLenth) OKBtn();
}

// i and isHavePiont describe the entry, so they are reset with it; otherwise the point key would
// stay blocked and Add would count on from the old number.
void InputToPassLogic::emptyEntry() {
  setEntry("");
  isHavePiont = false;
  i = 0;
}

void InputToPassLogic::OnValueChanged(std::string text) {
  strText = withoutUntypable(text);
  setEntry(strText);
  placeCursor();
}

// The blinking cursor stands where the next character will go: just after the entry, or, with nothing typed
// yet, just before the placeholder instead of across it.
void InputToPassLogic::placeCursor() {
  if (!gb || !input || !input->textComponent) return;
  const engine::Text& text = *input->textComponent;
  engine::GameObject* box = text.gameObject();
  engine::Vec2 min = box->rectMin(), size = box->rectSize();
  auto* placeholder = input->placeholder ? input->placeholder->getComponent<engine::Text>() : nullptr;
  bool empty = entry().empty();
  float width = empty ? (placeholder ? placeholder->preferredWidth() : 0) : text.preferredWidth();
  // The remainder by 3 gives the column: 0 left, 1 centre, otherwise right. In a box starting at
  // -100 with width 200, a centred entry 40 wide starts at -100 + (200 - 40) / 2 = -20 and puts
  // the cursor at -20 + 40 + 10 = 30; with nothing typed, a placeholder of that width puts it at
  // -30.
  int column = static_cast<int>(text.alignment) % 3;
  float start = column == 0 ? min.x : column == 1 ? min.x + (size.x - width) * 0.5f : min.x + size.x - width;
  float x = empty ? start - kCursorGap : start + width + kCursorGap;
  engine::Vec2 at = box->worldMatrix().apply({x, min.y + size.y * 0.5f});
  engine::Vec3 was = gb->worldPosition();
  gb->setWorldPosition({at.x, was.y, was.z});
}

// --- keys ---

void InputToPassLogic::NumBtn(int digit) {
  if (digit == 0 && entry().empty() && !is0canFirst) return;
  if (entryIsFull()) return;
  append(std::to_string(digit));
  stopBlink();
  checkWhenComplete();
}

void InputToPassLogic::Point() {
  if (entry().empty() && !isPointCanFirst) return;
  // The entry may also have got its point from the keyboard.
  if (entryIsFull() || isHavePiont || entry().find('.') != std::string::npos) return;
  isHavePiont = true;
  append(".");
  checkWhenComplete();
}

void InputToPassLogic::StrBtn(std::string letter) {
  if (entryIsFull()) return;
  append(isNeedChangeToBig ? upperCase(letter) : lowerCase(letter));
  stopBlink();
  checkWhenComplete();
}

void InputToPassLogic::Add() {
  // The counter lives in i, not in the typed text: Add and Unadd overwrite whatever the field
  // holds and keep i between 0 and 10000.
  if (i >= kCounterLimit) return;
  ++i;
  setEntry(std::to_string(i));
}

void InputToPassLogic::Unadd() {
  if (i == 0) return;
  --i;
  setEntry(std::to_string(i));
}

void InputToPassLogic::ClearBtn() {
  if (isPass) return;
  emptyEntry();
  if (gb) startBlink();
}

// Unlike ClearBtn this ignores isPass and does not restart the blink. A number answer goes back to
// '0', and with isLv299 emptying the field is itself the win.
void InputToPassLogic::Clear() {
  emptyEntry();
  if (isNumAnswer) setEntry("0");
  if (isLv299) clearingWins();
}

// --- cursor blink ---

void InputToPassLogic::startBlink() { StartCoroutine(blink(++blinkRun_)); }

// Raising the number ends a running sequence at its next check; hiding gb here keeps it from
// staying visible until then.
void InputToPassLogic::stopBlink() {
  ++blinkRun_;
  setShown(gb, false);
}

engine::Task InputToPassLogic::blink(int run) {
  // The number is tested after the wait and before gb is touched, so a sequence replaced by
  // startBlink cannot flicker over the new one. Even steps show gb, odd ones hide it.
  for (int step = 0; step < kBlinkSteps && run == blinkRun_; ++step) {
    setShown(gb, step % 2 == 0);
    co_await engine::wait(kBlinkStep);
  }
}

// --- judging ---

void InputToPassLogic::OKBtn() {
  if (isPass) return;
  // The first match decides: the digit rule on level 226 in Spanish goes before islv267, and only
  // then does the ordinary comparison apply.
  if (core::GameState::chosenLevel == kDigitRuleLevel && localization::isSpanish()) judgeDigitRule();
  else if (islv267) judgeExactly();
  else judgeAnswer();
}

void InputToPassLogic::judgeDigitRule() {
  if (holdsEveryDigitOnce(entry())) {
    setShown(_true, true);
    outcome::showShield();
    Invoke(&InputToPassLogic::Win, kWinDelay);
    return;
  }
  outcome::replayMark(_false.get());
  pauseAfterWrong();
}

void InputToPassLogic::judgeExactly() {
  if (entry() != answer) {
    pauseAfterWrong();
    return;
  }
  // The countdown itself leads to Win, so no delayed win is set here.
  StartCoroutine(countdown());
  outcome::playRight();
}

void InputToPassLogic::judgeAnswer() {
  // Only the entry changes case, while answer is compared as written: with answer 'ABC', typing
  // 'abc' fails the first test and passes the second. An answer of digits alone matches the first,
  // so ShowObj can appear for it.
  if (lowerCase(entry()) == answer) {
    acceptAnswer(true);
  } else if (upperCase(entry()) == answer) {
    acceptAnswer(false);
  } else if (isNeedRestart) {
    outcome::failAndRestart(*this, _false.get());
  } else {
    outcome::replayMark(_false.get());
    pauseAfterWrong();
  }
}

// ShowObj only appears when the entry matched the answer in lower case.
void InputToPassLogic::acceptAnswer(bool lowerCaseMatch) {
  if (lowerCaseMatch && ifNeedShow) {
    // isPass makes OKBtn and ClearBtn return early, so the accepted entry can be neither judged
    // again nor cleared with that button.
    isPass = true;
    setShown(ShowObj, true);
  }
  passToDo();
  float delay = kWinDelay;
  if (ifNeedShowAndHide) {
    isPass = true;
    setShown(HideObj, false);
    delay = kLongWinDelay;
  }
  outcome::succeed(*this, _true.get(), delay, &InputToPassLogic::Win);
}

// A wrong entry without restart: the field shakes its head (without a sound), the screen stands still for a
// moment, then the player tries again.
void InputToPassLogic::pauseAfterWrong() {
  outcome::shakeNo(input ? input->gameObject() : nullptr);
  outcome::showShield();
  Invoke(&InputToPassLogic::waitForClear, kWrongPause);
  outcome::markRetry();
}

void InputToPassLogic::waitForClear() {
  if (auto* view = core::GameSenceViewCtr::instance; view && view->cantClick) view->cantClick->setActive(false);
  // cantClick is switched off before this return, so a level that keeps the wrong entry still
  // becomes playable again.
  if (dontClearAfterFalse) return;
  emptyEntry();
  if (gb) startBlink();
}

// --- level variations ---

engine::Task InputToPassLogic::countdown() {
  outcome::showShield();
  // Writes 10 down to 0, eleven values with ten one-second waits; the break leaves zero standing
  // and goes straight on to the rise.
  for (int counter = kCountdownFrom;; --counter) {
    setEntry(std::to_string(counter));
    if (counter == 0) break;
    co_await engine::wait(1.0f);
  }
  setShown(lv267F, true);
  if (lv267R) engine::tween::moveLocalY(lv267R.get(), kRiseTo, kRiseTime).ease(engine::Ease::Linear);
  outcome::showShield();
  // The wait equals the length of the tween, so _true appears once lv267R has risen. Win follows
  // 0.8 seconds later, about 12.8 seconds after the countdown began.
  co_await engine::wait(kRiseTime);
  Invoke(&InputToPassLogic::Win, kWinDelay);
  setShown(_true, true);
  outcome::playRight();
}

void InputToPassLogic::clearingWins() {
  outcome::showShield();
  setShown(g299, false);
  engine::Ref<InputToPassLogic> self(this);
  // Shared by both branches below, so the win still comes when img299 is unset. The Ref is tested
  // because the fade may finish after the component has gone.
  auto faded = [self] {
    if (!self) return;
    setShown(self->_true, true);
    self->Invoke(&InputToPassLogic::Win, kWinDelay);
  };
  if (img299) {
    img299->gameObject()->setActive(true);
    engine::tween::fadeTo(img299->gameObject(), 0.0f, kFadeTime).onComplete(faded);
  } else {
    faded();
  }
  outcome::playRight();
}

void InputToPassLogic::Win() { outcome::reportWin(); }
void InputToPassLogic::ToLose() { outcome::reloadLevel(); }

void InputToPassLogic::describe(engine::ClassBuilder<InputToPassLogic>& c) {
  c.field("input", &InputToPassLogic::input).required()
      .field("answer", &InputToPassLogic::answer)
      .field("answerSpanish", &InputToPassLogic::answerSpanish)
      .field("useEnglish", &InputToPassLogic::useEnglish)
      .field("useSpanish", &InputToPassLogic::useSpanish)
      .field("jpEnglish", &InputToPassLogic::jpEnglish)
      .field("jpSpanish", &InputToPassLogic::jpSpanish)
      .field("oriString", &InputToPassLogic::oriString)
      .field("_true", &InputToPassLogic::_true).required()
      .field("_false", &InputToPassLogic::_false)
      .field("isNeedRestart", &InputToPassLogic::isNeedRestart)
      .field("dontClearAfterFalse", &InputToPassLogic::dontClearAfterFalse)
      .field("ifNeedShow", &InputToPassLogic::ifNeedShow)
      .field("ShowObj", &InputToPassLogic::ShowObj).requiredWhen(&InputToPassLogic::ifNeedShow)
      .field("ifNeedShowAndHide", &InputToPassLogic::ifNeedShowAndHide)
      .field("HideObj", &InputToPassLogic::HideObj).requiredWhen(&InputToPassLogic::ifNeedShowAndHide)
      .field("maxLenth", &InputToPassLogic::maxLenth)
      .field("is0canFirst", &InputToPassLogic::is0canFirst)
      .field("isPointCanFirst", &InputToPassLogic::isPointCanFirst)
      .field("isNumAnswer", &InputToPassLogic::isNumAnswer)
      .field("isNeedChangeToBig", &InputToPassLogic::isNeedChangeToBig)
      .field("isNeedAutoPass", &InputToPassLogic::isNeedAutoPass)
      .field("answerLenth", &InputToPassLogic::answerLenth)
      .field("gb", &InputToPassLogic::gb)
      .field("islv267", &InputToPassLogic::islv267)
      .field("lv267R", &InputToPassLogic::lv267R).requiredWhen(&InputToPassLogic::islv267)
      .field("lv267F", &InputToPassLogic::lv267F).requiredWhen(&InputToPassLogic::islv267)
      .field("isLv299", &InputToPassLogic::isLv299)
      .field("g299", &InputToPassLogic::g299).requiredWhen(&InputToPassLogic::isLv299)
      .field("img299", &InputToPassLogic::img299).requiredWhen(&InputToPassLogic::isLv299)
      .method("OKBtn", &InputToPassLogic::OKBtn)
      .method("ClearBtn", &InputToPassLogic::ClearBtn)
      .method("Clear", &InputToPassLogic::Clear)
      .method("NumBtn", &InputToPassLogic::NumBtn)
      .method("Point", &InputToPassLogic::Point)
      .method("StrBtn", &InputToPassLogic::StrBtn)
      .method("Add", &InputToPassLogic::Add)
      .method("Unadd", &InputToPassLogic::Unadd)
      .method("OnValueChanged", &InputToPassLogic::OnValueChanged)
      .method("Win", &InputToPassLogic::Win)
      .method("ToLose", &InputToPassLogic::ToLose)
      .method("waitForClear", &InputToPassLogic::waitForClear)
      .check([](const InputToPassLogic& l, engine::SelfCheck& out) { l.checkAnswer(out); });
}

namespace {

// The parameter is unsigned char because std::isupper and std::islower must not be given the
// negative values that plain char can hold for bytes above 127.
bool hasLetter(const std::string& s, bool upper) {
  return std::any_of(s.begin(), s.end(), [upper](unsigned char ch) { return upper ? std::isupper(ch) : std::islower(ch); });
}

}  // namespace

// The entry is compared in lower case, then in upper case: an answer that mixes both can never be typed.
void InputToPassLogic::checkAnswer(engine::SelfCheck& out) const {
  if (isLv299) return;  // clearing the field wins
  // The Spanish template of the digit-rule level is judged by its rule, not by an answer.
  bool digitRule = out.file() == core::levelTemplatePath(kDigitRuleLevel, true) + ".json";
  if (answer.empty() && !digitRule) out.report("answer", "needed, but empty");
  if (isNeedAutoPass && answerLenth <= 0) out.report("answerLenth", "must be more than 0 when isNeedAutoPass is on");
  if (islv267) return;  // compared exactly as written, and a wrong entry is only cleared
  out.needs("_false", _false, "a wrong answer can be typed");
  // Digits and signs do not count as letters, so 'A1B' passes and 'Ab1' is reported. An empty
  // answerSpanish has no letters and is not reported.
  for (auto [name, text] : {std::pair{"answer", &answer}, std::pair{"answerSpanish", &answerSpanish}})
    if (hasLetter(*text, true) && hasLetter(*text, false))
      out.report(name, "'" + *text + "' mixes upper and lower case, so no entry can ever match it");
}
NOGGLE_COMPONENT(InputToPassLogic)

}  // namespace framework
