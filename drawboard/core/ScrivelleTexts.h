// Scrivelle's own texts: start-up messages, the auto-hide advice, the colour watch, tips and captions.
#pragma once

namespace orv {

// Holds the fixed wording that the start-up specification, the message boxes, the tray tip and the
// draw item use. The constants carry no logic, but some of them describe behaviour coded elsewhere
// and have to change with it.
inline constexpr const char* kScrivelleExplorerText =
    "This program was designed to utilize the Taskbar tray of the Windows 95 or Windows NT 4.0 Operating systems, "
    "and requires that the Explorer shell be present to operate.\r\n\r\n"
    "The Explorer shell is not currently running and Scrivelle can not run with a shell replacement.  This program "
    "can not initialize properly without the Explorer shell and will automatically close when you click the OK "
    "button.";

inline constexpr const char* kScrivelleRunningTitle = "Scrivelle already running";
inline constexpr const char* kScrivelleRunningText =
    "A copy of Scrivelle is already running.  You should see the icon in the Taskbar Tray.\r\n\r\n"
    "Use this icon for your Scrivelle operations.";

inline constexpr const char* kAutoHideTitle = "Taskbar is set to \"Autohide\"";
// The last sentence promises two showings, which is the limit AutoHideAdvice tests; change both
// together.
inline constexpr const char* kAutoHideText =
    "Although the \"AutoHide\" feature of the Taskbar can be convenient, it will make it slightly more difficult to "
    "access the Orvanta, especially Scrivelle.\r\n\r\n"
    "You may want to consider leaving the taskbar always available if you plan on using the Orvanta "
    "frequently.\r\n\r\n"
    "You will only see this message twice.";

inline constexpr const char* kColorWatchTitle = "Scrivelle";
// Closing this box ends the program, as OtherMessage calls Close right after it.
inline constexpr const char* kColorWatchText = "Scrivelle will need to be restarted after changing the menu colors.";

inline constexpr const char* kTipIdle = "Scrivelle - Idle";
inline constexpr const char* kTipDrawing = "Scrivelle - Drawing";
// The captions name what the next click will do, not the present state: the Idle tip goes with
// Start Drawing, the Drawing tip with Erase Screen. The menu is built with the idle caption,
// matching IsDrawing being false at first.
inline constexpr const char* kCaptionStartDrawing = "Start Drawing";
inline constexpr const char* kCaptionEraseScreen = "Erase Screen";

}  // namespace orv
