#pragma once
// Game code runs inside the engine's moments; one that throws is logged and the frame goes on.
#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/log.h"
#include "platform/object.h"

namespace platform {

// Runs `call`. An exception is logged as "<failure()>: <reason>" and gives false; the text is
// only built on failure, so the steady path allocates nothing.
template <class Failure, class Call>
bool GuardedCall(Failure&& failure, Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    Log::Error(failure() + ": " + e.what());
  } catch (...) {
    Log::Error(failure() + ": unknown error");
  }
  return false;
}

// The usual text: "<Type>.<moment> failed: <reason>".
template <class Subject, class Call>
bool GuardedMoment(const Subject& subject, const char* moment, Call&& call) {
  return GuardedCall([&] { return ShortTypeName(typeid(subject)) + "." + moment + " failed"; },
                     std::forward<Call>(call));
}

}  // namespace platform
