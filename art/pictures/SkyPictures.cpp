// The tall cloud pictures: the About box's side picture and the setup dialog's strip.
#include "art/pictures/SkyPictures.h"

#include "art/pictures/Sky.h"

namespace orv {
namespace {

Picture CloudPicture(int width, int height, const SkyLook& look) {
  Picture picture{IndexedImage(width, height), SkyPalette(), 8};
  PaintCloudySky(picture.pixels, {0, 0, width - 1, height - 1}, look);
  return picture;
}

}  // namespace

// The box shows only the upper left 61 x ~230 pixels, so the clouds there matter most.
Picture AboutCloudsPicture() { return CloudPicture(124, 430, {.seed = 20261221, .clouds = 9, .cloudWidth = 0.75}); }

Picture WakelyCloudsPicture() { return CloudPicture(62, 215, {.seed = 7351, .clouds = 5, .cloudWidth = 0.9}); }

}  // namespace orv
