#pragma once
// A text asset of the guide, with a run-time request to toggle how it is shown.
#include <string>

namespace Vantel::GuideAsset {

struct GuideTextAsset {
  std::string data;
  bool needToggleMode = false;  // run-time only, never stored

  void ToggleMode() { needToggleMode = true; }
};

}  // namespace Vantel::GuideAsset
