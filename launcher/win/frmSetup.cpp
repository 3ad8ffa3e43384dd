// The setup dialog's window: controls at their twips positions, created in tab order, events passed to the core.
#include "launcher/win/frmSetup.h"

#include "frame/win/Program.h"
#include "frame/win/Resources.h"
#include "frame/win/Twips.h"
#include "frame/win/Win32Platform.h"
#include "launcher/res/WakelyIds.h"
#include "launcher/win/ProgramFile.h"

namespace orv {
namespace {

// Builds the setup dialog's controls and translates between the window and m_dialog, which holds
// the dialog's logic. Loading creates the controls first and then runs m_dialog's own load,
// because that load can call back into SetBox, which needs existing boxes. Button clicks, F1,
// closing and unloading go to m_dialog; its requests come back through the SetupPlatform methods
// in the second half.
constexpr int32_t kInsideWidth = 6090, kInsideHeight = 4305;            // twips
// WS_CLIPCHILDREN keeps Form_Paint from drawing over the child windows, which matters for the
// check boxes inside the drawn frame.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;  // fixed single border, caption only
constexpr int kCheckBoxIdBase = 100;

constexpr const char* kExplanation =
    "Select the Orvanta that you would like to have available and the Wakely utility will place their icons in the "
    "Taskbar Tray when you start your computer.";

}  // namespace

// m_dialog receives this object as its platform while the controls are still unconstructed, so its
// constructor may keep the reference but must not call through it.
frmSetup::frmSetup(SettingsStore& settings, HelpAccess& help) : m_dialog(*this, settings, help) { SetDialogKeys(true); }

WindowSpec frmSetup::Spec() {
  m_icon.reset(LoadIconResource(kIdiWakely, 32));
  m_smallIcon.reset(LoadIconResource(kIdiWakely, 16));
  // The constants measure the client area, 406 x 287 pixels at 15 twips per pixel.
  // AdjustWindowRectEx grows the rectangle outwards, making left and top negative, so the outer
  // size is taken as a difference below.
  RECT outer{0, 0, TwipsToPixelsX(kInsideWidth), TwipsToPixelsY(kInsideHeight)};
  AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
  WindowSpec spec;
  spec.className = "OrvWakelySetup";
  spec.title = "Wakely Setup";
  spec.style = kStyle;
  spec.x = spec.y = 0;
  spec.width = outer.right - outer.left;
  spec.height = outer.bottom - outer.top;
  spec.icon = m_icon.get();
  spec.smallIcon = m_smallIcon.get();
  return spec;
}

void frmSetup::CreateControls() {
  // Fonts and bitmaps come first because the controls and shapes are given raw handles. The
  // members own them and are declared before the controls, so they are destroyed after them.
  m_textFont = MakeFont("MS Sans Serif", 9.75, false);
  m_controlFont = MakeFont("MS Sans Serif", 8.25, false);
  m_clouds.reset(LoadBitmapResource(kIdbClouds));
  m_tools.reset(LoadBitmapResource(kIdbTools));

  m_imgClouds = ImageShape{150, 150, 990, 3285, m_clouds.get(), true};
  m_frame1 = FrameShape{1260, 1425, 4725, 2010, "Select the programs to run on startup:", m_controlFont.get()};
  // m_frame1 must be set by now: FormX and FormY place the picture relative to the frame.
  m_imgTools = ImageShape{m_frame1.FormX(285), m_frame1.FormY(390), 270, 1410, m_tools.get(), false};
  m_line1[0] = LineShape{1245, 3630, 5970, 3630, 0x00FFFFFF};
  m_line1[1] = LineShape{1275, 3645, 5985, 3645, 0x00808080};

  // Child windows in tab order: Tab follows the order of creation.
  const RECT label = ToPixels({1260, 150, 4725, 1035});
  m_lblExplain.Create(Hwnd(), label.left, label.top, label.right - label.left, label.bottom - label.top);
  m_lblExplain.SetBackColor(0x00C0FFFF);
  m_lblExplain.SetForeColor(0x00000000);
  m_lblExplain.SetFont(m_textFont.get());
  m_lblExplain.SetWordWrap(true);
  m_lblExplain.SetText(kExplanation);

  struct ButtonSpec {
    int index;
    int32_t left;
    const char* caption;
  };
  // The buttons are created from right to left, so Tab goes from Help to Cancel to OK and then on
  // to the check boxes.
  for (const ButtonSpec& b : {ButtonSpec{kButtonHelp, 4980, "Help"}, ButtonSpec{kButtonCancel, 3765, "Cancel"},
                              ButtonSpec{kButtonOk, 2625, "OK"}}) {
    CommandButton& button = m_cmdButtons[b.index];
    const RECT r = ToPixels({b.left, 3900, 1035, 330});
    // Ids 1 and 2 are IDOK and IDCANCEL, which Enter and Esc send.
    button.Create(Hwnd(), b.index, r.left, r.top, r.right - r.left, r.bottom - r.top);
    button.SetCaption(b.caption);
    button.SetFont(m_controlFont.get());
    // The index is captured by value because b is gone once the loop ends, while the click comes
    // much later.
    button.onClick = [this, index = b.index] { cmdButtons_Click(index); };
    AddCommandControl(button);
  }
  m_cmdButtons[kButtonOk].SetDefault(true);
  m_cmdButtons[kButtonCancel].SetCancel(true);

  // Counting down makes Tab climb from the bottom box to the top one. Box i still sits at 360 +
  // 360 * i within the frame, so box 0 is at 360 and box 3 at 1440. Their ids, 100 to 103, stay
  // clear of the button ids.
  for (int i = 3; i >= 0; --i) {
    const RECT r = ToPixels({m_frame1.FormX(660), m_frame1.FormY(360 + 360 * i), 3960, 360});
    m_chkWakely[i].Create(Hwnd(), kCheckBoxIdBase + i, r.left, r.top, r.right - r.left, r.bottom - r.top);
    m_chkWakely[i].SetFont(m_textFont.get());
    AddCommandControl(m_chkWakely[i]);
  }
}

void frmSetup::Form_Load() {
  CreateControls();
  m_dialog.Form_Load();
}

void frmSetup::Form_Unload() { m_dialog.Form_Unload(); }

void frmSetup::Form_QueryClose() { m_dialog.Form_SystemClose(); }

void frmSetup::Form_Paint(HDC dc) {
  m_imgClouds.Draw(dc);
  m_frame1.Draw(dc);
  // Drawn after the frame, since the picture lies inside it.
  m_imgTools.Draw(dc);
  for (const LineShape& line : m_line1) line.Draw(dc);
}

void frmSetup::cmdButtons_Click(int index) { m_dialog.cmdButtons_Click(index); }

LRESULT frmSetup::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HELP:
      // F1 anywhere in the dialog: the focused control passes it up to us.
      m_dialog.Form_HelpKey();
      // Returning here keeps the base class from handling the same key press again.
      return TRUE;
    default:
      break;
  }
  return Form::HandleMessage(message, wParam, lParam);
}

