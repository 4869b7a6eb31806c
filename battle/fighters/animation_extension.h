#pragma once
// Keep-waiting tests that routines poll once per frame.
#include <string_view>

#include "platform/animation/animator.h"

namespace Client::Characters::AnimationExtension {

// True while a routine must keep waiting: until layer 0's current state is `animName` and
// has played 95 percent. A blend into `animName` still waits, as the old state is current.
bool WaitAnimationComplete(const platform::Animator& animator, std::string_view animName);

// Seconds into the clip of state `stateName` at which its first event `eventName` fires, or 0
// when the state or the event is missing.
float EventTime(const platform::Animator& animator, std::string_view stateName, std::string_view eventName);

}  // namespace Client::Characters::AnimationExtension
