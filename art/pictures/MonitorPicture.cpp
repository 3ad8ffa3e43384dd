// The location screen's picture: a light grey monitor on a stand, on navy blue.
#include "art/pictures/MonitorPicture.h"

#include "art/core/Palettes.h"

namespace orv {
namespace {

uint8_t Ink(const char* name) { return *StandardColourIndex(name); }

}  // namespace

Picture MonitorPicture() {
  Picture picture{IndexedImage(195, 179, Ink("navy")), StandardPalette16(), 4};
  Canvas canvas(picture.pixels);
  const uint8_t black = Ink("black"), white = Ink("white"), silver = Ink("silver"), gray = Ink("gray");

  // Stand: a neck under the case and a wide foot, drawn first so the case overlaps the neck.
  canvas.FillPolygon({{80, 146}, {115, 146}, {121, 162}, {74, 162}}, black);
  canvas.FillPolygon({{81, 146}, {114, 146}, {119, 161}, {76, 161}}, silver);
  canvas.Line({81, 150}, {76, 161}, white);
  canvas.Line({114, 150}, {119, 161}, gray);
  const Rect foot = {50, 161, 145, 172};
  canvas.Fill({foot.left + 1, foot.top, foot.right - 1, foot.bottom}, black);
  canvas.Fill({foot.left, foot.top + 1, foot.right, foot.bottom - 1}, black);
  canvas.Fill({foot.left + 1, foot.top + 1, foot.right - 1, foot.bottom - 1}, silver);
  canvas.Bevel({foot.left + 1, foot.top + 1, foot.right - 1, foot.bottom - 1}, white, gray, 1);
  canvas.Fill({foot.left + 3, foot.bottom - 3, foot.right - 3, foot.bottom - 2}, gray);

  // Case: rounded black outline, a raised two-pixel bevel, light grey face.
  const Rect caseRect = {8, 8, 187, 150};
  canvas.Fill({caseRect.left + 2, caseRect.top, caseRect.right - 2, caseRect.bottom}, black);
  canvas.Fill({caseRect.left, caseRect.top + 2, caseRect.right, caseRect.bottom - 2}, black);
  canvas.Fill({caseRect.left + 1, caseRect.top + 1, caseRect.right - 1, caseRect.bottom - 1}, black);
  const Rect face = {caseRect.left + 1, caseRect.top + 1, caseRect.right - 1, caseRect.bottom - 1};
  canvas.Fill(face, silver);
  canvas.Bevel(face, white, gray, 2);

  // Glass set into the face: a sunken rim just outside the screen area.
  const Rect area = kMonitorScreenArea;
  canvas.Bevel({area.left - 2, area.top - 2, area.right + 2, area.bottom + 2}, gray, white, 1);
  canvas.Frame({area.left - 1, area.top - 1, area.right + 1, area.bottom + 1}, gray);
  canvas.Fill(area, Ink("teal"));
  canvas.Fill({area.left, area.top, area.right, area.top}, black);
  canvas.Fill({area.left, area.top, area.left, area.bottom}, black);

  // Power switch and lamp on the chin.
  canvas.Fill({152, 140, 166, 144}, gray);
  canvas.Bevel({152, 140, 166, 144}, white, black, 1);
  canvas.Fill({144, 141, 146, 143}, Ink("lime"));
  canvas.Frame({143, 140, 147, 144}, Ink("green"));
  return picture;
}

}  // namespace orv
