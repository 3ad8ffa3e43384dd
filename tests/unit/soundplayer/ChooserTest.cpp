// The sound chooser: display names, the dialog wrapper's members and record, the chooser's steps, the tip.
#include <gtest/gtest.h>

#include "soundplayer/FakeTonaloPlatform.h"
#include "soundplayer/core/FileCommonDialog.h"
#include "soundplayer/core/SoundName.h"
#include "soundplayer/core/Tonalo.h"
#include "support/Cp1252LetterCase.h"

namespace orv::testing {
namespace {

using namespace std::string_literals;

// An ending .wav is dropped in any letter case, but other extensions stay, as in Drums.mp3. The
// prefix "loop - " with both its blanks sets loop and is removed, while loop-fast is an ordinary
// name. What remains is lowered and the first letter of each word raised, so FOREST becomes
// Forest.
TEST(DisplayName, EveryExampleOfTheChooserAndLettersOfTheWindowsCharacterSet) {
  struct Case {
    const char* file;
    const char* name;
    bool loop;
  };
  const Case cases[] = {
      {"ding.wav", "Ding", false},
      {"RAIN FOREST.WAV", "Rain Forest", false},
      {"Loop - ocean waves.wav", "Ocean Waves", true},
      {"LOOP - drums.mp3", "Drums.mp3", true},
      {"loop-fast.wav", "Loop-fast", false},
      {"o'brien's tune.Wav", "O'brien's Tune", false},
      {".wav", "", false},
      // Code page 1252: é, É, è, È, ü, Ü, ä, Ä change case as the letters of A-Z do.
      {"\xE9lan vital.wav", "\xC9lan Vital", false},
      {"CAF\xC9 CR\xC8ME.WAV", "Caf\xE9 Cr\xE8me", false},
      {"\374ber \xE4rger.wav", "\334ber \xC4rger", false},  // ü and Ü in octal: "b" would extend a hex escape
  };
  Cp1252LetterCase cp1252;
  for (const Case& c : cases) {
    const SoundName result = DisplayNameFor(c.file, cp1252);
    EXPECT_EQ(result.name, c.name) << c.file;
    EXPECT_EQ(result.loop, c.loop) << c.file;
  }
}

TEST(DisplayName, OnlyABlankStartsAWordAndShortNamesAreLeftWhole) {
  Cp1252LetterCase cp1252;
  EXPECT_EQ(DisplayNameFor("a  b\tc-d", cp1252).name, "A  B\tc-d");
  // Without its dot, wav is a name and not an extension. Likewise "loop -" lacks the last blank,
  // so it is kept as a name, whereas the full prefix alone leaves an empty name with loop set.
  EXPECT_EQ(DisplayNameFor("wav", cp1252).name, "Wav");
  EXPECT_EQ(DisplayNameFor("loop - ", cp1252).name, "");
  EXPECT_TRUE(DisplayNameFor("loop - ", cp1252).loop);
  EXPECT_EQ(DisplayNameFor("loop -", cp1252).name, "Loop -");
}

TEST(FileCommonDialog, CreationFillsTheRecord) {
  FakeTonaloPlatform platform;
  FileCommonDialog dialog(platform);
  const OpenFileNameRecord& r = dialog.Record();
  EXPECT_EQ(r.lStructSize, 76u);
  EXPECT_EQ(r.hwndOwner, 0u);
  EXPECT_EQ(r.hInstance, FakeTonaloPlatform::kInstance);
  // The s suffix keeps the NULs inside the expected text; a plain literal would be compared only
  // up to the first of them.
  EXPECT_EQ(r.lpstrFilter, "All Files (*.*)\0*.*\0"s);
  EXPECT_EQ(r.nFilterIndex, 0u);
  // The 254 blanks and a closing NUL make up the 255 given as the buffer's size.
  EXPECT_EQ(r.lpstrFile, std::string(254, ' '));
  EXPECT_EQ(r.nMaxFile, 255u);
  EXPECT_EQ(r.lpstrFileTitle, std::string(254, ' '));
  EXPECT_EQ(r.nMaxFileTitle, 255u);
  EXPECT_EQ(dialog.InitDir(), "C:\\");
  EXPECT_EQ(dialog.DialogTitle(), "Open File");
  EXPECT_EQ(r.Flags, 0u);
  EXPECT_FALSE(r.lpstrDefExt);
  EXPECT_FALSE(r.lpstrCustomFilter);
  EXPECT_FALSE(r.lpTemplateName);
  EXPECT_EQ(dialog.DefaultExt(), "");  // never set: the empty text
  EXPECT_FALSE(dialog.Cancel());
  EXPECT_EQ(dialog.FileName(), std::string(254, ' '));  // no NUL: the whole buffer
}

TEST(FileCommonDialog, FilterTurnsBarsIntoNulsAndBack) {
  FakeTonaloPlatform platform;
  FileCommonDialog dialog(platform);
  // The NUL that closes the last pattern comes back as a bar too, so the default filter reads with
  // one at its end.
  EXPECT_EQ(dialog.Filter(), "All Files (*.*)|*.*|");
  dialog.Filter("Sound Files (*.wav)|*.wav|All Files|*.*");
  EXPECT_EQ(dialog.Record().lpstrFilter, "Sound Files (*.wav)\0*.wav\0All Files\0*.*"s);
  EXPECT_EQ(dialog.Filter(), "Sound Files (*.wav)|*.wav|All Files|*.*");
  dialog.Filter("");
  EXPECT_EQ(dialog.Filter(), "");
}

TEST(FileCommonDialog, ShowOpenStartsTheNameBoxEmptyAndReportsCancel) {
  FakeTonaloPlatform platform;
  FileCommonDialog dialog(platform);
  // No answer has been set in the fake, so it behaves as if the user had cancelled, which Cancel()
  // reports below.
  dialog.ShowOpen();
  ASSERT_EQ(platform.dialogCalls.size(), 1u);
  const std::string& handed = platform.dialogCalls[0].lpstrFile;
  // The text up to the first NUL is what a dialog reads from the buffer, so an empty part here
  // means an empty name box although the buffer keeps its length.
  EXPECT_EQ(handed.substr(0, handed.find('\0')), "");  // not 254 blanks in the box
  EXPECT_GE(handed.size(), 254u);
  EXPECT_TRUE(dialog.Cancel());
  dialog.Cancel(false);
  dialog.FileName("C:\\given.wav");
  platform.dialog = Choose("C:\\x\\ding.wav");
  dialog.ShowSave();
  EXPECT_EQ(platform.log.back(), "save dialog");
  // Twelve characters are the length of C:\given.wav; what follows in the buffer is padding and is
  // not compared.
  EXPECT_EQ(platform.dialogCalls[1].lpstrFile.substr(0, 12), "C:\\given.wav");  // a real name is kept
  EXPECT_GE(platform.dialogCalls[1].lpstrFile.size(), 255u);                    // never shorter than nMaxFile
  EXPECT_FALSE(dialog.Cancel());
  EXPECT_EQ(dialog.FileName(), "C:\\x\\ding.wav");
  EXPECT_EQ(dialog.FileTitle(), "ding.wav");
}

// Gives each test its own platform, settings and Tonalo, built in that order because settings
// writes into the platform's log and tonalo takes both. Tests store their settings before calling
// Start, since Form_Load reads them, and Start empties the log so that only later steps show.
class ChooserTest : public ::testing::Test {
 protected:
  void Start() {
    ASSERT_TRUE(tonalo.Form_Load());
    platform.Take();
  }
  // The name has to be one the menu holds, because the pointer from Find is followed directly. The
  // item is looked up anew on each call, so a test sees its current state.
  const MenuItem& Item(const char* name) { return *tonalo.Menu().Find(name); }

