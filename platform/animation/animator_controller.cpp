#include "platform/animation/animator_controller.h"

namespace platform {

AnimatorState& AnimatorController::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip) {
  AnimatorState state;
  state.name = std::move(stateName);
  state.clip = std::move(clip);
  states.push_back(std::move(state));
  return states.back();
}

void AnimatorController::AddFloat(std::string parameterName, float defaultValue) {
  parameters.push_back(AnimatorParameter{std::move(parameterName), AnimatorParameterType::Float, defaultValue, 0});
}

void AnimatorController::AddInteger(std::string parameterName, int defaultValue) {
  parameters.push_back(AnimatorParameter{std::move(parameterName), AnimatorParameterType::Int, 0.0f, defaultValue});
}

int AnimatorController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

}  // namespace platform
