// Each shipped sound as a small synthesis: tones with envelopes, and noise from a fixed seed so the
// files come out the same at every build.
#include "sounds/core/Sounds.h"

#include <cmath>

#include "sounds/core/WaveFile.h"

namespace orv {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kRate = 22050;

std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }

// A sine tone with a quick attack and an exponential decay.
void AddTone(std::vector<float>& out, double start, double seconds, double hz, double level, double decay) {
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(seconds * kRate);
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double attack = t < 0.005 ? t / 0.005 : 1.0;
    out[first + i] += static_cast<float>(level * attack * std::exp(-decay * t) * std::sin(2 * kPi * hz * t));
  }
}

// A burst of noise with an exponential decay (the shutter's two clicks, a drum).
void AddNoise(std::vector<float>& out, double start, double seconds, double level, double decay, uint32_t seed) {
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(seconds * kRate);
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  uint32_t state = seed;
  for (size_t i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    const double white = static_cast<double>(state >> 8) / (1u << 24) * 2 - 1;
    const double t = static_cast<double>(i) / kRate;
    out[first + i] += static_cast<float>(level * std::exp(-decay * t) * white);
  }
}

std::vector<float> Shutter() {
  std::vector<float> s;
  AddNoise(s, 0.0, 0.06, 0.8, 60, 7);
  AddNoise(s, 0.09, 0.08, 0.6, 45, 11);
  AddTone(s, 0.09, 0.08, 1800, 0.15, 50);
  return s;
}

std::vector<float> Chime() {
  std::vector<float> s;
  AddTone(s, 0.0, 0.9, 880, 0.4, 4);
  AddTone(s, 0.25, 0.9, 1318.5, 0.35, 4);
  return s;
}

std::vector<float> Fanfare() {
  std::vector<float> s;
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) {
    const double start = 0.18 * i, length = i == 3 ? 0.7 : 0.2;
    AddTone(s, start, length, notes[i], 0.3, 3);
    AddTone(s, start, length, notes[i] * 2, 0.08, 5);
  }
  return s;
}

// One second that repeats without a seam: a soft tick on each quarter.
std::vector<float> Ticks() {
  std::vector<float> s = Silence(1.0);
  for (int i = 0; i < 4; ++i) {
    AddNoise(s, 0.25 * i, 0.03, 0.35, 120, 23 + i);
    AddTone(s, 0.25 * i, 0.05, i == 0 ? 2000 : 1500, 0.2, 80);
  }
  s.resize(kRate);
  return s;
}

std::vector<float> Drum() {
  std::vector<float> s;
  AddTone(s, 0.0, 0.5, 70, 0.7, 8);
  AddNoise(s, 0.0, 0.12, 0.4, 30, 41);
  return s;
}

}  // namespace

std::vector<ShippedSound> ShippedSounds() {
  const WaveFormat pcm16{kRate, 16};
  return {
      // A tenth of a second of nothing: Tonalo plays it only to ask whether a sound plays. 16-bit, since
      // Wine plays 8-bit files with stretches of full-scale samples, a buzz at every idle probe.
      {"SILENCE.WAV", EncodeWave(Silence(0.1), WaveFormat{11025, 16})},
      {"Camera.wav", EncodeWave(Shutter(), pcm16)},
      {"sounds/Chime.wav", EncodeWave(Chime(), pcm16)},
      {"sounds/Fanfare.wav", EncodeWave(Fanfare(), pcm16)},
      {"sounds/Drum.wav", EncodeWave(Drum(), pcm16)},
      {"sounds/Loop - Ticks.wav", EncodeWave(Ticks(), pcm16)},
  };
}

}  // namespace orv
