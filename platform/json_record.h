#pragma once
// JSON of plain records: public fields only, with the member names the game defines.
// Declare the fields with NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE in the .cpp that reads or
// writes the record; this header is heavy to compile, so keep it out of other headers.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform::JsonRecord {

template <class T>
std::string ToJson(const T& record) {
  return nlohmann::json(record).dump();
}

// The record read from `text`, or nothing when the text is not JSON of that record's
// shape (missing member, wrong type). `error` receives the reason.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
  try {
    return parsed.get<T>();
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace platform::JsonRecord
