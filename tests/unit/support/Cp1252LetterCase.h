// The system's letter case for code page 1252 (Windows Latin 1), as a stand-in for CharUpperBuffA and
// CharLowerBuffA on a Western machine: A-Z, the accented letters 0xC0-0xDE (not the multiplication sign),
// and the pairs Š/š, Œ/œ, Ž/ž and Ÿ/ÿ; ß, µ and every other byte have no partner and stay.
#pragma once
#include <string>

#include "frame/core/LetterCase.h"

namespace orv::testing {

class Cp1252LetterCase final : public LetterCasePlatform {
 public:
  void UpperCase(std::string& text) override {
    for (char& c : text) c = static_cast<char>(Upper(static_cast<unsigned char>(c)));
  }
  void LowerCase(std::string& text) override {
    for (char& c : text) c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
  }

 private:
  static unsigned Upper(unsigned c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0x9A || c == 0x9C || c == 0x9E) return c - 0x10;
    return c == 0xFF ? 0x9F : c;
  }
  static unsigned Lower(unsigned c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 0x10;
    return c == 0x9F ? 0xFF : c;
  }
};

}  // namespace orv::testing
