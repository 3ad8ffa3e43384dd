// The About box's window, its controls at their twips positions, and the platform calls behind ShellAbout.
#include "frame/win/AboutBox.h"

#include <commctrl.h>

#include <memory>

#include "frame/win/AboutVersionInfo.h"
#include "frame/win/Program.h"
#include "frame/win/SystemLibrary.h"
#include "frame/win/Twips.h"

namespace orv {
namespace {

constexpr uint32_t kBlack = 0x00000000;
constexpr int32_t kClientWidth = 5235, kClientHeight = 3660;  // twips
// Spec uses these styles both to work out the outer size and to create the window; if the two
// differed, the client area would come out wrong.
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
constexpr DWORD kBoxExStyle = WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
constexpr int kOkId = 100;

void CreateLabel(Label& label, HWND parent, const TwipsBox& at, HFONT font, uint32_t color) {
  const RECT r = ToPixels(at);
  label.Create(parent, r.left, r.top, r.right - r.left, r.bottom - r.top);
  label.SetFont(font);
  label.SetForeColor(color);
  label.SetBackColor(kAboutBackColor);
  // A label that does not size itself wraps at its width.
  label.SetWordWrap(true);
}

std::string LocaleText(LCTYPE type, const char* fallback) {
  char buffer[16] = {};
  // The result counts the terminating NUL and is 0 on failure, which selects the fallback.
  const int n = GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buffer, sizeof(buffer));
  return n > 0 ? std::string(buffer) : std::string(fallback);
}

BOOL CALLBACK MatchAboutBox(HWND hwnd, LPARAM param) {
  char name[32] = {};
  GetClassNameA(hwnd, name, sizeof(name));
  // TRUE goes on to the next window; FALSE ends the enumeration at the first match, so found keeps
  // that handle.
  if (lstrcmpA(name, kAboutBoxClass) != 0) return TRUE;
  *reinterpret_cast<HWND*>(param) = hwnd;
  return FALSE;
}

// The box of this thread that a ShellAbout still waits on, if any.
HWND FindOpenAboutBox() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), MatchAboutBox, reinterpret_cast<LPARAM>(&found));
  return found;
}

class ShellAboutLauncher : public AboutLauncher {
 public:
  ShellAboutLauncher(HINSTANCE instance, HWND owner) : m_instance(instance), m_owner(owner) {}
  bool BoxOpen() override { return FindOpenAboutBox() != nullptr; }
  void BringOpenBoxToFront() override {
    // Searched for again rather than remembered from BoxOpen. The handle is null if no box is
    // open, so BoxOpen has to be true first.
    const HWND box = FindOpenAboutBox();
    // The zero position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE.
    SetWindowPos(box, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(box);
  }
  void ShellAboutOnFreshBox() override {
    auto box = std::make_unique<AboutBox>(m_instance, m_owner);
    box->ShellAbout();
    // The destructor calls Unload once more, so Unload has to accept a second call.
    box->Unload();
    box.reset();
  }

 private:
  HINSTANCE m_instance;
  HWND m_owner;
};

}  // namespace

AboutBox::~AboutBox() {
  // The window goes first, then the fonts and the picture it used.
  Unload();
  // Members are released only after this body ends. The same order protects m_backBrush, which
  // HandleMessage hands to the system for painting.
  Destroy();
}

WindowSpec AboutBox::Spec() {
  RECT outer{0, 0, TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight)};
  // Grows the rectangle outwards from the client area, 349 by 244 pixels at 15 twips per pixel.
  // Left and top can turn negative, so the outer size below is taken as a difference.
  AdjustWindowRectEx(&outer, kBoxStyle, FALSE, kBoxExStyle);
  WindowSpec spec;
  spec.className = kAboutBoxClass;
  spec.style = kBoxStyle;
  spec.exStyle = kBoxExStyle;
  spec.parent = m_owner;
  spec.x = 0;
  spec.y = 0;
  spec.width = outer.right - outer.left;
  spec.height = outer.bottom - outer.top;
  return spec;
}

void AboutBox::Form_Load() {
  SetDialogKeys(true);  // Enter and Esc reach cmdOK through its default and cancel roles
  SetBackColor(kAboutBackColor);
  m_art.Load(m_instance, kAboutPictureResource);

  const RECT pic = ToPixels({60, 90, 975, 3510});
  picIcon.Create(Hwnd(), pic.left, pic.top, pic.right - pic.left, pic.bottom - pic.top, true);
  picIcon.SetPicture(m_art.clouds.get());

  const RECT ok = ToPixels({3795, 3105, 1320, 495});
  cmdOK.Create(Hwnd(), kOkId, ok.left, ok.top, ok.right - ok.left, ok.bottom - ok.top);
  cmdOK.SetFont(m_art.textFont.get());
  cmdOK.onClick = [this] { cmdOK_Click(); };
  AddCommandControl(cmdOK);

  CreateLabel(lbProgram, Hwnd(), {1140, 165, 3945, 435}, m_art.titleFont.get(), kBlack);
  lbProgram.SetWordWrap(false);
  lbProgram.SetAutoSize(true);
  CreateLabel(lbVersion, Hwnd(), {1185, 615, 2715, 255}, m_art.textFont.get(), SystemColor(COLOR_BTNTEXT));
  CreateLabel(lbCopyright, Hwnd(), {1185, 840, 3945, 240}, m_art.textFont.get(), SystemColor(COLOR_WINDOWTEXT));
  CreateLabel(lbInfo, Hwnd(), {1185, 1215, 3855, 1185}, m_art.textFont.get(), kBlack);
  CreateLabel(lbComment, Hwnd(), {1185, 2655, 2595, 825}, m_art.textFont.get(), SystemColor(COLOR_WINDOWTEXT));

  Line1[0] = {1155, 1125, 5115, 1125, SystemColor(COLOR_WINDOWTEXT)};
  Line1[1] = {1155, 2505, 5115, 2505, kBlack};
}

