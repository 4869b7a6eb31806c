/*
 * Picks one sprite at random and presents the pick as a highlight running along a row of slots.
 * Show shuffles the sprites into the slots, then either lights a lone icon for a moment or starts
 * a routine that moves the highlight at the pace of the speed curve. Both end in Finish, which
 * hides the screen and reports the sprite. A sprite's index in _sprites is also its slot's index,
 * so the list must keep its order during a run.
 */
#include "ui/reveal/ui_choose_element_screen.h"

#include <algorithm>
#include <utility>

#include "framework/list_extension.h"
#include "platform/audio/audio.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui/image.h"

namespace Client::Controllers {

namespace {

constexpr int kPlainFrame = 0;
constexpr int kHighlightedFrame = 1;
constexpr int kIcon = 2;

void SetChildActive(platform::SceneObject* slot, int index, bool active) {
  if (index < slot->childCount()) slot->child(index)->SetOn(active);
}

}  // namespace

void UiChooseElementScreen::Show(const std::vector<const platform::Sprite*>& sprites, Completion onComplete) {
  sceneObject()->SetOn(true);
  // Shown again while spinning: the new run replaces the old one.
  StopAllRoutines();
  // A lone icon waits on a delayed call, not a routine, so it needs its own cancel; otherwise the
  // old run would end the new one early.
  CancelCallLater("OnSimpleDelayComplete");
  _onComplete = std::move(onComplete);
  _sprites = sprites;
  Vantel::ListExtension::Shuffle(_sprites);
  _captioned = -1;
  if (platform::ui::Text* caption = _caption.get()) caption->text.clear();

  platform::SceneObject* slots = _slotParent.get();
  int slotCount = slots ? slots->childCount() : 0;
  for (int i = 0; i < slotCount; ++i) {
    platform::SceneObject* slot = slots->child(i);
    bool used = i < static_cast<int>(_sprites.size());
    slot->SetOn(used);
    if (!used || slot->childCount() <= kIcon) continue;
    if (auto* icon = slot->child(kIcon)->Get<platform::ui::Image>()) icon->sprite = _sprites[i];
  }

  // With 7 sprites and 5 slots, only the first five of the shuffled list take part.
  int n = std::min(static_cast<int>(_sprites.size()), slotCount);
  if (n == 0) {
    platform::Log::Error("UiChooseElementScreen.Show(NothingToChoose, Icons=" + std::to_string(_sprites.size()) +
                         ", Slots=" + std::to_string(slotCount) + ")");
    // The caller still gets an answer: null without sprites, or the first shuffled sprite when
    // only the slots are missing.
    Finish(0);
    return;
  }
  if (_sprites.size() == 1) {
    Highlight(slots, 1, 0);
    CallLater("OnSimpleDelayComplete", kSingleIconSeconds, [this] { Finish(0); });
    return;
  }
  StartRoutine(SlotMachineProcess(slots, _speedCurve, n, [this](int slotId) { Finish(slotId); }, _tickSound));
}

// A coroutine keeps a reference parameter as a reference, so speed must outlive the waits, as the
// component's own curve does; the callback and the sound name are held by value.
platform::Routine UiChooseElementScreen::SlotMachineProcess(platform::SceneObject* slotParent,
                                                            const platform::ui::Curve& speed, int slotsCount,
                                                            std::function<void(int)> callback,
                                                            std::string tickSound) {
  const int iMax = platform::Random::Range(20, 30);
  int slotId = 0;
  for (int i = 0; i < iMax; ++i) {
    // The highlight wraps round: 20 steps over 3 slots end on 19 % 3 = 1. slotsCount must be above
    // 0, which Show ensures by returning early.
    slotId = i % slotsCount;
    Highlight(slotParent, slotsCount, slotId);
    if (!tickSound.empty()) platform::Audio::Get().Play(tickSound, 0.6f);
    co_await platform::Wait::Seconds(speed.Evaluate(static_cast<float>(i) / static_cast<float>(iMax)));
  }
  co_await platform::Wait::Seconds(kFinalPause);
  callback(slotId);
}

void UiChooseElementScreen::Highlight(platform::SceneObject* slotParent, int slotsCount, int slotId) {
  for (int j = 0; j < slotsCount && j < slotParent->childCount(); ++j) {
    platform::SceneObject* slot = slotParent->child(j);
    SetChildActive(slot, kPlainFrame, j != slotId);
    SetChildActive(slot, kHighlightedFrame, j == slotId);
  }
}

void UiChooseElementScreen::AfterUpdate() {
  platform::SceneObject* slots = _slotParent.get();
  platform::ui::Text* caption = _caption.get();
  if (!slots || !caption || !_captionOf) return;
  for (int j = 0; j < slots->childCount() && j < static_cast<int>(_sprites.size()); ++j) {
    platform::SceneObject* slot = slots->child(j);
    // The caption follows whichever slot is lit, for a lone icon and a spin alike; _captioned
    // keeps _captionOf from being asked again each frame for the same slot.
    if (j == _captioned || slot->childCount() <= kHighlightedFrame || !slot->child(kHighlightedFrame)->isOn()) continue;
    _captioned = j;
    caption->text = _captionOf(_sprites[static_cast<size_t>(j)]);
  }
}

void UiChooseElementScreen::Finish(int slotId) {
  const platform::Sprite* chosen = slotId < static_cast<int>(_sprites.size()) ? _sprites[slotId] : nullptr;
  // Taken out first: the caller may show the screen again from its callback.
  Completion done = std::exchange(_onComplete, nullptr);
  // Hidden before the callback, or a Show made from inside it would be undone at once.
  sceneObject()->SetOn(false);
  if (done) done(chosen);
}

}  // namespace Client::Controllers
