/*
 * Turns small progression records into JSON text and back. The readers that return a value parse
 * the whole text, fetch the one expected member through shared checks, then convert it. A failed
 * check gives an empty optional, while a bad entry inside an array is replaced and reading goes
 * on. Reasons collect in the caller's `problem` string, so a result and a problem can come back
 * together.
 */
#include "model/stored_records.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Client::StoredRecords {

namespace {

using nlohmann::json;

void AddProblem(std::string* problem, const std::string& text) {
  // Callers may pass null when they do not want the reasons. Several reasons are joined with "; "
  // in the order they were found.
  if (!problem) return;
  if (!problem->empty()) *problem += "; ";
  *problem += text;
}

// Stored text is not ours to trust: keep what it puts in log lines short.
std::string Quoted(const std::string& text) {
  // Counted in bytes: 40 pass whole, while 41 become the first 40 followed by "...".
  constexpr size_t kMax = 40;
  return "\"" + (text.size() <= kMax ? text : text.substr(0, kMax) + "...") + "\"";
}

// Every record is one JSON object.
bool IsObject(const json& root, std::string* problem) {
  // Tested before the object check because a discarded value is not an object either, and would
  // otherwise be reported with the wrong reason.
  if (root.is_discarded()) {
    AddProblem(problem, "not valid JSON");
    return false;
  }
  if (!root.is_object()) {
    AddProblem(problem, "not a JSON object");
    return false;
  }
  return true;
}

// The record's one array or number member, or null with the problem noted. Other members
// are noted as unknown and otherwise ignored.
const json* Member(const json& root, const char* name, std::string* problem) {
  if (!IsObject(root, problem)) return nullptr;
  for (auto& [key, value] : root.items())
    if (key != name) AddProblem(problem, "unknown member " + Quoted(key));
  auto it = root.find(name);
  if (it == root.end()) {
    AddProblem(problem, std::string("no member \"") + name + "\"");
    return nullptr;
  }
  // Points into `root`, so a reader must keep its parsed document in a local for as long as it
  // uses the member.
  return &*it;
}

const json* ArrayMember(const json& root, const char* name, std::string* problem) {
  const json* member = Member(root, name, problem);
  if (member && !member->is_array()) {
    AddProblem(problem, std::string("\"") + name + "\" is not an array");
    return nullptr;
  }
  return member;
}

// The final false turns parse exceptions off: malformed text yields a discarded value, which
// IsObject turns into a problem.
json Parse(std::string_view text) { return json::parse(text, nullptr, false); }

}  // namespace

std::string WriteDressedParts(const std::vector<std::string>& list) { return json{{"list", list}}.dump(); }

std::optional<std::vector<std::string>> ReadDressedParts(std::string_view text, std::string* problem) {
  json root = Parse(text);
  const json* list = ArrayMember(root, "list", problem);
  if (!list) return std::nullopt;
  std::vector<std::string> keys;
  keys.reserve(list->size());
  for (const json& entry : *list) {
    if (entry.is_string()) {
      keys.push_back(entry.get<std::string>());
      continue;
    }
    AddProblem(problem, "a \"list\" entry is not a string");
    // An empty string holds the place of the bad entry so later keys keep their index: ["a", 5,
    // "b"] reads as "a", "", "b".
    keys.emplace_back();
  }
  return keys;
}

std::string WriteTab(const std::vector<bool>& isOpenArray) { return json{{"isOpenArray", isOpenArray}}.dump(); }

std::optional<std::vector<bool>> ReadTab(std::string_view text, std::string* problem) {
  json root = Parse(text);
  const json* array = ArrayMember(root, "isOpenArray", problem);
  if (!array) return std::nullopt;
  std::vector<bool> flags;
  flags.reserve(array->size());
  for (const json& entry : *array) {
    if (!entry.is_boolean()) AddProblem(problem, "an \"isOpenArray\" entry is not a boolean");
    // The type is tested first because get<bool> throws on any other type. [true, 1, false] reads
    // as true, false, false.
    flags.push_back(entry.is_boolean() && entry.get<bool>());
  }
  return flags;
}

std::string WriteAttackSpeed(float attackSpeed) { return json{{"attackSpeed", attackSpeed}}.dump(); }

std::optional<float> ReadAttackSpeed(std::string_view text, std::string* problem) {
  json root = Parse(text);
  const json* member = Member(root, "attackSpeed", problem);
  if (!member) return std::nullopt;
  if (!member->is_number()) {
    AddProblem(problem, "\"attackSpeed\" is not a number");
    return std::nullopt;
  }
  auto value = static_cast<float>(member->get<double>());
  // A number such as 1e39 fits a double but not a float, whose limit is about 3.4e38; the infinity
  // it narrows to is refused here.
  if (!std::isfinite(value)) {
    AddProblem(problem, "\"attackSpeed\" is out of range");
    return std::nullopt;
  }
  return value;
}

bool ReadElement(std::string_view text, std::string* problem) { return IsObject(Parse(text), problem); }

}  // namespace Client::StoredRecords
