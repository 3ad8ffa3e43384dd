// The pictures drawn by code rather than kept as pixel maps, by output file name.
#include "art/pictures/DrawnPictures.h"

#include "art/pictures/MonitorPicture.h"
#include "art/pictures/PalettePicture.h"
#include "art/pictures/SkyPictures.h"
#include "art/pictures/SplashPicture.h"

namespace orv {

std::vector<DrawnPicture> DrawnPictures() {
  return {
      {"about_clouds.bmp", &AboutCloudsPicture}, {"framlet_palette.bmp", &PalettePicture},
      {"glimmet_monitor.bmp", &MonitorPicture},  {"wakely_clouds.bmp", &WakelyCloudsPicture},
      {"wakely_splash.bmp", &SplashPicture},
  };
}

}  // namespace orv
