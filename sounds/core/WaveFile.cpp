// Writing the RIFF header, the fmt chunk and the data chunk, little-endian.
#include "sounds/core/WaveFile.h"

#include <algorithm>
#include <cmath>

#include "art/core/LeByteWriter.h"

namespace orv {

std::vector<uint8_t> EncodeWave(const std::vector<float>& samples, WaveFormat format) {
  const uint16_t bytesPerSample = format.bitsPerSample / 8;
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() * bytesPerSample);
  LeByteWriter out;
  const auto tag = [&out](const char* t) {
    for (int i = 0; i < 4; ++i) out.U8(static_cast<uint8_t>(t[i]));
  };
  tag("RIFF");
  out.U32(36 + dataSize + (dataSize & 1));
  tag("WAVE");
  tag("fmt ");
  out.U32(16);
  out.U16(1);  // PCM
  out.U16(1);  // mono
  out.U32(format.sampleRate);
  out.U32(format.sampleRate * bytesPerSample);
  out.U16(bytesPerSample);
  out.U16(format.bitsPerSample);
  tag("data");
  out.U32(dataSize);
  for (float s : samples) {
    const float v = std::clamp(s, -1.0f, 1.0f);
    if (format.bitsPerSample == 8) {
      out.U8(static_cast<uint32_t>(std::lround(128 + v * 127)));
    } else {
      out.U16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
    }
  }
  if (dataSize & 1) out.U8(0);  // chunks are padded to an even size
  return out.Bytes();
}

}  // namespace orv
