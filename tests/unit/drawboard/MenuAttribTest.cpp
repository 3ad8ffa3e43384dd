#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawboard/core/MenuAttrib.h"

namespace orv {
namespace {

// A 16-bit LOGFONT record of `size` bytes: height, weight, italic and face as given.
std::vector<uint8_t> Record(int16_t height, uint16_t weight, uint8_t italic, const std::string& face,
                            size_t size = 50) {
  std::vector<uint8_t> bytes(size, 0);
  bytes[0] = static_cast<uint8_t>(height & 0xFF);
  bytes[1] = static_cast<uint8_t>((height >> 8) & 0xFF);
  bytes[8] = static_cast<uint8_t>(weight & 0xFF);
  bytes[9] = static_cast<uint8_t>(weight >> 8);
  bytes[10] = italic;
  for (size_t i = 0; i < face.size() && 18 + i < size; ++i) bytes[18 + i] = static_cast<uint8_t>(face[i]);
  return bytes;
}

TEST(clsMenuAttrib, WeightsMakeBoldFrom600On) {
  const std::pair<uint16_t, bool> weights[] = {{400, false}, {500, false}, {600, true}, {700, true}};
  for (auto [weight, bold] : weights) {
    const clsMenuAttrib attrib(Record(-11, weight, 0, "Tahoma"));
    EXPECT_EQ(attrib.MenuBold(), bold) << weight;
    EXPECT_FALSE(attrib.MenuItalic());
    EXPECT_EQ(attrib.MenuFont(), "Tahoma");
  }
}

TEST(clsMenuAttrib, FaceOfExactly32CharactersWithoutAZeroByteIsUsedWhole) {
  const std::string face = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
  ASSERT_EQ(face.size(), 32u);
  const clsMenuAttrib attrib(Record(-11, 400, 1, face));
  EXPECT_EQ(attrib.MenuFont(), face);
  EXPECT_TRUE(attrib.MenuItalic());
}

TEST(clsMenuAttrib, RecordLongerThan50BytesOrMissingLeavesTheBytesZero) {
  // A modern system stores a 92-byte record: it cannot be read whole into the 50 bytes of room.
  for (const std::optional<std::vector<uint8_t>>& value :
       {std::optional<std::vector<uint8_t>>(Record(-12, 700, 1, "Segoe UI", 92)),
        std::optional<std::vector<uint8_t>>()}) {
    const clsMenuAttrib attrib(value);
    EXPECT_EQ(attrib.MenuFont(), "");
    EXPECT_EQ(attrib.MenuFontSize(96), 0);
    EXPECT_FALSE(attrib.MenuBold());
    EXPECT_FALSE(attrib.MenuItalic());
  }
  // A shorter record is read whole, the rest staying zero.
  const clsMenuAttrib shorter(Record(-11, 700, 0, "Arial", 30));
  EXPECT_EQ(shorter.MenuFont(), "Arial");
  EXPECT_TRUE(shorter.MenuBold());
}

TEST(clsMenuAttrib, SizeInPointsFromTheCharacterHeight) {
  struct Case {
    int16_t height;
    int dpi;
    uint8_t points;
  };
  const Case cases[] = {{-11, 96, 8}, {-13, 96, 10}, {-16, 120, 10}, {11, 96, 8}, {0, 96, 0}, {-1, 96, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(clsMenuAttrib(Record(c.height, 400, 0, "X")).MenuFontSize(c.dpi), c.points) << c.height << " " << c.dpi;
  }
}

TEST(ResolveMenuFont, RecordFaceAndSizeWhereGivenBoldAndItalicAlways) {
  const MenuFontChoice system{"Tahoma", -11, true, true};
  EXPECT_EQ(ResolveMenuFont(system, clsMenuAttrib(Record(-16, 700, 0, "Arial")), 96),
            (MenuFontChoice{"Arial", -16, true, false}));
  // Nothing read: the default's face and size, without bold or italic.
  EXPECT_EQ(ResolveMenuFont(system, clsMenuAttrib(std::nullopt), 96), (MenuFontChoice{"Tahoma", -11, false, false}));
  // An empty face and a zero height are not applied.
  EXPECT_EQ(ResolveMenuFont(system, clsMenuAttrib(Record(0, 400, 1, "")), 96),
            (MenuFontChoice{"Tahoma", -11, false, true}));
}

}  // namespace
}  // namespace orv
