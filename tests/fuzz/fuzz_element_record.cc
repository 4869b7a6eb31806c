// Any stored element record loads: the list keeps every element and the outfit stays full.
#include <cstdint>

#include "fuzz_support.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& model = fuzz::Game().playerModel;
  platform::Settings::WriteString(model._availableParts[0].saveKey(), fuzz::Text(data, size));
  model.Load();
  fuzz::Check(model.allElementsCount() == static_cast<int>(model._availableParts.size()), "every element is listed");
  fuzz::Check(model.GetElement(model._availableParts[0].saveKey()) == model.GetElement(0), "the element keeps its key");
  for (int slot = 0; slot < 6; ++slot) fuzz::Check(model.dressedParts().Get(slot) != nullptr, "the outfit is full");
  return 0;
}
