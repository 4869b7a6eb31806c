#pragma once
// Small named values shared by the components of one character: each lives once in the
// character's injector (its value list) and every component that asks for it by type and
// name gets the same object.
#include <string>

#include "framework/shared_object.h"
#include "platform/object.h"

namespace SharedObjectNs::BaseVariables {

class StringVariable : public platform::Object, public SharedVariableAttribute {
 public:
  StringVariable() = default;
  explicit StringVariable(std::string v) : value(std::move(v)) {}
  std::string value;
};

class IntVariable : public platform::Object, public SharedVariableAttribute {
 public:
  IntVariable() = default;
  explicit IntVariable(int v) : value(v) {}
  int value = 0;
};

class FloatVariable : public platform::Object, public SharedVariableAttribute {
 public:
  FloatVariable() = default;
  explicit FloatVariable(float v) : value(v) {}
  float value = 0.0f;
};

class BoolVariable : public platform::Object, public SharedVariableAttribute {
 public:
  BoolVariable() = default;
  explicit BoolVariable(bool v) : value(v) {}
  bool value = false;
};

}  // namespace SharedObjectNs::BaseVariables
