// Wakely's splash picture: a raised grey panel with a cloud strip, the suite's name and a box for the start lines.
#include "art/pictures/SplashPicture.h"

#include "art/core/Palettes.h"
#include "art/pictures/DisplayFont.h"
#include "art/pictures/Sky.h"

namespace orv {
namespace {

uint8_t Ink(const char* name) { return *StandardColourIndex(name); }  // the sky palette starts with these

// Two-pixel edges in the system's 3-D colours: raised (light outside, dark below) or sunken.
void RaisedEdge(Canvas& canvas, Rect r) {
  canvas.Bevel(r, Ink("silver"), Ink("black"));
  canvas.Bevel({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, Ink("white"), Ink("gray"));
}

void SunkenEdge(Canvas& canvas, Rect r) {
  canvas.Bevel(r, Ink("gray"), Ink("white"));
  canvas.Bevel({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, Ink("black"), Ink("silver"));
}

}  // namespace

Picture SplashPicture() {
  Picture picture{IndexedImage(332, 200, Ink("silver")), SkyPalette(), 8};
  Canvas canvas(picture.pixels);
  RaisedEdge(canvas, {0, 0, 331, 199});

  const Rect strip = {8, 8, 73, 191};
  SunkenEdge(canvas, strip);
  PaintCloudySky(picture.pixels, {strip.left + 2, strip.top + 2, strip.right - 2, strip.bottom - 2},
                 {.seed = 4242, .clouds = 5, .cloudWidth = 1.0});

  // The name, centred over the box, and the rule under it.
  const Rect box = kSplashTextBox;
  const int scale = 2;
  const int nameWidth = DisplayTextWidth("Orvanta", scale);
  DrawDisplayText(picture.pixels, {box.left + (box.Width() - nameWidth) / 2, 22}, "Orvanta", Ink("black"), scale);
  canvas.Fill({box.left, 72, box.right, 73}, Ink("black"));

  SunkenEdge(canvas, box);
  return picture;
}

}  // namespace orv
