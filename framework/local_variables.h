#pragma once
// A value a component holds either privately or shared through its injector: with an empty
// `_name` it keeps its own `_localValue`; with any name it binds to the first variable of
// its kind among the injector's internal links (the name only switches local and shared).
#include <string>

#include "framework/base_variables.h"
#include "framework/shared_object.h"

namespace SharedObjectNs::BaseVariables {

template <class Variable, class T>
class LocalVariable {
 public:
  std::string _name;
  T _localValue{};

  // Throws the injector's not-found error when it holds no variable of this kind.
  void Bind(IInjector& injector) {
    _variable = _name.empty() ? nullptr : injector.GetInternalLink<Variable>();
  }

  const T& value() const { return _variable ? _variable->value : _localValue; }
  void setValue(T v) {
    if (_variable)
      _variable->value = std::move(v);
    else
      _localValue = std::move(v);
  }
  Variable* variable() const { return _variable; }

 private:
  Variable* _variable = nullptr;
};

using StringLocalVariable = LocalVariable<StringVariable, std::string>;
using IntLocalVariable = LocalVariable<IntVariable, int>;
using FloatLocalVariable = LocalVariable<FloatVariable, float>;

}  // namespace SharedObjectNs::BaseVariables
