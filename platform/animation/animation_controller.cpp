/*
 * Fills a controller's state and parameter lists and looks entries up by name. A lookup returns
 * the position in the list, or -1 when the name is absent; if a name was added twice, the earlier
 * entry is found.
 */
#include "platform/animation/animation_controller.h"

namespace platform {

AnimationState& AnimationController::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip) {
  AnimationState state;
  state.name = std::move(stateName);
  state.clip = std::move(clip);
  states.push_back(std::move(state));
  // The reference is for configuring the new state at once: a later AddState can reallocate the
  // vector and invalidate it.
  return states.back();
}

void AnimationController::AddFloat(std::string parameterName, float defaultValue) {
  parameters.push_back(AnimationParameter{std::move(parameterName), AnimationParameterType::Float, defaultValue, 0});
}

void AnimationController::AddInteger(std::string parameterName, int defaultValue) {
  parameters.push_back(AnimationParameter{std::move(parameterName), AnimationParameterType::Int, 0.0f, defaultValue});
}

int AnimationController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimationController::FindParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

}  // namespace platform
