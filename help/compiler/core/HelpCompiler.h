// Turns a checked help document into the bytes of a WinHelp 3.1 file.
#pragma once
#include "help/compiler/core/ByteWriter.h"
#include "help/compiler/core/HelpDocument.h"

namespace orv {

// Validates first (HelpSourceError on a fault in the source).
Bytes CompileHelp(const HelpDocument& document);

}  // namespace orv
