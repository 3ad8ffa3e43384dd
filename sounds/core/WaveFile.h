// A RIFF/WAVE file of PCM samples: the bytes that sndPlaySoundA plays.
#pragma once
#include <cstdint>
#include <vector>

namespace orv {

struct WaveFormat {
  uint32_t sampleRate = 22050;
  uint16_t bitsPerSample = 16;  // 8 (unsigned) or 16 (signed)
};

// Mono PCM; samples from -1 to 1, clipped.
std::vector<uint8_t> EncodeWave(const std::vector<float>& samples, WaveFormat format);

}  // namespace orv
