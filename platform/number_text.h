#pragma once
// Reading a double from text like std::from_chars, also where the standard library has only
// the whole-number forms (the browser toolchain's).
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

inline std::from_chars_result ReadDouble(const char* first, const char* last, double& out) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  return std::from_chars(first, last, out);
#else
  // from_chars takes no leading space or plus sign, nor hexadecimal; strtod would.
  std::string text(first, last);
  if (text.empty() || text[0] == ' ' || text[0] == '+' || text.find_first_of("xX") != std::string::npos)
    return {first, std::errc::invalid_argument};
  errno = 0;
  char* stop = nullptr;
  double value = std::strtod(text.c_str(), &stop);
  if (stop == text.c_str()) return {first, std::errc::invalid_argument};
  const char* end = first + (stop - text.c_str());
  if (errno == ERANGE) return {end, std::errc::result_out_of_range};
  out = value;
  return {end, std::errc()};
#endif
}

}  // namespace platform
