// Writing the RIFF header, the fmt chunk and the data chunk, little-endian.
#include "sounds/core/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace orv {
namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<uint8_t> EncodeWave(const std::vector<float>& samples, WaveFormat format) {
  const uint16_t bytesPerSample = format.bitsPerSample / 8;
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() * bytesPerSample);
  std::vector<uint8_t> out;
  out.reserve(44 + dataSize + 1);
  PutTag(out, "RIFF");
  Put32(out, 36 + dataSize + (dataSize & 1));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, format.sampleRate);
  Put32(out, format.sampleRate * bytesPerSample);
  Put16(out, bytesPerSample);
  Put16(out, format.bitsPerSample);
  PutTag(out, "data");
  Put32(out, dataSize);
  for (float s : samples) {
    const float v = std::clamp(s, -1.0f, 1.0f);
    if (format.bitsPerSample == 8) {
      out.push_back(static_cast<uint8_t>(std::lround(128 + v * 127)));
    } else {
      Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
    }
  }
  if (dataSize & 1) out.push_back(0);  // chunks are padded to an even size
  return out;
}

}  // namespace orv
