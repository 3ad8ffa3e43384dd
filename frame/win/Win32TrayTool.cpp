// Each request of the tray-tool core as the Win32 calls that carry it out.
#include "frame/win/Win32TrayTool.h"

#include <mmsystem.h>
#include <shellapi.h>

#include <cstring>

#include "frame/core/CopyData.h"
#include "frame/win/AboutBox.h"
#include "frame/win/Menu.h"
#include "frame/win/Program.h"
#include "frame/win/Twips.h"

namespace orv {

// Carries out the tray-tool core's requests as Win32 calls and passes the system's events back to
// it. Connect joins the two: after it, hooked messages and close requests reach the core, which
// answers through the overrides here. Records cross as raw bytes between the core's structs and
// the system's, so these asserts stop the build when a size differs. The single-copy mutex and
// WINMM are fetched on first use and then kept in the object.
static_assert(sizeof(void*) == 4, "the tray and taskbar records are the 32-bit forms");
static_assert(NOTIFYICONDATAA_V1_SIZE == sizeof(TrayIconData), "NOTIFYICONDATAA first form");
static_assert(sizeof(APPBARDATA) == sizeof(AppBarData), "APPBARDATA");
static_assert(sizeof(MINMAXINFO) == sizeof(MinMaxInfo), "MINMAXINFO");

// Both callbacks hold `core` by reference, so it must outlive the hook's events and the program's
// close requests.
void Win32TrayToolPlatform::Connect(TrayTool& core) {
  Msghook1.Message = [&core](uint32_t msg, uint32_t wParam, int32_t lParam, int32_t& result) {
    core.Msghook1_Message(msg, wParam, static_cast<uintptr_t>(static_cast<uint32_t>(lParam)), result);
  };
  Program::Current().SetCloseRequest([&core] { core.Close(); });
}

uint32_t Win32TrayToolPlatform::AppBarMessage(uint32_t message, AppBarData& data) {
  APPBARDATA abd;
  std::memcpy(&abd, static_cast<const void*>(&data), sizeof(abd));
  const UINT_PTR result = SHAppBarMessage(message, &abd);
  // Copied back because some messages answer in the record, as ABM_GETTASKBARPOS does with the
  // taskbar's rectangle.
  std::memcpy(static_cast<void*>(&data), &abd, sizeof(abd));
  return static_cast<uint32_t>(result);
}

// Asks the system once and remembers the answer. A second CreateMutexA would find this process's
// own mutex and report another copy.
CopyState Win32TrayToolPlatform::OtherCopyRunning() {
  if (!m_asked) {
    m_asked = true;
    // Local\ keeps copies of other signed-in users apart.
    const std::string name = "Local\\Orvanta." + m_programName + ".SingleCopy";
    // The mutex is never waited on; its name existing is the signal. The handle stays open so that
    // later copies find it.
    m_copyMutex.reset(CreateMutexA(nullptr, FALSE, name.c_str()));
    // Read before other calls can overwrite it: an existing mutex also yields a valid handle, and
    // only this code tells the two cases apart.
    const DWORD error = GetLastError();
    if (!m_copyMutex) {
      // Another program's object of that name (or no access to it) also means the answer is unknown.
      m_copyState = CopyState::CannotTell;
    } else {
      m_copyState = error == ERROR_ALREADY_EXISTS ? CopyState::OtherCopy : CopyState::NoOtherCopy;
    }
  }
  return m_copyState;
}

std::string Win32TrayToolPlatform::CommandLineArgs() { return CommandLineArguments(); }

void Win32TrayToolPlatform::ShowMessage(uint32_t flags, std::string_view title, std::string_view text) {
  // MessageBoxA needs terminated strings, which a string_view does not promise.
  const std::string t(title), m(text);
  MessageBoxA(nullptr, m.c_str(), t.c_str(), MB_OK | flags | MB_SETFOREGROUND);
}

void Win32TrayToolPlatform::EndProgram() { Program::EndProgram(); }

void Win32TrayToolPlatform::NotifyIcon(uint32_t message, const TrayIconData& data) {
  NOTIFYICONDATAA nid{};
  // Copies only the size of the core's shorter record, cbSize included; the rest of `nid` stays
  // zero. Using sizeof(nid) could read past `data`.
  std::memcpy(&nid, static_cast<const void*>(&data), sizeof(data));
  Shell_NotifyIconA(message, &nid);
}

// Explorer broadcasts this message when it creates the taskbar anew, at which point tray icons
// have to be added again.
uint32_t Win32TrayToolPlatform::TaskbarCreatedMessage() { return RegisterWindowMessageA("TaskbarCreated"); }

const MenuItem* Win32TrayToolPlatform::TrackPopupMenu(const MenuItem& popup, const MenuItem* defaultItem) {
  return TrackPopup(m_trayWindow.Hwnd(), popup, defaultItem);
}

void Win32TrayToolPlatform::ShowAbout() { ShowAboutBox(Window::Instance(), m_menuWindow.Hwnd()); }

void Win32TrayToolPlatform::UnloadAllWindows() { Program::Current().UnloadAll(); }

std::string Win32TrayToolPlatform::ProgramFolder() { return orv::ProgramFolder(); }

std::string Win32TrayToolPlatform::WindowsFolder() {
  char buffer[MAX_PATH] = {};
  const UINT n = GetWindowsDirectoryA(buffer, sizeof(buffer));
  // When the buffer is too small the call returns the size it needs, hence the upper check.
  // Failure gives an empty string, which Framlet::PlayShutter tests for.
  return n > 0 && n < sizeof(buffer) ? std::string(buffer, n) : std::string();
}

bool Win32TrayToolPlatform::OrdinaryFileExists(std::string_view path) {
  const std::string p(path);
  const DWORD attributes = GetFileAttributesA(p.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  // Folders, hidden files and system files count as absent; a read-only file still passes.
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

SizePx Win32TrayToolPlatform::ScreenSizePixels() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}
// For example, 1920 pixels at 96 dpi are 1920 * 15 = 28800 twips.
SizePx Win32TrayToolPlatform::ScreenSizeTwips() { return {ScreenWidthTwips(), ScreenHeightTwips()}; }
TwipsPerPixel Win32TrayToolPlatform::ScreenTwipsPerPixel() { return {TwipsPerPixelX(), TwipsPerPixelY()}; }

bool Win32TrayToolPlatform::ReadCursorPos(PointPx& pos) {
  POINT p{};
  // On failure `pos` keeps its former value.
  if (!GetCursorPos(&p)) return false;
  pos = {p.x, p.y};
  return true;
}

// `address` is the lParam of WM_GETMINMAXINFO, good only while that message is being handled.
void Win32TrayToolPlatform::ReadMinMaxInfo(uintptr_t address, MinMaxInfo& info) {
  agCopyData(reinterpret_cast<const void*>(address), &info, sizeof(MinMaxInfo));
}
void Win32TrayToolPlatform::WriteMinMaxInfo(uintptr_t address, const MinMaxInfo& info) {
  agCopyData(&info, reinterpret_cast<void*>(address), sizeof(MinMaxInfo));
}

void Win32TrayToolPlatform::SetMousePointer(MousePointer pointer) {
  Program::Current().SetMousePointer(pointer == MousePointer::Hourglass ? LoadCursorA(nullptr, IDC_WAIT) : nullptr);
}

int32_t Win32TrayToolPlatform::SndPlaySound(const std::optional<std::string>& name, uint32_t flags) {
  // WINMM and the sound system it starts cost every start some milliseconds, and two of the tools never
  // play: it is loaded at the first sound, and kept, since an asynchronous sound goes on playing in it.
  if (!m_sound) m_sound.emplace("winmm.dll");
  const auto play = m_sound->Function<decltype(sndPlaySoundA)>("sndPlaySoundA");
  // No name passes null, which stops a sound that is playing.
  return play ? play(name ? name->c_str() : nullptr, flags) : 0;  // without WINMM as a sound that failed
}

}  // namespace orv
