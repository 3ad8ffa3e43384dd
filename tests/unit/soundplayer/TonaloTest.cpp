// Tonalo's start-up order and its failures, playback and the 250 ms watch, the pop-up, Loop and the close.
#include <gtest/gtest.h>

#include "soundplayer/FakeTonaloPlatform.h"
#include "soundplayer/core/Tonalo.h"

namespace orv::testing {
namespace {

// Drives Tonalo through its public handlers against a scripted platform and compares the order of
// what it did with expected lines. In the fixture the settings store writes into the platform's
// own log, so setting reads and writes fall in sequence with the tray, sound and timer calls.
// Take() hands over that log and empties it, so each comparison covers only what happened since
// the previous Take(). Stored settings and held copy numbers must be put in place before
// Form_Load, which reads them.
constexpr const char* kSilence = "C:\\WINDOWS\\SILENCE.WAV";

class TonaloTest : public ::testing::Test {
 protected:
  TonaloTest() {
    // The fake's UnloadAllWindows only logs and calls this hook, so without it choosing Close from
    // the pop-up would never reach Form_Unload.
    platform.onUnloadAll = [this] { tonalo.Form_Unload(); };
  }

  // Loads the form and drops the start-up lines, so a test's first Take() begins after loading. A
  // failed ASSERT_TRUE leaves only this helper, and the test itself runs on.
  void Start() {
    ASSERT_TRUE(tonalo.Form_Load());
    platform.Take();
  }
  // Probes answer "playing" (0) for the first `probes` probes have been made, then "idle".
  void SoundPlaysFor(int probes) {
    // Calls without kSndNoStop are real plays or stops and answer 1, which counts as success. With
    // probes = 2, the first two probes give 0 and the third gives 1. The counter is never reset,
    // so after three probes a later SoundPlaysFor(0) compares 3 < 0 and reports idle at once.
    platform.soundAnswer = [this, probes](const std::optional<std::string>&, uint32_t flags) {
      if (flags & kSndNoStop) return m_probes++ < probes ? 0 : 1;
      return 1;
    };
  }
  // Dereferences the result of Find unchecked, so the name must be one that the menu has.
  const MenuItem& Item(const char* name) { return *tonalo.Menu().Find(name); }

  // The order of these three matters: settings takes a reference to platform.log, and tonalo is
  // built from both. Tonalo takes platform twice, since the fake is the help platform as well.
  FakeTonaloPlatform platform;
  RecordingSettings settings{platform.log};
  Tonalo tonalo{platform, settings, platform};

