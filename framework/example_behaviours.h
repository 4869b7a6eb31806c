#pragma once
// Two sample behaviours for configuring a state controller; they do nothing of their own.
#include <string>

#include "framework/behaviour.h"

namespace Vantel {

class Example1Behaviour : public Behaviour {
 public:
  std::string name = "example 1";
};

class Example2Behaviour : public Behaviour {
 public:
  std::string name = "example 2";
};

}  // namespace Vantel
