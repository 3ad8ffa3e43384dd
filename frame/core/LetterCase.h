// Letter case: ASCII folding for names and switches the suite compares without regard to case, and the
// system's own case change for text a user reads.
#pragma once
#include <string>
#include <string_view>

namespace orv {

// A-Z to a-z, every other byte as it is: the same answer on every machine, whatever its code page.
std::string ToLowerAscii(std::string_view text);

// The case change of the user's ANSI code page, as the system does it (CharUpperBuffA / CharLowerBuffA):
// in place, byte for byte, so the text keeps its length.
class LetterCasePlatform {
 public:
  virtual ~LetterCasePlatform() = default;
  virtual void UpperCase(std::string& text) = 0;
  virtual void LowerCase(std::string& text) = 0;
};

}  // namespace orv