 private:
  int m_probes = 0;
};

TEST_F(TonaloTest, FirstStartTakesCopyOneAndAddsTheIconWithThePlaceholderTip) {
  ASSERT_TRUE(tonalo.Form_Load());
  // The hooked messages are 1537, which is the 0x601 that the tests pass to Msghook1_Message, and
  // 49374, the fake's taskbarCreated value 0xC0DE.
  EXPECT_EQ(platform.Take(), (Log{
                                 "appbar 36", "claim 1", "write Tonalo/Instances = 1", "caption Tonalo 1",
                                 "read Tonalo/Wav_Path1 default ", "read Tonalo/Wav_Name1 default (no sound selected)",
                                 "read Tonalo/Loop1 default 0", "notify 0 flags 7 icon 31 (no sound selected)",
                                 "hook window 4242", "hook message 1537", "hook message 49374",
                                 // help is set up without a call; Tonalo spells the file its own way
                             }));
  EXPECT_EQ(tonalo.SilencePath(), kSilence);
  EXPECT_EQ(tonalo.Instance(), 1);
  EXPECT_FALSE(Item("mnuPlay").enabled);
  EXPECT_FALSE(Item("mnuLoop").checked);
  // Getting the default back proves that start-up stored no hWnd. The read adds a line of its own
  // to the log, which the next Take() drops.
  EXPECT_EQ(settings.ReadSetting("Tonalo", "hWnd", "none"), "none");
  platform.Take();
  tonalo.mnuHelp_Click();
  EXPECT_EQ(platform.Take(), (Log{"winhelp 4242 C:\\Orvanta\\Orvkit.HLP 1 30"}));
}

TEST_F(TonaloTest, StoredSoundNameAndLoopComeBackForTheCopysOwnNumber) {
  // With 1 held, the claim for 1 answers Held and the claim for 2 succeeds, so the keys ending in
  // 2 are read.
  platform.held->insert(1);
  settings.WriteSetting("Tonalo", "Wav_Path2", "C:\\s\\rain.wav");
  // This key and LOOP2 differ in letter case from the names Tonalo asks for, and must be found all
  // the same.
  settings.WriteSetting("Tonalo", "wav_name2", "Rain");
  settings.WriteSetting("Tonalo", "LOOP2", "2");
  // Belongs to copy 1, and would show up as the name if the wrong number were used.
  settings.WriteSetting("Tonalo", "Wav_Name1", "Other");
  ASSERT_TRUE(tonalo.Form_Load());
  EXPECT_EQ(tonalo.Instance(), 2);
  EXPECT_EQ(tonalo.WavPath(), "C:\\s\\rain.wav");
  EXPECT_EQ(tonalo.WavName(), "Rain");
  EXPECT_TRUE(Item("mnuLoop").checked);
  EXPECT_TRUE(Item("mnuPlay").enabled);
  EXPECT_EQ(tonalo.TrayRecord().Tip(), "Rain");
}

TEST_F(TonaloTest, LoopIsCheckedOnlyForANumberOtherThanZero) {
  const std::pair<const char*, bool> cases[] = {{"1", true}, {"-1", true},   {" 3 ", true}, {"0", false},
                                                {"", false}, {"yes", false}, {"0.0", false}};
  for (const auto& [text, checked] : cases) {
    // A new platform for each case brings its own set of held numbers, so every copy claims 1 and
    // reads Loop1. With a shared set the second case would become copy 2 and miss the setting.
    FakeTonaloPlatform p;
    MemorySettings s;
    s.WriteSetting("Tonalo", "Loop1", text);
    Tonalo t(p, s, p);
    ASSERT_TRUE(t.Form_Load());
    EXPECT_EQ(t.Menu().Find("mnuLoop")->checked, checked) << text;
  }
}

TEST_F(TonaloTest, MissingSilenceFileNamesTheUpperCasedPathAndEndsBeforeAnyTrace) {
  for (bool hidden : {false, true}) {
    FakeTonaloPlatform p;
    Log log;
    // A separate log keeps setting lines apart from the platform's, so its being empty at the end
    // proves that no setting was read or written.
    RecordingSettings s(log);
    p.windowsFolder = "c:\\windows";
    // A hidden or system file is no ordinary file: the platform reports it missing.
    p.ordinaryFiles.clear();
    if (hidden) p.ordinaryFiles.insert("C:\\WINDOWS\\HIDDEN.WAV");
    Tonalo t(p, s, p);
    EXPECT_FALSE(t.Form_Load());
    // No claim line appears: the file check comes before a copy number is taken.
    EXPECT_EQ(p.Take(), (Log{"appbar 36",
                             "message 48 Missing Required Component|A required file that Tonalo needs to run is "
                             "missing.  It may have been moved or renamed.\r\n\r\nThe missing file is "
                             "\"C:\\WINDOWS\\SILENCE.WAV\" and this file can be easily restored by re-running the "
                             "Orvanta Setup Program.",
                             "end"}));
    EXPECT_TRUE(log.empty());
  }
}

TEST_F(TonaloTest, TheWindowsFolderIsUpperCasedAsTheSystemDoesForItsCodePage) {
  platform.windowsFolder = "c:\\fen\xEAtres";
  // Only the fully upper-cased path exists here. The byte 0xEA must become 0xCA (less 0x20), so
  // upper-casing A-Z alone would miss the file and Form_Load would fail. The hex escapes end where
  // they do because T is no hex digit.
  platform.ordinaryFiles = {"C:\\FEN\xCATRES\\SILENCE.WAV"};
  ASSERT_TRUE(tonalo.Form_Load());
  EXPECT_EQ(tonalo.SilencePath(), "C:\\FEN\xCATRES\\SILENCE.WAV");
}

TEST_F(TonaloTest, NoWindowsFolderShowsItsMessageAndEnds) {
  platform.windowsFolder = "";
  EXPECT_FALSE(tonalo.Form_Load());
  const Log log = platform.Take();
  ASSERT_EQ(log.size(), 3u);
  // rfind with position 0 can match only at the start, so this is a prefix test. log[0] is the
  // taskbar query.
  EXPECT_EQ(log[1].rfind("message 64 Could not locate Windows|An unexpected error arose", 0), 0u) << log[1];
  EXPECT_NE(log[1].find("Windows directory.  However, the other Orvanta should still run fine."), std::string::npos);
  EXPECT_EQ(log[2], "end");
}

TEST_F(TonaloTest, WithoutTheTaskbarItEndsWithItsMessageAndTakesNoNumber) {
  platform.taskbarAnswer = 0;
  EXPECT_FALSE(tonalo.Form_Load());
  const Log log = platform.Take();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1].rfind("message 16 Explorer not present|This program was designed to utilize the Taskbar tray of "
                         "the Windows 95 Operating system",
                         0),
            0u);
  EXPECT_TRUE(platform.held->empty());
}

