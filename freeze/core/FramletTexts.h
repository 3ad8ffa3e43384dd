// Framlet's own texts: start-up messages, tray tips and the captions that hold the tray state.
#pragma once

namespace orv {

// Holds the fixed texts as constants with one definition for all the sources that include them;
// captions and tips run in the same order: take, cancel, remove.
inline constexpr const char* kFramletRunningTitle = "Framlet already running";
inline constexpr const char* kFramletRunningText =
    "A copy of Framlet is already running.  You should see the icon in the Taskbar Tray.\r\n\r\n"
    "Use this icon for your Framlet operations.";
inline constexpr const char* kFramletExplorerText =
    "This program was designed to utilize the Taskbar tray of the Windows 95 or Windows NT 4.0 Operating systems, "
    "and requires that the Explorer shell be present to operate.\r\n\r\n"
    "The Explorer shell is not currently running and Framlet can not run with a shell replacement Explorer.  This "
    "program can not initialize properly without this shell and will automatically close when you click the OK "
    "button.";

// Each caption is its tip below without the leading "Click to", so rewording an action means
// changing both.
inline constexpr const char* kCaptionTake = "Take Framlet";
inline constexpr const char* kCaptionCancel = "Cancel Framlet";
inline constexpr const char* kCaptionRemove = "Remove Framlet";
inline constexpr const char* kTipIdle = "Click to Take Framlet";
inline constexpr const char* kTipArmed = "Click to Cancel Framlet";
inline constexpr const char* kTipHolding = "Click to Remove Framlet";

// Carries its own leading backslash, so the folder put before it must not end in one.
inline constexpr const char* kShutterFile = "\\Camera.wav";

}  // namespace orv
