// Turning stored setting text into numbers: the one place that decides what counts as a number.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// A number is: optional blanks (space or tab), an optional sign, digits with an
// optional fractional part (at least one digit in all), an optional exponent
// ("e" or "E", optional sign, digits), optional blanks. Nothing else: no hex, no
// thousands separators, no text after the number. Infinite results are not numbers.
std::optional<double> ParseNumber(std::string_view text);

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// The text as a whole number (rounded half to even), or nothing when it is not a
// number or the rounded value does not fit in 32 signed bits.
std::optional<int32_t> ParseWhole(std::string_view text);

// "A number other than 0": true only for text that is a number and is not zero.
bool IsNonZeroNumber(std::string_view text);

// Whole-number reading with the reader's fallback for text that is not a number.
int32_t WholeOr(std::string_view text, int32_t fallback);

// Decimal text of a whole number as the store keeps it: digits, a leading "-".
std::string ToDecimalText(int64_t value);

}  // namespace orv
