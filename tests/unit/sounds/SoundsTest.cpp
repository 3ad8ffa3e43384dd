/*
 * Checks the wave encoder byte by byte, then runs the shipped sounds through the same
 * little-endian readers. The offsets are those of a 44-byte header, a 16-byte format chunk
 * followed directly by the data chunk, so a sound with a further chunk between them would be
 * misread. Sample data therefore starts at 44 and its length stands at 40.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sounds/core/Sounds.h"
#include "sounds/core/WaveFile.h"

namespace orv {
namespace {

// Reads without a bounds check, so the callers assert the size first. The top byte is widened
// before the shift, as a byte of 128 or more shifted by 24 would overflow an int.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
std::string Tag(const std::vector<uint8_t>& b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

TEST(WaveFile, HeaderAndSamplesOfBothWidths) {
  struct Case {
    uint16_t bits;
    std::vector<uint8_t> data;  // what -1, 0, 0.5 and a clipped 2 become
  } cases[] = {
      {8, {1, 128, 192, 255}},
      {16, {0x01, 0x80, 0x00, 0x00, 0x00, 0x40, 0xFF, 0x7F}},
  };
  for (const Case& c : cases) {
    // The expected bytes call for a symmetric scale with rounding: -1 becomes 1 or -32767
    // (0x8001), and 0.5 becomes 128 + 64 from 63.5, or 0x4000 from 16383.5. The 2 is clipped to 1.
    const std::vector<uint8_t> w = EncodeWave({-1.0f, 0.0f, 0.5f, 2.0f}, WaveFormat{11025, c.bits});
    ASSERT_EQ(w.size(), 44 + c.data.size()) << c.bits;
    EXPECT_EQ(Tag(w, 0), "RIFF");
    EXPECT_EQ(Le32(w, 4), w.size() - 8);
    EXPECT_EQ(Tag(w, 8), "WAVE");
    EXPECT_EQ(Tag(w, 12), "fmt ");
    EXPECT_EQ(Le32(w, 16), 16u);
    EXPECT_EQ(Le16(w, 20), 1);  // PCM
    EXPECT_EQ(Le16(w, 22), 1);  // mono
    EXPECT_EQ(Le32(w, 24), 11025u);
    EXPECT_EQ(Le32(w, 28), 11025u * c.bits / 8);
    EXPECT_EQ(Le16(w, 32), c.bits / 8);
    EXPECT_EQ(Le16(w, 34), c.bits);
    EXPECT_EQ(Tag(w, 36), "data");
    EXPECT_EQ(Le32(w, 40), c.data.size());
    EXPECT_EQ(std::vector<uint8_t>(w.begin() + 44, w.end()), c.data) << c.bits;
  }
}

TEST(WaveFile, OddDataIsPaddedOutsideTheChunk) {
  // Three one-byte samples need a pad byte to end on an even offset. The data length stays 3 while
  // the RIFF length counts the pad: 48 - 8 = 40.
  const std::vector<uint8_t> w = EncodeWave({0.0f, 0.0f, 0.0f}, WaveFormat{8000, 8});
  EXPECT_EQ(Le32(w, 40), 3u);
  EXPECT_EQ(w.size(), 44u + 4u);
  EXPECT_EQ(Le32(w, 4), w.size() - 8);
}

TEST(ShippedSounds, TheProbeIsSilentTheShutterIsNotAndOneSoundLoops) {
  bool loop = false;
  for (const ShippedSound& s : ShippedSounds()) {
    ASSERT_GE(s.bytes.size(), 44u) << s.path;
    EXPECT_EQ(Tag(s.bytes, 0), "RIFF") << s.path;
    const uint32_t dataSize = Le32(s.bytes, 40);
    EXPECT_GT(dataSize, 0u) << s.path;
    const uint32_t bytesPerSecond = Le32(s.bytes, 28);
    // Whole-number division, so anything under three seconds passes.
    EXPECT_LE(dataSize / bytesPerSecond, 2u) << s.path << " should stay short";
    const bool eightBit = Le16(s.bytes, 34) == 8;
    bool silent = true;
    for (size_t i = 44; i < 44 + dataSize; ++i) {
      // Silence is the midpoint 128 in unsigned 8-bit samples and 0 in signed 16-bit ones.
      if (s.bytes[i] != (eightBit ? 128 : 0)) silent = false;
    }
    if (s.path == "SILENCE.WAV") {
      EXPECT_TRUE(silent);
    } else {
      EXPECT_FALSE(silent) << s.path;
    }
    if (s.path.rfind("sounds/Loop - ", 0) == 0) loop = true;
  }
  EXPECT_TRUE(loop);
}

}  // namespace
}  // namespace orv