double frmSetup::ScreenWidth() { return ScreenWidthTwips(); }
double frmSetup::ScreenHeight() { return ScreenHeightTwips(); }
double frmSetup::DialogWidth() { return WidthTwips(); }
double frmSetup::DialogHeight() { return HeightTwips(); }
void frmSetup::MoveDialog(int32_t left, int32_t top) { MoveTwips(left, top); }

// The index is the tool's place in kLaunchTools and must be below 4, as the array access is not
// checked. The value can be cast directly because BoxValue uses the box's own numbers.
void frmSetup::SetBox(std::size_t index, const ChoiceBox& box) {
  CheckBox& chk = m_chkWakely[index];
  chk.SetCaption(box.caption);
  chk.SetEnabled(box.enabled);
  chk.SetValue(static_cast<int>(box.value));
}

ChoiceBox frmSetup::GetBox(std::size_t index) {
  const CheckBox& chk = m_chkWakely[index];
  const int value = chk.Value();
  // The enabled state is returned with the value because saving skips disabled boxes. A value that
  // is neither checked nor greyed reads as Cleared.
  return ChoiceBox{chk.Caption(), chk.Enabled(),
                   value == kCheckChecked  ? BoxValue::Checked
                   : value == kCheckGreyed ? BoxValue::Greyed
                                           : BoxValue::Cleared};
}

void frmSetup::ShowDialog() {
  Show();
  // The first tab stop takes the focus, and a focused push button is the one
  // Enter presses, as in a dialog: it takes the default look from OK meanwhile.
  HWND help = m_cmdButtons[kButtonHelp].Hwnd();
  m_cmdButtons[kButtonHelp].SetFocus();
  // BM_SETSTYLE changes the look, and TRUE redraws at once. Without this first message both OK and
  // Help would show the default border.
  SendMessageA(m_cmdButtons[kButtonOk].Hwnd(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  SendMessageA(help, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

uint32_t frmSetup::DialogHandle() { return HandleValue(Hwnd()); }
// The orv:: prefix is needed here and in ProgramFileExists: without it the member would find its
// own name and call itself without end.
std::string frmSetup::ProgramFolder() { return orv::ProgramFolder(); }
bool frmSetup::ProgramFileExists(std::string_view path) { return orv::ProgramFileExists(path); }
void frmSetup::UnloadDialog() { Unload(); }
void frmSetup::EndProgram() { Program::EndProgram(); }

}  // namespace orv
