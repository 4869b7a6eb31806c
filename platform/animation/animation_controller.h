#pragma once
// An animation controller asset: named states playing clips, and named float and integer
// parameters. Shared read-only by every animator that plays it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/state_hook.h"
#include "platform/object.h"

namespace platform {

enum class AnimationParameterType { Float, Int };

struct AnimationParameter {
  std::string name;
  AnimationParameterType type = AnimationParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
};

// A behaviour as authored on a state: the configured prototype and how to copy it.
struct BehaviourPrototype {
  std::shared_ptr<StateHook> prototype;
  std::function<std::unique_ptr<StateHook>(const StateHook&)> copy;
};

struct AnimationState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;
  // When set, the float parameter of this name multiplies the playback speed.
  std::string speedParameter;
  std::vector<BehaviourPrototype> behaviours;

  // Attaches a behaviour of type T (copyable); returns the prototype to configure.
  template <class T>
  T& AddBehaviour() {
    auto prototype = std::make_shared<T>();
    T& configured = *prototype;
    behaviours.push_back(BehaviourPrototype{
        std::move(prototype),
        [](const StateHook& source) -> std::unique_ptr<StateHook> {
          return std::make_unique<T>(static_cast<const T&>(source));
        }});
    return configured;
  }
};

class AnimationController : public Object {
 public:
  AnimationController() = default;
  explicit AnimationController(std::string name) : Object(std::move(name)) {}

  std::vector<AnimationState> states;
  std::vector<AnimationParameter> parameters;
  int defaultState = 0;  // index of the state an animator starts in

  AnimationState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip);
  void AddFloat(std::string parameterName, float defaultValue = 0.0f);
  void AddInteger(std::string parameterName, int defaultValue = 0);

  int FindState(std::string_view stateName) const;
  int FindParameter(std::string_view parameterName) const;
};

}  // namespace platform
