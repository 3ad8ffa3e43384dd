// The display-name rules of the sound chooser.
#include "soundplayer/core/SoundName.h"

namespace orv {

SoundName DisplayNameFor(std::string_view fileTitle, LetterCasePlatform& letterCase) {
  SoundName result;
  std::string name(fileTitle);
  if (name.size() >= 4 && ToLowerAscii(name.substr(name.size() - 4)) == ".wav") name.resize(name.size() - 4);
  if (name.size() >= 7 && ToLowerAscii(name.substr(0, 7)) == "loop - ") {
    name.erase(0, 7);
    result.loop = true;
  }
  // The system changes the whole text at once, so it sees each character whole; every position is then
  // taken from the upper or the lower form. A blank is never part of a wider character, so the byte after
  // one starts a character.
  std::string upper = name, lower = name;
  letterCase.UpperCase(upper);
  letterCase.LowerCase(lower);
  result.name = lower;
  for (size_t i = 0; i < name.size(); ++i) {
    if (i == 0 || name[i - 1] == ' ') result.name[i] = upper[i];
  }
  return result;
}

}  // namespace orv
