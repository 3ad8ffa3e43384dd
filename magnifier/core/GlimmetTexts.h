// Glimmet's own texts: start-up messages, tray tips and menu captions.
#pragma once

namespace orv {

// Holds the fixed wording as inline constants, one shared definition for every file that includes
// them. The longer messages are built from adjacent literals that the compiler joins without a
// gap, so a piece that breaks off within a paragraph must keep its closing space.
inline constexpr const char* kGlimmetExplorerText =
    "This program was designed to utilize the Taskbar tray and requires that the Windows 95 Explorer shell be "
    "present to operate.\r\n\r\n"
    "The Explorer shell is not currently running and the Glimmet can not run with a shell replacement.  This program "
    "can not initialize properly without this shell and will automatically close when you click the OK button.";

inline constexpr const char* kGlimmetRunningTitle = "Glimmet already running";
inline constexpr const char* kGlimmetRunningText =
    "A copy of Glimmet is already running.  You should see the icon in the Taskbar Tray.\r\n\r\n"
    "Use this icon for your Glimmet operations.";

inline constexpr const char* kTipSleeping = "Glimmet - Sleeping";
inline constexpr const char* kTipWatching = "Glimmet - Watching";
inline constexpr const char* kCaptionWatch = "Watch";
inline constexpr const char* kCaptionSleep = "Sleep";

}  // namespace orv