TEST_F(TonaloTest, PlayOnceRunsTheWatchUntilTheProbeFindsNothing) {
  settings.WriteSetting("Tonalo", "Wav_Path1", "C:\\s\\ding.wav");
  Start();
  SoundPlaysFor(2);
  tonalo.TrayIconClick();
  EXPECT_EQ(platform.Take(), (Log{"sound C:\\s\\ding.wav 3", "timer on"}));
  EXPECT_EQ(Item("mnuPlay").caption, "Stop Sound");
  tonalo.Timer1_Timer();
  tonalo.Timer1_Timer();
  tonalo.Timer1_Timer();
  // Each tick sends the icon first and probes second, so the third tick still changes the frame
  // before its probe answers 1 and stops the timer. The frames run 31, 32, 31, which leaves 32 for
  // the next playback.
  EXPECT_EQ(platform.Take(), (Log{
                                 "notify 1 flags 2 icon 31 (no sound selected)",
                                 std::string("sound ") + kSilence + " 19",
                                 "notify 1 flags 2 icon 32 (no sound selected)",
                                 std::string("sound ") + kSilence + " 19",
                                 "notify 1 flags 2 icon 31 (no sound selected)",
                                 std::string("sound ") + kSilence + " 19",
                                 "timer off",
                             }));
  EXPECT_EQ(Item("mnuPlay").caption, "Play Sound");
  EXPECT_FALSE(tonalo.Playing());
  // The frames go on from where the last playback left them.
  SoundPlaysFor(0);
  tonalo.TrayIconClick();
  tonalo.Timer1_Timer();
  EXPECT_EQ(platform.notified.back().hIcon, FakeTonaloPlatform::kSecondIcon);
}

TEST_F(TonaloTest, SecondClickStopsAndLeavesTheFrameAsItWas) {
  Start();
  SoundPlaysFor(100);
  tonalo.TrayIconClick();
  tonalo.Timer1_Timer();
  tonalo.Timer1_Timer();
  platform.Take();
  tonalo.TrayIconClick();
  // Stopping is a play call without a name. No notify line follows, so the icon stays at 32, the
  // frame of the second tick.
  EXPECT_EQ(platform.Take(), (Log{"sound none 1", "timer off"}));
  EXPECT_EQ(tonalo.TrayRecord().hIcon, FakeTonaloPlatform::kSecondIcon);
  EXPECT_EQ(Item("mnuPlay").caption, "Play Sound");
  tonalo.Timer1_Timer();  // a tick already queued does nothing
  EXPECT_TRUE(platform.Take().empty());
}

TEST_F(TonaloTest, LoopAddsTheLoopFlagAndAFailedPlayChangesNothing) {
  settings.WriteSetting("Tonalo", "Loop1", "1");
  Start();
  tonalo.TrayIconClick();
  // 11 is the 3 of a single play plus the loop flag 8.
  EXPECT_EQ(platform.Take(), (Log{"sound  11", "timer on"}));
  tonalo.TrayIconClick();
  platform.Take();
  platform.soundAnswer = [](const std::optional<std::string>&, uint32_t) { return 0; };
  tonalo.mnuPlay_Click();
  // A result of 0 means the play failed, so no "timer on" may follow.
  EXPECT_EQ(platform.Take(), (Log{"sound  11"}));
  EXPECT_FALSE(tonalo.Playing());
  EXPECT_EQ(Item("mnuPlay").caption, "Play Sound");
}

TEST_F(TonaloTest, ThePlaceholderNameGreysPlaySoundYetALeftClickPlaysTheStoredPath) {
  settings.WriteSetting("Tonalo", "Wav_Path1", "C:\\s\\ding.wav");
  settings.WriteSetting("Tonalo", "Wav_Name1", "(no sound selected)");
  Start();
  // The menu item goes by the stored name, whereas the click on the icon goes straight to the
  // stored path.
  EXPECT_FALSE(Item("mnuPlay").enabled);
  tonalo.TrayIconClick();
  EXPECT_EQ(platform.Take(), (Log{"sound C:\\s\\ding.wav 3", "timer on"}));
  // The placeholder compares with its case.
  FakeTonaloPlatform p;
  MemorySettings s;
  s.WriteSetting("Tonalo", "Wav_Name1", "(No Sound Selected)");
  Tonalo t(p, s, p);
  ASSERT_TRUE(t.Form_Load());
  EXPECT_TRUE(t.Menu().Find("mnuPlay")->enabled);
}