void AboutBox::Form_Paint(HDC dc) {
  for (const LineShape& line : Line1) line.Draw(dc);
}

LRESULT AboutBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      // Coming back to the box puts the focus on OK again, so Enter and Esc work.
      if (LOWORD(wParam) != WA_INACTIVE) {
        cmdOK.SetFocus();
        return 0;
      }
      break;
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(m_art.backBrush.get());
    default:
      break;
  }
  return Form::HandleMessage(message, wParam, lParam);
}

ProgramFacts AboutBox::ReadProgramFacts() { return ReadOwnProgramFacts(); }

LocaleSeparators AboutBox::ReadLocaleSeparators() {
  return {LocaleText(LOCALE_SDECIMAL, "."), LocaleText(LOCALE_STHOUSAND, ",")};
}

SystemIcon AboutBox::GetFileIcon(const std::string& path, uint32_t flags) {
  SHFILEINFOA info{};
  // The size is 352 only with 4-byte handles: 4 + 4 + 4 + 260 + 80. A 64-bit build stops here.
  static_assert(sizeof(info) == 352, "SHFILEINFOA is handed over as 352 bytes");
  // When the flags ask for the system icon index, the result is the handle of the system image
  // list, which is shared and must not be destroyed. The zeroed record leaves the index at 0 if
  // nothing is filled in.
  const DWORD_PTR list = SHGetFileInfoA(path.c_str(), 0, &info, sizeof(info), flags);
  return {static_cast<uintptr_t>(list), info.iIcon};
}

// Without orv:: the name would find this member and call itself for ever; the same holds for the
// height.
int32_t AboutBox::ScreenWidthTwips() { return orv::ScreenWidthTwips(); }
int32_t AboutBox::ScreenHeightTwips() { return orv::ScreenHeightTwips(); }

void AboutBox::SetCaption(const std::string& caption) { SetWindowTextA(Hwnd(), caption.c_str()); }

void AboutBox::ClearIconPicture(uint32_t color) {
  picIcon.SetPicture(nullptr);
  picIcon.SetBackColor(color);
}

void AboutBox::DrawIcon(const SystemIcon& icon, int32_t x, int32_t y, uint32_t style) {
  // Nothing else draws from an image list: COMCTL32 is loaded here, not at every start.
  const SystemLibrary commonControls("comctl32.dll");
  // The pointer is fetched by name, and decltype gives it the signature from the header. It is
  // used only while commonControls is in scope.
  const auto draw = commonControls.Function<decltype(ImageList_Draw)>("ImageList_Draw");
  if (!draw) return;  // the clouds stay, as when no icon is found
  picIcon.SetAutoRedraw(true);
  draw(reinterpret_cast<HIMAGELIST>(icon.imageList), icon.index, picIcon.ImageDc(), x, y, style);
  picIcon.Refresh();
}

void AboutBox::SetTexts(const AboutTexts& texts) {
  lbProgram.SetText(texts.program);
  lbVersion.SetText(texts.version);
  lbCopyright.SetText(texts.copyright);
  lbComment.SetText(texts.comment);
}

void AboutBox::SetOkButton(const std::string& caption) {
  cmdOK.SetCaption(caption);
  // These two roles are what let Enter and Esc press the button, together with SetDialogKeys in
  // Form_Load.
  cmdOK.SetDefault(true);
  cmdOK.SetCancel(true);
}

SystemFacts AboutBox::QuerySystem() {
  SystemFacts facts;
  OSVERSIONINFOA version{};
  static_assert(sizeof(version) == 148, "OSVERSIONINFOA is 148 bytes");
  // GetVersionExA fails unless the size is filled in first. On failure the version facts keep
  // their SystemFacts defaults.
  version.dwOSVersionInfoSize = sizeof(version);
  if (GetVersionExA(&version)) {
    facts.platformId = version.dwPlatformId;
    facts.majorVersion = version.dwMajorVersion;
    facts.minorVersion = version.dwMinorVersion;
    facts.buildNumber = version.dwBuildNumber;
  }
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  facts.processorType = static_cast<int32_t>(system.dwProcessorType);
  MEMORYSTATUS memory{};
  // Eight 4-byte fields, which again holds only in a 32-bit build.
  static_assert(sizeof(memory) == 32, "MEMORYSTATUS is 32 bytes");
  memory.dwLength = sizeof(memory);
  // Returns no result, so there is no failure to test for here.
  GlobalMemoryStatus(&memory);
  facts.totalVirtual = memory.dwTotalVirtual;
  facts.availVirtual = memory.dwAvailVirtual;
  return facts;
}

void AboutBox::SetInfo(const std::string& text, uint32_t color) {
  lbInfo.SetForeColor(color);
  lbInfo.SetText(text);
}

void AboutBox::ShowBox() {
  Show();
  cmdOK.SetFocus();
}

// The zeros are harmless only if the caller's flags include SWP_NOMOVE and SWP_NOSIZE; otherwise
// the box moves to the corner or shrinks.
void AboutBox::SetTopmost(uint32_t flags) { SetWindowPos(Hwnd(), HWND_TOPMOST, 0, 0, 0, 0, flags); }

void AboutBox::DoEvents() { Program::Current().DoEvents(); }

void ShowAboutBox(HINSTANCE instance, HWND owner) {
  // The launcher lives on this stack frame, so it must not be kept beyond the call below.
  ShellAboutLauncher launcher(instance, owner);
  mnuAbout_Click(launcher);
}

}  // namespace orv
