// The running program's facts for its About box: where it lives and what its version information says.
#pragma once
#include "frame/core/AboutPlatform.h"

namespace orv {

// Title (FileDescription), version numbers (file version major.minor.x.revision),
// LegalCopyright and Comments of the program's own .exe; fields stay empty or 0
// when the file carries no version information.
ProgramFacts ReadOwnProgramFacts();

}  // namespace orv