TEST_F(TonaloTest, PopupGreysLoopWhileTheProbeHearsASoundAndDefaultsToPlay) {
  Start();
  // Answer 0 means a sound is playing and greys Loop; 1 leaves it enabled. Nothing is chosen, as
  // popupChoice is empty. Play stays the default item although it is greyed without a sound name.
  for (int32_t answer : {0, 1}) {
    platform.soundAnswer = [answer](const std::optional<std::string>&, uint32_t) { return answer; };
    int32_t result = 0;
    tonalo.Msghook1_Message(0x601, 0, kWmRButtonUp, result);
    EXPECT_EQ(platform.Take(),
              (Log{std::string("sound ") + kSilence + " 19", "foreground 4242", "popup mnuPopup default mnuPlay"}));
    EXPECT_EQ(platform.lastPopup.items[2].enabled, answer != 0);
  }
  std::vector<std::string> names;
  for (const MenuItem& item : platform.lastPopup.items) names.push_back(item.name + " " + item.caption);
  EXPECT_EQ(names,
            (std::vector<std::string>{"mnuPlay Play Sound", "mnuChoose Choose Sound", "mnuLoop Loop", "mnuSep2 -",
                                      "mnuHelp Help", "mnuAbout About", "mnuSep -", "mnuExit Close"}));
}

TEST_F(TonaloTest, MouseMovesButtonDownsAndDoubleClicksDoNothing) {
  Start();
  for (uint32_t message : {0x200u, 0x201u, 0x203u, 0x204u, 0x206u}) {
    // The 7 is a marker: a handler that wrote any other result would change it.
    int32_t result = 7;
    tonalo.Msghook1_Message(0x601, 0, message, result);
    EXPECT_EQ(result, 7);
  }
  EXPECT_TRUE(platform.Take().empty());
}

TEST_F(TonaloTest, LoopItemTurnsOverAndWritesAtOnce) {
  Start();
  tonalo.mnuLoop_Click();
  tonalo.mnuLoop_Click();
  EXPECT_EQ(platform.Take(), (Log{"write Tonalo/Loop1 = 1", "write Tonalo/Loop1 = 0"}));
  EXPECT_FALSE(Item("mnuLoop").checked);
}

TEST_F(TonaloTest, CloseWhilePlayingStopsRemovesTheIconCountsDownAndQuitsHelp) {
  Start();
  tonalo.TrayIconClick();
  platform.Take();
  platform.popupChoice = "mnuExit";
  int32_t result = 0;
  tonalo.Msghook1_Message(0x601, 0, kWmRButtonUp, result);
  // The choice leads from the hook message through "unload all" into Form_Unload, whose lines run
  // from "sound none 1" to the winhelp call, and "end" comes only after that. The icon is 31
  // because no tick has run.
  EXPECT_EQ(platform.Take(), (Log{
                                 std::string("sound ") + kSilence + " 19",
                                 "foreground 4242",
                                 "popup mnuPopup default mnuPlay",
                                 "unload all",
                                 "sound none 1",
                                 "timer off",
                                 "notify 2 flags 7 icon 31 (no sound selected)",
                                 "write Tonalo/Instances = 0",
                                 "winhelp 4242 C:\\Orvanta\\Orvkit.HLP 2 0",
                                 "end",
                             }));
}

TEST_F(TonaloTest, TheWindowsUnloadedAtTheSessionsEndCloseAsCloseDoes) {
  // Makes this copy number 2, so the count written at the close is 1, where a lone copy writes 0.
  platform.held->insert(1);
  Start();
  tonalo.Form_Unload();
  tonalo.Form_Unload();  // once however often the platform asks
  // The stop and "timer off" come even though nothing was playing. Called directly, Form_Unload
  // logs neither "unload all" nor "end", and the second call adds no line.
  EXPECT_EQ(platform.Take(), (Log{"sound none 1", "timer off", "notify 2 flags 7 icon 31 (no sound selected)",
                                  "write Tonalo/Instances = 1", "winhelp 4242 C:\\Orvanta\\Orvkit.HLP 2 0"}));
}

}  // namespace
}  // namespace orv::testing
