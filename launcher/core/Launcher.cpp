// The start-up run: flags, setup word, then one start after another with the splash window painted between them.
#include "launcher/core/Launcher.h"

#include "frame/core/FilePath.h"
#include "launcher/core/CommandLine.h"
#include "launcher/core/StartFlags.h"
#include "launcher/core/ToolTable.h"

namespace orv {

void Main(WakelyPlatform& platform, SettingsStore& settings) {
  const std::string folder = platform.ProgramFolder();
  const auto flags = ReadStartFlags(
      settings, [&](std::size_t i) { return platform.ProgramFileExists(JoinPath(folder, kLaunchTools[i].fileName)); });

  platform.LoadSplash();
  SplashTextPosition position;

  if (IsSetupCommandLine(platform.CommandLineArgs())) {
    platform.OpenSetupDialog();
    return;
  }

  bool anyChosen = false;
  for (bool flag : flags) anyChosen = anyChosen || flag;
  if (!anyChosen) {
    platform.EndProgram();
    return;
  }

  platform.ShowSplash();
  platform.DoEvents();

  // From here on nothing is reported: a tool that does not start is skipped.
  for (std::size_t i = 0; i < kToolCount; ++i) {
    if (!flags[i]) continue;
    platform.PrintSplashLine(position.x, position.y, kLaunchTools[i].startLine);
    position.NextLine(platform.SplashLineHeight());
    platform.DoEvents();
    platform.StartProgram(ToolCommandLine(folder, kLaunchTools[i].fileName));
    position.x = kSplashTextX;
    platform.DoEvents();
  }

  platform.CloseSplash();
  platform.EndProgram();
}

}  // namespace orv
