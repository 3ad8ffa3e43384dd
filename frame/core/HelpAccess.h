// Help access: every help request of a program as one WinHelpA call on the suite's help file.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

inline constexpr uint32_t kHelpContext = 1, kHelpQuit = 2, kHelpContents = 3, kHelpContextPopup = 8,
                          kHelpCommand = 0x102, kHelpPartialKey = 0x105, kHelpSetWinPos = 0x203;

inline constexpr uint32_t kHelpTopicScrivelle = 10, kHelpTopicGlimmet = 20, kHelpTopicTonalo = 30,
                          kHelpTopicFramlet = 40, kHelpTopicScrivelleIntro = 920, kHelpTopicWakelySetup = 980,
                          kHelpTopicDefault = 64000;

inline constexpr const char* kHelpFileName = "ORVKIT.HLP";
inline constexpr const char* kHelpFileNameTonalo = "Orvkit.HLP";

#pragma pack(push, 1)
// HELPWININFO as WinHelpA takes it: six 32-bit fields and two characters, no padding.
struct HelpWindowInfo {
  int32_t wStructSize = 26;
  int32_t x = 256;
  int32_t y = 256;
  int32_t dx = 512;
  int32_t dy = 512;
  int32_t wMax = 0;
  char rgchMember[2] = {0, 0};
};
#pragma pack(pop)
static_assert(sizeof(HelpWindowInfo) == 26, "HELPWININFO is handed over as 26 bytes");

// One WinHelpA call: the data is a number, the address of a text, or the address
// of the window record, by kind.
struct HelpRequest {
  enum class Data { Number, Text, WindowInfo };
  uint32_t owner = 0;
  std::string file;
  uint32_t command = 0;
  Data kind = Data::Number;
  uint32_t number = 0;
  std::string text;
  const HelpWindowInfo* windowInfo = nullptr;
};

class HelpPlatform {
 public:
  virtual ~HelpPlatform() = default;
  virtual void CallWinHelp(const HelpRequest& request) = 0;  // result not examined
};

// The help path for a program folder: one backslash between folder and file,
// none added when the folder (blanks aside) already ends in one, as a drive root does.
std::string MakeHelpFilePath(std::string_view programFolder, std::string_view fileName);

class HelpAccess {
 public:
  explicit HelpAccess(HelpPlatform& platform) : m_platform(platform) {}

  void InitHelp(uint32_t owner, std::string_view programFolder, std::string_view fileName = kHelpFileName);
  void HelpQuit();
  void HelpContext(uint32_t topic);
  void HelpContextWnd02(uint32_t topic);
  void HelpContextWnd03(uint32_t topic);
  void HelpDefaultTopic();
  void HelpPopup(uint32_t topic);
  void HelpMacro(std::string_view macro);
  void HelpContents();
  void HelpSearch();
  void HelpSearchKey(std::string_view keyword);
  void HelpSetWindowPos(int16_t x, int16_t y, int16_t dx, int16_t dy);

  uint32_t Owner() const { return m_owner; }
  const std::string& FilePath() const { return m_filePath; }
  const HelpWindowInfo& WindowInfo() const { return m_windowInfo; }

 private:
  void CallNumber(std::string file, uint32_t command, uint32_t number);
  void CallText(uint32_t command, std::string text);

  HelpPlatform& m_platform;
  uint32_t m_owner = 0;
  std::string m_filePath;
  HelpWindowInfo m_windowInfo;
};

}  // namespace orv
