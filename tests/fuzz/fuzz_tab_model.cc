// Any stored tab text loads without failing, and what Save then writes reads back to the
// same open flags.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "model/stored_records.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Client::TabModel& tab = *fuzz::Game().tabModels[0];
  platform::Settings::WriteString(tab._saveKey, fuzz::Text(data, size));
  tab.Load();
  tab.Save();
  std::string problem;
  auto flags = Client::StoredRecords::ReadTab(platform::Settings::ReadString(tab._saveKey), &problem);
  fuzz::Check(flags && problem.empty(), "the saved record reads back clean");
  fuzz::Check(static_cast<int>(flags->size()) == tab.GetSlotModelsCount(), "one flag per slot");
  for (int i = 0; i < tab.GetSlotModelsCount(); ++i)
    fuzz::Check((*flags)[static_cast<size_t>(i)] == tab.GetSlotModel(i).isOpen, "the flags survive");
  return 0;
}
