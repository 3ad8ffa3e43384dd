// The About box's fonts, picture and brush.
#include "frame/core/AboutArt.h"

#include "frame/core/ControlDrawing.h"

namespace orv {

void AboutArt::Load(GdiModule module, const char* pictureResource) {
  backBrush.reset(static_cast<HBRUSH__*>(Gdi().CreateSolidBrush(kAboutBackColor)));
  titleFont = MakeFont("Times New Roman", 18, true);
  textFont = MakeFont("MS Sans Serif", 8.25, false);
  clouds.reset(Gdi().LoadBitmapResource(module, pictureResource));
}

}  // namespace orv
