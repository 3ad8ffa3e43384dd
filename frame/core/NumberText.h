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
// thousands separators, no text after the number. However long it is, it is a
// number: one beyond a double's range reads as an infinity of its sign.
std::optional<double> ParseNumber(std::string_view text);

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// The text as a whole number (rounded half to even), or nothing when it is not a
// number. A number beyond 32 signed bits reads as the nearest end of that range.
std::optional<int32_t> ParseWhole(std::string_view text);

// The low `bits` bits (1 to 31) of the text's whole number (rounded half to even,
// two's complement when negative), exact for a number of any length; nothing when
// the text is not a number.
std::optional<uint32_t> WholeLowBits(std::string_view text, int bits);

// "A number other than 0": true only for text that is a number and is not zero.
bool IsNonZeroNumber(std::string_view text);

// Whole-number reading with the reader's fallback for text that is not a number.
int32_t WholeOr(std::string_view text, int32_t fallback);

// Decimal text of a whole number as the store keeps it: digits, a leading "-".
std::string ToDecimalText(int64_t value);

}  // namespace orv
