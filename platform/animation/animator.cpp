#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/animation/animation_system.h"
#include "platform/engine_calls.h"
#include "platform/guarded_call.h"
#include "platform/log.h"

namespace platform {

namespace {

constexpr int kMaxLoopsPerStep = 64;  // a huge step must not spin through endless loops

const char* const kDefaultBoneNames[kHumanBoneCount] = {
    "Hips",          "Spine",         "Chest",        "Neck",          "Head",          "LeftUpperArm",
    "LeftLowerArm",  "LeftHand",      "RightUpperArm", "RightLowerArm", "RightHand",     "LeftUpperLeg",
    "LeftLowerLeg",  "LeftFoot",      "RightUpperLeg", "RightLowerLeg", "RightFoot",
};

SceneObject* FindDescendant(const SceneObject& root, std::string_view name) {
  for (int i = 0; i < root.childCount(); ++i) {
    SceneObject* child = root.child(i);
    if (child->name() == name) return child;
    if (SceneObject* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

// Where a play time lands in the clip: wrapped for loops, held at the end otherwise.
float ClipTime(const AnimationClip& clip, double time) {
  if (clip.length <= 0.0f) return 0.0f;
  if (!clip.loop) return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(clip.length)));
  return static_cast<float>(std::fmod(std::max(time, 0.0), static_cast<double>(clip.length)));
}

struct Motion {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Root motion between two clip times, in the root's frame at `from`.
Motion Segment(const AnimationClip& clip, float from, float to) {
  Motion m;
  glm::quat start = AnimationClip::Sample(clip.rootRotations, from);
  glm::quat inverseStart = glm::inverse(start);
  if (!clip.rootPositions.empty()) {
    glm::vec3 moved = AnimationClip::Sample(clip.rootPositions, to) - AnimationClip::Sample(clip.rootPositions, from);
    m.position = inverseStart * moved;
  }
  if (!clip.rootRotations.empty()) m.rotation = inverseStart * AnimationClip::Sample(clip.rootRotations, to);
  return m;
}

Motion Then(const Motion& first, const Motion& second) {
  return Motion{first.position + first.rotation * second.position, first.rotation * second.rotation};
}

}  // namespace

const char* DefaultBoneName(HumanBone bone) { return kDefaultBoneNames[static_cast<int>(bone)]; }

Animator::Animator() {
  for (int i = 0; i < kHumanBoneCount; ++i) boneNames[i] = kDefaultBoneNames[i];
  _pendingEvents.reserve(8);
}

// ---------------------------------------------------------------- set-up

void Animator::setController(std::shared_ptr<const AnimationController> controller) {
  _controller = std::move(controller);
  _bound = false;
}

void Animator::Rebind() {
  PlayingState current = _current;
  PlayingState next = _next;
  bool inTransition = _inTransition;
  std::vector<ParameterValue> parameters = _parameters;
  std::vector<BoundBone> oldBones = std::move(_bones);
  _bound = false;
  EnsureBound();
  // Rebinding keeps what plays and the rest pose of known bones; only the binding is new.
  for (BoundBone& bone : _bones) {
    for (const BoundBone& old : oldBones) {
      if (old.name != bone.name) continue;
      bone.restRotation = old.restRotation;
      bone.restPosition = old.restPosition;
    }
  }
  _current = current;
  _next = next;
  _inTransition = inTransition;
  if (parameters.size() == _parameters.size()) _parameters = parameters;
}

void Animator::EnsureBound() {
  if (_bound) return;
  _bound = true;
  ++_bindCount;
  _bones.clear();
  _states.clear();
  _parameters.clear();
  _current = {};
  _next = {};
  _inTransition = false;
  _sourceFrozen = false;
  if (!_controller || !sceneObject()) return;

  for (const AnimationParameter& p : _controller->parameters) _parameters.push_back({p.defaultFloat, p.defaultInt});

  _states.resize(_controller->states.size());
  for (size_t s = 0; s < _controller->states.size(); ++s) {
    const AnimationState& state = _controller->states[s];
    StateBinding& binding = _states[s];
    if (state.clip) {
      for (const BoneTrack& track : state.clip->tracks) {
        int slot = BoneSlot(track.bone);
        binding.trackBones.push_back(slot);
        if (slot >= 0 && !track.positions.empty()) _bones[static_cast<size_t>(slot)].animatesPosition = true;
      }
    }
    if (!state.speedParameter.empty())
      binding.speedParameter = ParameterIndex(state.speedParameter, AnimationParameterType::Float, "Bind");
    for (const BehaviourPrototype& b : state.behaviours)
      if (b.prototype && b.copy) binding.behaviours.push_back(b.copy(*b.prototype));
  }

  _rotationsA.resize(_bones.size());
  _rotationsB.resize(_bones.size());
  _positionsA.resize(_bones.size());
  _positionsB.resize(_bones.size());

  int start = _controller->defaultState;
  if (start >= 0 && start < static_cast<int>(_controller->states.size())) _current = {start, 0.0};
}

int Animator::BoneSlot(const std::string& boneName) {
  for (size_t i = 0; i < _bones.size(); ++i)
    if (_bones[i].name == boneName) return static_cast<int>(i);
  SceneObject* object = FindDescendant(*sceneObject(), boneName);
  if (!object) return -1;
  BoundBone bone;
  bone.name = boneName;
  bone.object.reset(object);
  bone.restRotation = object->localRotation();
  bone.restPosition = object->localPosition();
  _bones.push_back(std::move(bone));
  return static_cast<int>(_bones.size()) - 1;
}

void Animator::OnTurnOn() {
  _system = &AnimationSystem::Current();
  _system->Add(this);
}

void Animator::OnTurnOff() {
  if (_system) _system->Remove(this);
  _system = nullptr;
}

// ---------------------------------------------------------------- states

void Animator::CrossFade(std::string_view stateName, float duration, float startTime) {
  EnsureBound();
  int state = _controller ? _controller->FindState(stateName) : -1;
  if (state < 0) {
    Log::Warning("Animator.CrossFade(notFoundState=" + std::string(stateName) + ")");
    return;
  }
  double start = startTime > 0.0f ? static_cast<double>(startTime) : 0.0;
  // Not a number (a division by zero upstream) switches at once rather than blend forever.
  if (_current.state < 0 || !(duration > 0.0f)) {
    _current = {state, start};
    _next = {};
    _inTransition = false;
    _sourceFrozen = false;
    return;
  }
  if (_inTransition) {
    if (_next.state == state) return;
    // A blend that has not shown anything yet is simply retargeted; one under way is cut
    // short, and the pose it shows becomes the start of the new blend.
    if (_transitionTime > 0.0f) {
      SnapshotPose();
      _sourceFrozen = true;
      _current = _next;
    }
  }
  _next = {state, start};
  _inTransition = true;
  _transitionTime = 0.0f;
  _transitionDuration = duration;
}

bool Animator::IsInTransition(int layerIndex) const { return layerIndex == 0 && _inTransition; }

float Animator::transitionWeight() const {
  if (!_inTransition || _transitionDuration <= 0.0f) return 0.0f;
  return std::min(1.0f, _transitionTime / _transitionDuration);
}

PlaybackState Animator::CurrentState(int layerIndex) const {
  if (layerIndex != 0) return {};
  if (!_bound && _controller) return InfoOf(PlayingState{_controller->defaultState, 0.0});
  return InfoOf(_current);
}

PlaybackState Animator::NextState(int layerIndex) const {
  if (layerIndex != 0 || !_inTransition) return {};
  return InfoOf(_next);
}

PlaybackState Animator::InfoOf(const PlayingState& playing) const {
  PlaybackState info;
  if (!_controller || playing.state < 0 || playing.state >= static_cast<int>(_controller->states.size())) return info;
  const AnimationState& state = _controller->states[static_cast<size_t>(playing.state)];
  info.name = state.name;
  info.speed = StateSpeed(playing.state);
  if (!state.clip) {
    info.progress = 1.0f;
    return info;
  }
  info.length = state.clip->length;
  info.loop = state.clip->loop;
  info.progress = info.length > 0.0f ? static_cast<float>(playing.time / info.length) : 1.0f;
  return info;
}

float Animator::StateSpeed(int state) const {
  const AnimationState& s = _controller->states[static_cast<size_t>(state)];
  float value = s.speed;
  if (static_cast<size_t>(state) >= _states.size()) {
    // Not bound yet: the parameter still has the asset's default.
    int defaultParameter = s.speedParameter.empty() ? -1 : _controller->FindParameter(s.speedParameter);
    if (defaultParameter >= 0) value *= _controller->parameters[static_cast<size_t>(defaultParameter)].defaultFloat;
    return value;
  }
  int parameter = _states[static_cast<size_t>(state)].speedParameter;
  if (parameter >= 0) value *= _parameters[static_cast<size_t>(parameter)].floatValue;
  return value;
}

// ---------------------------------------------------------------- parameters

int Animator::ParameterIndex(std::string_view parameterName, AnimationParameterType type, const char* operation) const {
  int index = _controller ? _controller->FindParameter(parameterName) : -1;
  if (index >= 0 && _controller->parameters[static_cast<size_t>(index)].type == type) return index;
  Log::Warning(std::string("Animator.") + operation + "(notFoundParameter=" + std::string(parameterName) + ")");
  return -1;
}

void Animator::SetFloatParameter(std::string_view parameterName, float value) {
  EnsureBound();
  int index = ParameterIndex(parameterName, AnimationParameterType::Float, "SetFloatParameter");
  if (index >= 0) _parameters[static_cast<size_t>(index)].floatValue = value;
}

float Animator::floatParameter(std::string_view parameterName) const {
  int index = ParameterIndex(parameterName, AnimationParameterType::Float, "floatParameter");
  if (index < 0) return 0.0f;
  if (!_bound) return _controller->parameters[static_cast<size_t>(index)].defaultFloat;
  return _parameters[static_cast<size_t>(index)].floatValue;
}

void Animator::SetIntParameter(std::string_view parameterName, int value) {
  EnsureBound();
  int index = ParameterIndex(parameterName, AnimationParameterType::Int, "SetIntParameter");
  if (index >= 0) _parameters[static_cast<size_t>(index)].intValue = value;
}

int Animator::intParameter(std::string_view parameterName) const {
  int index = ParameterIndex(parameterName, AnimationParameterType::Int, "intParameter");
  if (index < 0) return 0;
  if (!_bound) return _controller->parameters[static_cast<size_t>(index)].defaultInt;
  return _parameters[static_cast<size_t>(index)].intValue;
}

// ---------------------------------------------------------------- bones

SceneObject* Animator::GetBone(HumanBone bone) const { return FindBone(boneNames[static_cast<int>(bone)]); }

SceneObject* Animator::FindBone(std::string_view boneName) const {
  if (!sceneObject() || boneName.empty()) return nullptr;
  return FindDescendant(*sceneObject(), boneName);
}

glm::vec3 Animator::rootPosition() const { return sceneObject() ? sceneObject()->position() : glm::vec3(0.0f); }

// ---------------------------------------------------------------- the step

void Animator::Step(float deltaTime) {
  EnsureBound();
  if (!_controller || _current.state < 0) return;
  // Keep the asset alive while game code runs from events and behaviours.
  std::shared_ptr<const AnimationController> keepAlive = _controller;
  float step = std::max(0.0f, deltaTime * speed);

  _pendingEvents.clear();
  RootDelta delta = Advance(_current, step);
  if (_inTransition) {
    RootDelta incoming = Advance(_next, step);
    _transitionTime += step;
    float weight = transitionWeight();
    delta.position = glm::mix(delta.position, incoming.position, weight);
    delta.rotation = glm::slerp(delta.rotation, incoming.rotation, weight);
  }
  if (FramesDrawn())
    ApplyPose();
  else
    _poseDue = true;
  if (_inTransition && _transitionTime >= _transitionDuration) {
    _current = _next;
    _next = {};
    _inTransition = false;
    _sourceFrozen = false;
  }
  if (followRootMotion) HandOutRootMotion(delta);
  FireEvents();
  RunBehaviours();
}

Animator::RootDelta Animator::Advance(PlayingState& playing, float deltaTime) {
  RootDelta delta;
  const AnimationState& state = _controller->states[static_cast<size_t>(playing.state)];
  double from = playing.time;
  double to = from + static_cast<double>(std::max(0.0f, deltaTime * StateSpeed(playing.state)));
  playing.time = to;
  const AnimationClip* clip = state.clip.get();
  if (!clip || to <= from) return delta;
  CollectEvents(*clip, from, to);
  if (!clip->hasRootMotion()) return delta;

  Motion motion;
  double length = clip->length;
  if (!clip->loop || length <= 0.0) {
    motion = Segment(*clip, ClipTime(*clip, from), ClipTime(*clip, to));
  } else {
    long long firstLoop = static_cast<long long>(std::floor(from / length));
    long long lastLoop = static_cast<long long>(std::floor(to / length));
    long long loops = std::min<long long>(lastLoop - firstLoop, kMaxLoopsPerStep);
    float a = ClipTime(*clip, from);
    float b = ClipTime(*clip, to);
    if (loops == 0) {
      motion = Segment(*clip, a, b);
    } else {
      motion = Segment(*clip, a, clip->length);
      for (long long i = 1; i < loops; ++i) motion = Then(motion, Segment(*clip, 0.0f, clip->length));
      motion = Then(motion, Segment(*clip, 0.0f, b));
    }
  }
  delta.position = motion.position;
  delta.rotation = motion.rotation;
  return delta;
}

// An event fires when play time passes its clip time: from <= t < to, once per loop.
void Animator::CollectEvents(const AnimationClip& clip, double from, double to) {
  if (clip.events.empty()) return;
  double length = clip.length;
  if (!clip.loop || length <= 0.0) {
    for (const AnimationEvent& e : clip.events)
      if (from <= e.time && e.time < to) _pendingEvents.push_back(&e.function);
    return;
  }
  long long firstLoop = static_cast<long long>(std::floor(from / length)) - 1;
  long long lastLoop = static_cast<long long>(std::floor(to / length));
  firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerStep);
  for (long long loop = firstLoop; loop <= lastLoop; ++loop) {
    double base = static_cast<double>(loop) * length;
    for (const AnimationEvent& e : clip.events) {
      double t = base + e.time;
      if (from <= t && t < to) _pendingEvents.push_back(&e.function);
    }
  }
}

void Animator::EvaluatePose(const PlayingState& playing, std::vector<glm::quat>& rotations,
                            std::vector<glm::vec3>& positions) const {
  for (size_t i = 0; i < _bones.size(); ++i) {
    rotations[i] = _bones[i].restRotation;
    positions[i] = _bones[i].restPosition;
  }
  const AnimationState& state = _controller->states[static_cast<size_t>(playing.state)];
  if (!state.clip) return;
  const AnimationClip& clip = *state.clip;
  float t = ClipTime(clip, playing.time);
  const std::vector<int>& slots = _states[static_cast<size_t>(playing.state)].trackBones;
  for (size_t k = 0; k < clip.tracks.size() && k < slots.size(); ++k) {
    int slot = slots[k];
    if (slot < 0) continue;
    const BoneTrack& track = clip.tracks[k];
    if (!track.rotations.empty()) rotations[static_cast<size_t>(slot)] = AnimationClip::Sample(track.rotations, t);
    if (!track.positions.empty()) positions[static_cast<size_t>(slot)] = AnimationClip::Sample(track.positions, t);
  }
}

void Animator::ApplyPose() {
  if (_bones.empty()) return;
  if (!_inTransition) {
    EvaluatePose(_current, _rotationsA, _positionsA);
  } else {
    if (!_sourceFrozen) EvaluatePose(_current, _rotationsA, _positionsA);
    EvaluatePose(_next, _rotationsB, _positionsB);
    float weight = transitionWeight();
    for (size_t i = 0; i < _bones.size(); ++i) {
      _rotationsB[i] = glm::slerp(_rotationsA[i], _rotationsB[i], weight);
      _positionsB[i] = glm::mix(_positionsA[i], _positionsB[i], weight);
    }
  }
  const std::vector<glm::quat>& rotations = _inTransition ? _rotationsB : _rotationsA;
  const std::vector<glm::vec3>& positions = _inTransition ? _positionsB : _positionsA;
  for (size_t i = 0; i < _bones.size(); ++i) {
    SceneObject* bone = _bones[i].object.get();
    if (!bone) continue;
    bone->setLocalRotation(rotations[i]);
    if (_bones[i].animatesPosition) bone->setLocalPosition(positions[i]);
  }
}

void Animator::PoseBones() {
  if (!_poseDue) return;
  _poseDue = false;
  ApplyPose();
}

// The pose the bones show now, as the frozen start of a new blend.
void Animator::SnapshotPose() {
  PoseBones();
  for (size_t i = 0; i < _bones.size(); ++i) {
    SceneObject* bone = _bones[i].object.get();
    _rotationsA[i] = bone ? bone->localRotation() : _bones[i].restRotation;
    _positionsA[i] = bone ? bone->localPosition() : _bones[i].restPosition;
  }
}

void Animator::HandOutRootMotion(const RootDelta& delta) {
  SceneObject* self = sceneObject();
  glm::vec3 worldDelta = self->rotation() * (self->worldScale() * delta.position);
  for (const auto& listener : _rootMotionListeners.Of(*self)) {
    if (!listener.component->isRunning()) continue;
    GuardedMoment(*listener.component, "OnRootMotion", [&] { listener.as->OnRootMotion(worldDelta, delta.rotation); });
  }
}

void Animator::FireEvents() {
  SceneObject* self = sceneObject();
  for (size_t i = 0; i < _pendingEvents.size(); ++i) {
    GuardedCall([&] { return "Animator event " + *_pendingEvents[i] + " failed"; },
                [&] { self->Notify(*_pendingEvents[i]); });
  }
  _pendingEvents.clear();
}

void Animator::RunBehaviours() {
  // What plays is read first: a behaviour's cross-fade must not change who is called now.
  struct Call {
    int state;
    PlaybackState info;
  };
  Call calls[2];
  int count = 0;
  if (_current.state >= 0) calls[count++] = {_current.state, InfoOf(_current)};
  if (_inTransition && _next.state >= 0) calls[count++] = {_next.state, InfoOf(_next)};
  int bindCount = _bindCount;
  for (int c = 0; c < count; ++c) {
    auto& behaviours = _states[static_cast<size_t>(calls[c].state)].behaviours;
    for (size_t i = 0; i < behaviours.size(); ++i) {
      if (_bindCount != bindCount) return;  // a behaviour swapped the asset
      StateHook& hook = *behaviours[i];
      GuardedMoment(hook, "OnStateStep", [&] { hook.OnStateStep(*this, calls[c].info, 0); });
    }
  }
}

}  // namespace platform
