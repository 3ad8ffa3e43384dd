// Parsing of stored number text; never throws, whatever the text holds.
#include "frame/core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace orv {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number as written: its sign, all its digits, and where the decimal point stands after the
// exponent is applied (digits[0] is worth 10^(point - 1)).
struct Decimal {
  bool negative = false;
  std::string_view body;  // the number without blanks, as strtod takes it
  std::string digits;
  int64_t point = 0;
};

std::optional<Decimal> SplitNumber(std::string_view text) {
  size_t i = 0, n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  while (n > i && IsBlank(text[n - 1])) --n;
  Decimal d;
  d.body = text.substr(i, n - i);
  const std::string_view body = d.body;
  // Check the grammar ourselves: strtod also takes hex, "inf", "nan" and
  // locale-dependent forms that a stored setting must not be read as.
  size_t p = 0;
  if (p < body.size() && (body[p] == '+' || body[p] == '-')) d.negative = body[p++] == '-';
  while (p < body.size() && IsDigit(body[p])) d.digits += body[p++];
  d.point = static_cast<int64_t>(d.digits.size());
  if (p < body.size() && body[p] == '.') {
    ++p;
    while (p < body.size() && IsDigit(body[p])) d.digits += body[p++];
  }
  if (d.digits.empty()) return std::nullopt;
  if (p < body.size() && (body[p] == 'e' || body[p] == 'E')) {
    ++p;
    bool negativeExponent = false;
    if (p < body.size() && (body[p] == '+' || body[p] == '-')) negativeExponent = body[p++] == '-';
    size_t expDigits = 0;
    int64_t exponent = 0;
    // Held short of overflow: past a billion places every digit lies far outside any reader's range.
    for (; p < body.size() && IsDigit(body[p]); ++p, ++expDigits)
      exponent = std::min<int64_t>(exponent * 10 + (body[p] - '0'), 1000000000);
    if (expDigits == 0) return std::nullopt;
    d.point += negativeExponent ? -exponent : exponent;
  }
  if (p != body.size()) return std::nullopt;
  return d;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  const std::optional<Decimal> d = SplitNumber(text);
  if (!d) return std::nullopt;
  // strtod in the "C" locale reads exactly this grammar; a value beyond a double's range comes back as
  // HUGE_VAL, an infinity of the number's sign, which the readers hold at the nearest end of their range.
  const std::string copy(d->body);
  return std::strtod(copy.c_str(), nullptr);
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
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
  if (rounded <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (rounded >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}

std::optional<uint32_t> WholeLowBits(std::string_view text, int bits) {
  const std::optional<Decimal> d = SplitNumber(text);
  if (!d) return std::nullopt;
  const uint64_t mask = (uint64_t{1} << bits) - 1;
  // 10^bits is a multiple of 2^bits, so the low bits follow from the whole part's digits taken modulo
  // 2^bits, however many there are; past `bits` trailing zeros they are all 0.
  const int64_t size = static_cast<int64_t>(d->digits.size());
  uint64_t low = 0;
  for (int64_t i = 0; i < std::min(d->point, size); ++i) low = (low * 10 + (d->digits[i] - '0')) & mask;
  for (int64_t i = size; i < std::min(d->point, size + bits); ++i) low = (low * 10) & mask;
  // Rounded half to even by the first dropped digit and whether any later one is not 0.
  if (d->point >= 0 && d->point < size) {
    const int first = d->digits[d->point] - '0';
    const bool rest = d->digits.find_first_not_of('0', d->point + 1) != std::string::npos;
    if (first > 5 || (first == 5 && (rest || (low & 1)))) low = (low + 1) & mask;
  }
  if (d->negative) low = (~low + 1) & mask;  // two's complement
  return static_cast<uint32_t>(low);
}

bool IsNonZeroNumber(std::string_view text) {
  const auto number = ParseNumber(text);
  return number && *number != 0.0;
}

int32_t WholeOr(std::string_view text, int32_t fallback) { return ParseWhole(text).value_or(fallback); }

std::string ToDecimalText(int64_t value) { return std::to_string(value); }

}  // namespace orv
