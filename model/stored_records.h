#pragma once
// The stored records of the progression models: JSON text inside string settings, with
// exactly the member names the game writes. Readers never throw: a record that is not
// what Save writes comes back empty, or partly filled, with the reason in `problem`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Client::StoredRecords {

// {"list":["key", ...]}. Entries that are not strings come back as "" (and a problem).
std::string WriteDressedParts(const std::vector<std::string>& list);
std::optional<std::vector<std::string>> ReadDressedParts(std::string_view text, std::string* problem);

// {"isOpenArray":[true, ...]}. Entries that are not booleans come back as false.
std::string WriteTab(const std::vector<bool>& isOpenArray);
std::optional<std::vector<bool>> ReadTab(std::string_view text, std::string* problem);

// {"attackSpeed":1.2}
std::string WriteAttackSpeed(float attackSpeed);
std::optional<float> ReadAttackSpeed(std::string_view text, std::string* problem);

// An element model's record: "{}". True when the text is a JSON object.
bool ReadElement(std::string_view text, std::string* problem);

}  // namespace Client::StoredRecords
