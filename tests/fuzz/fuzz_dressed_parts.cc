// Any stored "pm.dressed-parts" text loads to a full outfit, and what Save then writes
// reads back to the same outfit without a complaint.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "model/stored_records.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& model = fuzz::Game().playerModel;
  auto& worn = model.dressedParts();
  platform::Settings::WriteString(Client::Players::DressedParts::kSaveKey, fuzz::Text(data, size));
  model.Load();
  for (int slot = 0; slot < worn.GetCount(); ++slot) {
    fuzz::Check(worn.Get(slot) != nullptr, "every slot holds an element");
    fuzz::Check(static_cast<int>(worn.Get(slot)->GetPartConfig()->partType()) == slot, "each slot holds its own type");
  }
  model.Save();
  std::string problem;
  auto keys = Client::StoredRecords::ReadDressedParts(
      platform::Settings::ReadString(Client::Players::DressedParts::kSaveKey), &problem);
  fuzz::Check(keys && problem.empty() && keys->size() == 6, "the saved record reads back clean");
  for (int slot = 0; slot < 6; ++slot)
    fuzz::Check(model.GetElement((*keys)[static_cast<size_t>(slot)]) == worn.Get(slot), "the saved keys name the outfit");
  return 0;
}
