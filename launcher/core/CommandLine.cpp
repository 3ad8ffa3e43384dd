// The setup-word test and the tool command lines of the launcher.
#include "launcher/core/CommandLine.h"

#include "frame/core/CommandLine.h"
#include "frame/core/FilePath.h"
#include "frame/core/LetterCase.h"

namespace orv {

bool IsSetupCommandLine(std::string_view args) { return ToLowerAscii(LastFiveCharacters(args)) == "setup"; }

std::string ToolCommandLine(std::string_view folder, std::string_view fileName) {
  return "\"" + JoinPath(folder, fileName) + "\" /NoMsg";
}

}  // namespace orv
