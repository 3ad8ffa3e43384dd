// Parsing of stored number text; never throws, whatever the text holds.
#include "frame/core/NumberText.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace orv {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  size_t i = 0, n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  while (n > i && IsBlank(text[n - 1])) --n;
  const std::string_view body = text.substr(i, n - i);
  // Check the grammar ourselves: strtod also takes hex, "inf", "nan" and
  // locale-dependent forms that a stored setting must not be read as.
  size_t p = 0;
  if (p < body.size() && (body[p] == '+' || body[p] == '-')) ++p;
  size_t digits = 0;
  while (p < body.size() && IsDigit(body[p])) ++p, ++digits;
  if (p < body.size() && body[p] == '.') {
    ++p;
    while (p < body.size() && IsDigit(body[p])) ++p, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (p < body.size() && (body[p] == 'e' || body[p] == 'E')) {
    ++p;
    if (p < body.size() && (body[p] == '+' || body[p] == '-')) ++p;
    size_t expDigits = 0;
    while (p < body.size() && IsDigit(body[p])) ++p, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (p != body.size()) return std::nullopt;
  // strtod in the "C" locale reads exactly this grammar; huge exponents give
  // HUGE_VAL, which we refuse below.
  const std::string copy(body);
  const double value = std::strtod(copy.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

double RoundHalfEven(double value) {
  const double floorValue = std::floor(value);
  const double diff = value - floorValue;
  if (diff < 0.5) return floorValue;
  if (diff > 0.5) return floorValue + 1.0;
  return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

std::optional<int32_t> ParseWhole(std::string_view text) {
  const auto number = ParseNumber(text);
  if (!number) return std::nullopt;
  const double rounded = RoundHalfEven(*number);
  if (rounded < std::numeric_limits<int32_t>::min() || rounded > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(rounded);
}

bool IsNonZeroNumber(std::string_view text) {
  const auto number = ParseNumber(text);
  return number && *number != 0.0;
}

int32_t WholeOr(std::string_view text, int32_t fallback) { return ParseWhole(text).value_or(fallback); }

std::string ToDecimalText(int64_t value) { return std::to_string(value); }

}  // namespace orv
