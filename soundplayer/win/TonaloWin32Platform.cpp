// Tonalo's own requests as Win32 calls: copy-number mutexes and the dialog record laid out for comdlg32.
#include "soundplayer/win/TonaloWin32Platform.h"

#include <commdlg.h>

#include <cstddef>
#include <string>
#include <type_traits>

#include "frame/win/SystemLibrary.h"
#include "soundplayer/core/Tonalo.h"
#include "soundplayer/core/TonaloTexts.h"

namespace orv {
namespace {

static_assert(offsetof(OPENFILENAMEA, pvReserved) == kOpenFileNameSize, "OPENFILENAMEA without the Windows 2000 tail");

// One text of the record as the dialog takes it: the text and a NUL pair, or a null pointer when never set.
class CallText {
 public:
  explicit CallText(const std::optional<std::string>& text) : m_set(text.has_value()) {
    if (m_set) {
      m_buffer.assign(text->begin(), text->end());
      m_buffer.push_back('\0');
      m_buffer.push_back('\0');
    }
  }
  // A buffer the dialog writes into: never shorter than the count it is given.
  CallText(const std::string& text, uint32_t count) : m_set(true), m_buffer(text.begin(), text.end()) {
    m_buffer.resize(std::max<size_t>(m_buffer.size(), count) + 2, '\0');
  }
  char* get() { return m_set ? m_buffer.data() : nullptr; }
  // The buffer back at its old length: the answer before the first NUL, the old rest behind it.
  std::string Back(size_t length) const { return std::string(m_buffer.data(), length); }

 private:
  bool m_set;
  std::vector<char> m_buffer;
};

using DialogCall = decltype(GetOpenFileNameA);
static_assert(std::is_same_v<DialogCall, decltype(GetSaveFileNameA)>);

int32_t ShowDialog(OpenFileNameRecord& r, DialogCall* call) {
  CallText filter(r.lpstrFilter), custom(r.lpstrCustomFilter), initialDir(r.lpstrInitialDir), title(r.lpstrTitle),
      defExt(r.lpstrDefExt), templateName(r.lpTemplateName);
  CallText file(r.lpstrFile, r.nMaxFile), fileTitle(r.lpstrFileTitle, r.nMaxFileTitle);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = r.lStructSize;
  ofn.hwndOwner = reinterpret_cast<HWND>(static_cast<uintptr_t>(r.hwndOwner));
  ofn.hInstance = reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(r.hInstance));
  ofn.lpstrFilter = filter.get();
  ofn.lpstrCustomFilter = custom.get();
  ofn.nMaxCustFilter = r.nMaxCustFilter;
  ofn.nFilterIndex = r.nFilterIndex;
  ofn.lpstrFile = file.get();
  ofn.nMaxFile = r.nMaxFile;
  ofn.lpstrFileTitle = fileTitle.get();
  ofn.nMaxFileTitle = r.nMaxFileTitle;
  ofn.lpstrInitialDir = initialDir.get();
  ofn.lpstrTitle = title.get();
  ofn.Flags = r.Flags;
  ofn.lpstrDefExt = defExt.get();
  ofn.lCustData = r.lCustData;
  ofn.lpfnHook = reinterpret_cast<LPOFNHOOKPROC>(static_cast<uintptr_t>(r.lpfnHook));
  ofn.lpTemplateName = templateName.get();
  const BOOL result = call(&ofn);
  r.nFilterIndex = ofn.nFilterIndex;
  r.Flags = ofn.Flags;
  r.nFileOffset = ofn.nFileOffset;
  r.nFileExtension = ofn.nFileExtension;
  r.lpstrFile = file.Back(r.lpstrFile.size());
  r.lpstrFileTitle = fileTitle.Back(r.lpstrFileTitle.size());
  return result ? 1 : 0;
}

// Only the chooser needs COMDLG32, and it is costly to load: it is loaded when the chooser opens, not at
// every start. Without it the chooser is a cancelled one, after a message.
int32_t ShowDialog(OpenFileNameRecord& record, const char* function, TrayToolPlatform& platform) {
  const SystemLibrary dialogs("comdlg32.dll");
  DialogCall* const call = dialogs.Function<DialogCall>(function);
  if (!call) {
    platform.ShowMessage(kMbIconExclamation, kNoDialogTitle, kNoDialogText);
    return 0;
  }
  return ShowDialog(record, call);
}

}  // namespace

CopyClaim TonaloWin32Platform::ClaimCopyNumber(int32_t number) {
  // Local\ keeps the copies of other signed-in users apart; the name is free again when the copy ends.
  const std::string name = "Local\\Orvanta.Tonalo.Copy" + std::to_string(number);
  UniqueKernelHandle mutex(CreateMutexA(nullptr, FALSE, name.c_str()));
  const DWORD error = GetLastError();
  if (!mutex) return error == ERROR_ACCESS_DENIED ? CopyClaim::Held : CopyClaim::Failed;
  if (error == ERROR_ALREADY_EXISTS) return CopyClaim::Held;
  m_copyNumbers.push_back(std::move(mutex));
  return CopyClaim::Claimed;
}

int32_t TonaloWin32Platform::ShowOpenDialog(OpenFileNameRecord& record) {
  return ShowDialog(record, "GetOpenFileNameA", *this);
}

int32_t TonaloWin32Platform::ShowSaveDialog(OpenFileNameRecord& record) {
  return ShowDialog(record, "GetSaveFileNameA", *this);
}

}  // namespace orv
