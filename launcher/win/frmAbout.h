// frmAbout: Wakely's borderless start-up window that lists each tool as it starts.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string_view>

#include "frame/win/Form.h"
#include "frame/win/Handles.h"

namespace orv {

class frmAbout : public Form {
 public:
  // Height of one line of the window's font, in twips.
  int32_t TextLineHeight();
  // Draws the text onto the picture, transparent, its top-left corner at (x, y) twips.
  void PrintLine(int32_t x, int32_t y, std::string_view text);

 protected:
  WindowSpec Spec() override;
  void Form_Load() override;

 private:
  UniqueIcon m_icon;
  UniqueIcon m_smallIcon;
  UniqueBitmap m_picture;
  UniqueFont m_font;
};

}  // namespace orv
