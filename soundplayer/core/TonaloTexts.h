// Tonalo's own texts: settings section and setting names, start-up messages, menu captions and the placeholder.
#pragma once

namespace orv {

// Holds fixed strings as compile-time constants, which being inline have one definition however
// many source files include them, so an edit here changes a setting's key or a message wherever
// its constant is used.
inline constexpr const char* kTonaloSection = "Tonalo";
inline constexpr const char* kSettingInstances = "Instances";
inline constexpr const char* kSettingWavPath = "Wav_Path";
inline constexpr const char* kSettingWavName = "Wav_Name";
inline constexpr const char* kSettingLoop = "Loop";
// Differs from kSettingLoop only in the case of its first letter, so whether both reach the same
// entry depends on how the settings store compares names.
inline constexpr const char* kSettingLoopAsChooserWrites = "loop";
inline constexpr const char* kSettingSoundDir = "Sound_Dir";

inline constexpr const char* kNoSoundSelected = "(no sound selected)";
inline constexpr const char* kCaptionPlay = "Play Sound";
inline constexpr const char* kCaptionStop = "Stop Sound";
// The leading backslash lets this follow a folder that has none at its end: "C:\Apps" gives
// "C:\Apps\SILENCE.WAV". The name must match the one ShippedSounds gives the probe file.
inline constexpr const char* kSilenceFileName = "\\SILENCE.WAV";

inline constexpr const char* kTonaloExplorerText =
    "This program was designed to utilize the Taskbar tray of the Windows 95 Operating system, and requires that "
    "the Windows 95 Explorer shell be present to operate.\r\n\r\n"
    "The Explorer shell is not currently running and the Watch Window can not run with a shell replacement for "
    "Windows 95.  This program can not initialize properly without this shell and will automatically close when "
    "you click the OK button.";

inline constexpr const char* kNoWindowsTitle = "Could not locate Windows";
inline constexpr const char* kNoWindowsText =
    "An unexpected error arose when trying to locate the directory where Windows is installed.  Some important "
    "components of Tonalo are located there.\r\n\r\n"
    "This could be caused by 1) a non-standard installation of Windows into an unidentifiable location, or 2) "
    "very-long filenames.\r\n\r\n"
    "Tonalo can not run without successfully locating your Windows directory.  However, the other Orvanta should "
    "still run fine.";

inline constexpr const char* kMissingTitle = "Missing Required Component";
// Ends in an open quote that kMissingTextAfter closes, so the file name goes between the two
// without quotes of its own.
inline constexpr const char* kMissingTextBefore =
    "A required file that Tonalo needs to run is missing.  It may have been moved or renamed.\r\n\r\n"
    "The missing file is \"";
inline constexpr const char* kMissingTextAfter =
    "\" and this file can be easily restored by re-running the Orvanta Setup Program.";

// Descriptions and patterns alternate between bars. The Win32 dialog expects NULs there, and
// CallText copies the text unchanged, so the bars must be replaced before the record reaches
// ShowDialog.
inline constexpr const char* kChooserFilter = "Sound Files (*.wav)|*.wav|All Files|*.*";
inline constexpr const char* kChooserTitle = "Select a sound file for playback";
// Written without a dot because the dialog adds one: typing "bell" yields "bell.wav".
inline constexpr const char* kChooserDefaultExt = "wav";

// Shown when ShowDialog cannot obtain the dialog function; it then returns 0, the same result as a
// cancel.
inline constexpr const char* kNoDialogTitle = "Could not load the file dialog";
inline constexpr const char* kNoDialogText =
    "An unexpected error arose when trying to load COMDLG32.DLL, the part of Windows that shows the dialog for "
    "choosing a sound file.\r\n\r\n"
    "This could be caused by a damaged or incomplete installation of Windows.\r\n\r\n"
    "Your sound has not been changed, and Tonalo keeps running.";

}  // namespace orv
