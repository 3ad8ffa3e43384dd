// A chosen file's display name and loop mode, from the file name the dialog reports.
#pragma once
#include <string>
#include <string_view>

#include "frame/core/LetterCase.h"

namespace orv {

struct SoundName {
  std::string name;
  bool loop = false;
};

// ".wav" at the end (any case) goes; "loop - " at the start (any case) goes and means loop; then the
// first letter and every letter after a blank in upper case, all the others in lower case, as the
// system changes case for the user's code page.
SoundName DisplayNameFor(std::string_view fileTitle, LetterCasePlatform& letterCase);

}  // namespace orv