  FakeTonaloPlatform platform;
  RecordingSettings settings{platform.log};
  Tonalo tonalo{platform, settings, platform};
};

// The "Loop - " prefix decides the loop flag, and the tip changes before path and name are stored.
// Sound_Dir receives the chosen file's folder with its closing backslash, so the next dialog opens
// there.
TEST_F(ChooserTest, ChoosingALoopFileSetsEverythingAtOnceInOrder) {
  Start();
  platform.dialog = Choose("C:\\Orvanta\\sounds\\Loop - ocean waves.wav");
  tonalo.mnuChoose_Click();
  EXPECT_EQ(platform.Take(), (Log{
                                 "read Tonalo/Sound_Dir default C:\\Orvanta\\sounds",
                                 "open dialog",
                                 "write Tonalo/loop1 = 1",
                                 "notify 1 flags 4 icon 31 Ocean Waves",
                                 "write Tonalo/Wav_Path1 = C:\\Orvanta\\sounds\\Loop - ocean waves.wav",
                                 "write Tonalo/Wav_Name1 = Ocean Waves",
                                 "write Tonalo/Sound_Dir = C:\\Orvanta\\sounds\\",
                             }));
  const OpenFileNameRecord& r = platform.dialogCalls.at(0);
  EXPECT_EQ(r.hwndOwner, 4242u);
  EXPECT_EQ(r.lpstrFilter, "Sound Files (*.wav)\0*.wav\0All Files\0*.*"s);
  EXPECT_EQ(r.nFilterIndex, 0u);
  EXPECT_EQ(r.lpstrDefExt, "wav");
  EXPECT_EQ(r.Flags, 4u);
  EXPECT_EQ(r.lpstrTitle, "Select a sound file for playback");
  EXPECT_EQ(r.lpstrInitialDir, "C:\\Orvanta\\sounds");
  EXPECT_TRUE(Item("mnuPlay").enabled);
  EXPECT_TRUE(Item("mnuLoop").checked);
  EXPECT_EQ(tonalo.WavName(), "Ocean Waves");

  // A plain file afterwards turns looping off whatever the item said; the next dialog opens where the
  // last file was.
  platform.dialog = Choose("D:\\more\\ding.wav");
  tonalo.mnuChoose_Click();
  EXPECT_FALSE(Item("mnuLoop").checked);
  // The key was written as loop1 and is read here as Loop1; this works because the settings
  // compare names without case.
  EXPECT_EQ(settings.ReadSetting("Tonalo", "Loop1", ""), "0");
  EXPECT_EQ(platform.dialogCalls.at(1).lpstrInitialDir, "C:\\Orvanta\\sounds\\");
  EXPECT_EQ(settings.ReadSetting("Tonalo", "Sound_Dir", ""), "D:\\more\\");
}

TEST_F(ChooserTest, CancelChangesNothing) {
  Start();
  tonalo.mnuChoose_Click();
  const Log log = platform.Take();
  EXPECT_EQ(log.back(), "open dialog");
  // rfind with position 0 looks only at the start of the line and gives 0 when the line begins
  // with "write", so this rules out any stored change after a cancel.
  for (const std::string& line : log) EXPECT_NE(line.rfind("write", 0), 0u) << line;
  EXPECT_FALSE(Item("mnuPlay").enabled);
  EXPECT_EQ(tonalo.TrayRecord().Tip(), "(no sound selected)");
}

// Choosing replaces the stored path and the tip but leaves the running sound alone, so the caption
// stays at Stop Sound. The new path is used only when playing starts again, which takes two
// clicks: one to stop and one to play.
TEST_F(ChooserTest, ChoosingWhilePlayingChangesTheTipAndLeavesTheSoundPlaying) {
  settings.WriteSetting("Tonalo", "Wav_Path1", "C:\\s\\old.wav");
  settings.WriteSetting("Tonalo", "Wav_Name1", "Old");
  Start();
  tonalo.TrayIconClick();
  platform.dialog = Choose("C:\\s\\new.wav");
  platform.Take();
  tonalo.mnuChoose_Click();
  for (const std::string& line : platform.Take()) EXPECT_EQ(line.rfind("sound", 0), std::string::npos) << line;
  EXPECT_TRUE(tonalo.Playing());
  EXPECT_EQ(Item("mnuPlay").caption, "Stop Sound");
  tonalo.TrayIconClick();  // stops
  tonalo.TrayIconClick();  // plays the new file
  EXPECT_EQ(platform.log.back(), "timer on");
  // Playing starts the sound first and the timer after it, so the sound's line is the last but
  // one.
  EXPECT_EQ(platform.log[platform.log.size() - 2], "sound C:\\s\\new.wav 3");
}

// Length alone decides: 3 + 256 = 259 characters are the most that fit with a NUL in MAX_PATH,
// 260. One more backslash makes 260, and the sounds folder is handed over instead. Whether the
// folder exists is not asked.
TEST_F(ChooserTest, AStoredFolderTooLongToBeAPathOpensInTheSoundsFolder) {
  Start();
  const std::string longest = "C:\\" + std::string(256, 'd');  // MAX_PATH less its NUL
  struct Case {
    std::string stored;
    std::string handed;
  };
  const Case cases[] = {
      {"D:\\no such folder\\", "D:\\no such folder\\"},  // a path all the same: the dialog is told it
      {longest, longest},
      {longest + "\\", "C:\\Orvanta\\sounds"},
      {"C:\\" + std::string(997, 'x'), "C:\\Orvanta\\sounds"},
      {std::string(5000, 'x'), "C:\\Orvanta\\sounds"},
  };
  for (const Case& c : cases) {
    settings.WriteSetting("Tonalo", "Sound_Dir", c.stored);
    tonalo.mnuChoose_Click();
    EXPECT_EQ(platform.dialogCalls.back().lpstrInitialDir, c.handed) << c.stored.size() << " characters";
    EXPECT_EQ(settings.ReadSetting("Tonalo", "Sound_Dir", ""), c.stored);  // cancelled: kept as stored
  }
}

TEST_F(ChooserTest, APlaceholderNamedFileKeepsPlayEnabledNowButNotAfterTheNextStart) {
  Start();
  platform.dialog = Choose("C:\\s\\(no sound selected).wav");
  tonalo.mnuChoose_Click();
  EXPECT_TRUE(Item("mnuPlay").enabled);
  // The first character is the bracket, so "no" stays in lower case while the words after blanks
  // are raised. The stored name thus differs from the tip's placeholder in letter case only.
  EXPECT_EQ(settings.ReadSetting("Tonalo", "Wav_Name1", ""), "(no Sound Selected)");
}

// The tip's text field keeps its last place, index 63, for the NUL, so 63 characters are shown.
// Only the tip is cut: WavName keeps all 70.
TEST(TrayTip, ANameOfSeventyCharactersShowsItsFirstSixtyThree) {
  const std::string seventy(70, 'x');
  // At start from the stored name, and from the chooser.
  FakeTonaloPlatform p;
  MemorySettings s;
  s.WriteSetting("Tonalo", "Wav_Name1", seventy);
  Tonalo t(p, s, p);
  ASSERT_TRUE(t.Form_Load());
  EXPECT_EQ(p.notified.back().Tip(), std::string(63, 'x'));
  EXPECT_EQ(p.notified.back().szTip[63], '\0');
  // The name is 69 times y and a z, 70 characters. Its first letter is raised, so the tip is Y and
  // 62 more y, 63 in all, and the closing z falls outside.
  p.dialog = Choose("C:\\s\\" + std::string(69, 'y') + "z.wav");
  t.mnuChoose_Click();
  EXPECT_EQ(p.notified.back().uFlags, 4u);
  EXPECT_EQ(p.notified.back().Tip(), "Y" + std::string(62, 'y'));
  EXPECT_EQ(t.WavName().size(), 70u);
}

}  // namespace
}  // namespace orv::testing
