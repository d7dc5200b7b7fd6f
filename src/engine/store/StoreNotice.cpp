/*
 * Tells the player on screen when progress is not being saved, and offers a button to play on when
 * the save cannot be read. Each frame the text the store's condition calls for is compared with
 * the one shown, and the objects are touched only when it changes. They are built on first need,
 * then switched on and off.
 */
#include "engine/store/StoreNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/NoticeLine.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"

namespace zv {

namespace {

constexpr float kHeight = 48, kMargin = 12, kButtonWidth = 360;  // reference pixels

GameObject& buildNotice(World& world) {
  GameObject& root = makeNoticeLine(world, "StoreNotice", StoreNotice::kSortOrder, 0,
                                    Input::kReferenceWidth - 3 * kMargin - kButtonWidth);
  GameObject& play = world.createObject("Play", &root);
  auto* playRect = play.addComponent<UiRect>();
  playRect->x = Input::kReferenceWidth - kMargin - kButtonWidth;
  playRect->y = Input::kReferenceHeight - kHeight - kMargin;
  playRect->w = kButtonWidth;
  playRect->h = kHeight;
  play.addComponent<StoreChoice>();
  auto* button = play.addComponent<Button>();
  // The click names its target by strings, so they must match the class name given in
  // registerClasses and the method's own name.
  button->onClick.push_back({Ref<GameObject>(play.shared_from_this()), "StoreChoice", "playWithoutSaving"});
  GameObject& label = world.createObject("Text", &play);
  label.addComponent<UiRect>()->stretch = true;
  auto* labelText = label.addComponent<Text>();
  labelText->text = StoreNotice::kPlayText;
  labelText->fontSize = 26;
  play.setActive(false);
  return root;
}

}  // namespace

std::string StoreNotice::wanted() {
  ProgressStore& store = engine_.store();
  switch (store.condition()) {
    case ProgressStore::Condition::kNotSaving:
      return kText;
    case ProgressStore::Condition::kBusy:
      return kBusyText;
    case ProgressStore::Condition::kUnreadable:
      return kUnreadableText;
    case ProgressStore::Condition::kTakenByAnother:
      return kTakenText;
    case ProgressStore::Condition::kSaving:
      break;
  }
  // Any trouble outranks the start notice, and frames_ keeps counting meanwhile, so a long wait
  // can use up the notice's time.
  return frames_ <= kStartNoticeFrames ? store.startNotice() : std::string();
}

void StoreNotice::frameBegin() {
  ++frames_;
  const std::string text = wanted();
  if (text == shown_) return;
  shown_ = text;
  GameObject* notice = notice_.get();
  if (!notice) {
    if (text.empty()) return;
    notice = &buildNotice(engine_.world());
    notice_ = notice->shared_from_this();
  }
  notice->setActive(!text.empty());
  if (text.empty()) return;
  setNoticeText(*notice, text);
  // The text itself decides the button, so kUnreadableText must differ from the other texts.
  if (GameObject* play = notice->findPath("Play")) play->setActive(text == kUnreadableText);
}

void StoreNotice::registerClasses(Registry& registry) {
  registry.add<StoreChoice>("StoreChoice");
}

void StoreChoice::playWithoutSaving() {
  // The store turns kUnreadable into kNotSaving, so the next text change hides the button.
  engine().store().playWithoutSaving();
}

}  // namespace zv
