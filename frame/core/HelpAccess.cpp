// Help operations and their exact WinHelpA arguments.
#include "frame/core/HelpAccess.h"

#include "frame/core/FilePath.h"

namespace orv {
namespace {

// Turns each help operation into one HelpRequest handed to the platform. InitHelp stores the owner
// and file path that later requests carry, so it has to run before them. CallNumber and CallText
// build the requests for number and text data, while HelpSetWindowPos builds its own around the
// member window record.
std::string_view TrimBlanks(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  return text.substr(b, e - b);
}

}  // namespace

std::string MakeHelpFilePath(std::string_view programFolder, std::string_view fileName) {
  return JoinPath(programFolder, fileName);
}

void HelpAccess::InitHelp(uint32_t owner, std::string_view programFolder, std::string_view fileName) {
  m_owner = owner;
  m_filePath = MakeHelpFilePath(programFolder, fileName);
  // A repeated InitHelp also drops any window position set earlier, going back to the record's
  // defaults.
  m_windowInfo = HelpWindowInfo{};
}

// The file is a parameter, not always m_filePath, so that a caller can append a window name to it.
void HelpAccess::CallNumber(std::string file, uint32_t command, uint32_t number) {
  HelpRequest request;
  request.owner = m_owner;
  request.file = std::move(file);
  request.command = command;
  request.kind = HelpRequest::Data::Number;
  request.number = number;
  m_platform.CallWinHelp(request);
}

void HelpAccess::CallText(uint32_t command, std::string text) {
  HelpRequest request;
  request.owner = m_owner;
  request.file = m_filePath;
  request.command = command;
  request.kind = HelpRequest::Data::Text;
  request.text = std::move(text);
  m_platform.CallWinHelp(request);
}

void HelpAccess::HelpQuit() { CallNumber(m_filePath, kHelpQuit, 0); }
void HelpAccess::HelpContext(uint32_t topic) { CallNumber(m_filePath, kHelpContext, topic); }
// WinHelp reads "file>window" as the named window to show the topic in; m_filePath itself stays
// without the suffix.
void HelpAccess::HelpContextWnd02(uint32_t topic) { CallNumber(m_filePath + ">HlpWnd02", kHelpContext, topic); }
void HelpAccess::HelpContextWnd03(uint32_t topic) { CallNumber(m_filePath + ">HlpWnd03", kHelpContext, topic); }
void HelpAccess::HelpDefaultTopic() { CallNumber(m_filePath, kHelpContext, kHelpTopicDefault); }
void HelpAccess::HelpPopup(uint32_t topic) { CallNumber(m_filePath, kHelpContextPopup, topic); }
void HelpAccess::HelpMacro(std::string_view macro) { CallText(kHelpCommand, std::string(macro)); }
void HelpAccess::HelpContents() { CallNumber(m_filePath, kHelpContents, 0); }
void HelpAccess::HelpSearch() { CallText(kHelpPartialKey, std::string()); }
void HelpAccess::HelpSearchKey(std::string_view keyword) {
  // Only the outer spaces go: "  pen nib " is searched as "pen nib".
  CallText(kHelpPartialKey, std::string(TrimBlanks(keyword)));
}

void HelpAccess::HelpSetWindowPos(int16_t x, int16_t y, int16_t dx, int16_t dy) {
  m_windowInfo.x = x;
  m_windowInfo.y = y;
  m_windowInfo.dx = dx;
  m_windowInfo.dy = dy;
  HelpRequest request;
  request.owner = m_owner;
  request.file = m_filePath;
  request.command = kHelpSetWinPos;
  request.kind = HelpRequest::Data::WindowInfo;
  // The request carries the member's address, not a copy, so it is valid only while this object
  // lives and shows later changes.
  request.windowInfo = &m_windowInfo;
  m_platform.CallWinHelp(request);
}

}  // namespace orv
