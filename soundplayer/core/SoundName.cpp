// The display-name rules of the sound chooser.
#include "soundplayer/core/SoundName.h"

#include <cctype>

namespace orv {
namespace {

// std::tolower is undefined for negative values, so each char goes through unsigned char first.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string LowerText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

}  // namespace

// "LOOP - big DRUM.WAV" loses its ending, then its prefix, and comes back as "Big Drum" with loop
// set; a title of just ".wav" gives an empty name.
SoundName DisplayNameFor(std::string_view fileTitle) {
  SoundName result;
  std::string name(fileTitle);
  if (name.size() >= 4 && LowerText(name.substr(name.size() - 4)) == ".wav") name.resize(name.size() - 4);
  if (name.size() >= 7 && LowerText(name.substr(0, 7)) == "loop - ") {
    name.erase(0, 7);
    result.loop = true;
  }
  for (size_t i = 0; i < name.size(); ++i) name[i] = i == 0 ? Upper(name[i]) : Lower(name[i]);
  // Has to follow the lower-casing pass, which would undo these capitals.
  for (size_t i = 1; i < name.size(); ++i) {
    if (name[i - 1] == ' ') name[i] = Upper(name[i]);
  }
  result.name = std::move(name);
  return result;
}

}  // namespace orv
