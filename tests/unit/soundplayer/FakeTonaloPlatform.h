// A recording fake of Tonalo's platform: the frame's fake plus tray frames, caption, timer, copy numbers
// held by simulated running copies, a scripted file dialog and the letter case of code page 1252.
#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "soundplayer/core/TonaloPlatform.h"
#include "support/Cp1252LetterCase.h"
#include "support/FakeTrayToolPlatform.h"

namespace orv::testing {

// The copy numbers that running copies hold, shared by the fakes of several copies.
using HeldNumbers = std::shared_ptr<std::set<int32_t>>;

class FakeTonaloPlatform : public TonaloPlatform, public FakeTrayToolPlatform {
 public:
  static constexpr uint32_t kFirstIcon = 31, kSecondIcon = 32, kInstance = 400;

  FakeTonaloPlatform() {
    ordinaryFiles.insert("C:\\WINDOWS\\SILENCE.WAV");
    soundAnswer = [](const std::optional<std::string>&, uint32_t) { return 1; };
  }

  // Scripted answers.
  HeldNumbers held = std::make_shared<std::set<int32_t>>();
  bool claimFails = false;
  std::function<int32_t(const std::optional<std::string>&, uint32_t)> soundAnswer;
  // The dialog: edits the record as the user's choice would and returns the call's result.
  std::function<int32_t(OpenFileNameRecord&)> dialog = [](OpenFileNameRecord&) { return 0; };

  std::vector<OpenFileNameRecord> dialogCalls;  // each record as it was handed over
  std::vector<int32_t> mine;                    // numbers this copy claimed
  bool timer = false;

  // The copy's process ends: the system lets go of its numbers.
  void EndCopy() {
    for (int32_t n : mine) held->erase(n);
    mine.clear();
  }

  uint32_t IconHandle(TonaloFrame frame) override { return frame == TonaloFrame::First ? kFirstIcon : kSecondIcon; }
  void SetCaption(std::string_view caption) override { log.push_back("caption " + std::string(caption)); }
  void SetTimerEnabled(bool on) override {
    timer = on;
    log.push_back(on ? "timer on" : "timer off");
  }
  CopyClaim ClaimCopyNumber(int32_t number) override {
    log.push_back("claim " + std::to_string(number));
    if (claimFails) return CopyClaim::Failed;
    if (!held->insert(number).second) return CopyClaim::Held;
    mine.push_back(number);
    return CopyClaim::Claimed;
  }
  int32_t SndPlaySound(const std::optional<std::string>& name, uint32_t flags) override {
    FakeTrayToolPlatform::SndPlaySound(name, flags);
    return soundAnswer(name, flags);
  }
  uint32_t InstanceHandle() override { return kInstance; }
  int32_t ShowOpenDialog(OpenFileNameRecord& record) override {
    log.push_back("open dialog");
    dialogCalls.push_back(record);
    return dialog(record);
  }
  int32_t ShowSaveDialog(OpenFileNameRecord& record) override {
    log.push_back("save dialog");
    dialogCalls.push_back(record);
    return dialog(record);
  }
  void UpperCase(std::string& text) override { m_letterCase.UpperCase(text); }
  void LowerCase(std::string& text) override { m_letterCase.LowerCase(text); }

 private:
  Cp1252LetterCase m_letterCase;
};

// What the dialog writes when the user picks `path`: the buffers' heads, the old rest behind a NUL.
inline std::function<int32_t(OpenFileNameRecord&)> Choose(std::string path) {
  return [path](OpenFileNameRecord& r) {
    const std::string title = path.substr(path.rfind('\\') + 1);
    r.lpstrFile.replace(0, path.size() + 1, path + '\0');
    r.lpstrFileTitle.replace(0, title.size() + 1, title + '\0');
    return 1;
  };
}

}  // namespace orv::testing
