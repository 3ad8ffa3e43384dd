// Blue sky with white clouds, drawn from seeded puffs.
#include "art/pictures/Sky.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/core/Palettes.h"

namespace orv {
namespace {

// Places every cloud first, from one seeded random sequence, then works out a sky shade and a
// cloud cover for each pixel, dithers both to whole steps and plots the palette index they form.
// SkyPalette and PaintCloudySky agree only through SkyIndex's layout, so a change to either count
// or to the order of the palette loops must suit both. The random draws happen in a fixed order;
// adding or moving one changes the picture that a seed gives.
constexpr int kShades = 15;
constexpr int kCloudSteps = 16;
constexpr Rgb kHighSky = {36, 84, 196};
constexpr Rgb kLowSky = {150, 196, 246};

// The highest index is 16 + 14 * 16 + 15 = 255, so a further shade or step would overflow the
// byte.
uint8_t SkyIndex(int shade, int cloudStep) { return static_cast<uint8_t>(16 + shade * kCloudSteps + cloudStep); }

uint8_t Mix(uint8_t a, uint8_t b, double t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); }

Rgb Mix(Rgb a, Rgb b, double t) { return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)}; }

// Ordered dither, so the few shades of the palette blend without visible bands.
double Threshold(int x, int y) {
  constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (kBayer[y & 3][x & 3] + 0.5) / 16.0;
}

// A value of 3.25 becomes 4 in the 4 of 16 cells whose threshold is at least 0.75, and 3 in the
// rest.
int Dithered(double value, int x, int y) { return static_cast<int>(std::floor(value + Threshold(x, y))); }

double SmoothStep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Same numbers on every compiler, unlike the standard distributions.
class Random {
 public:
  // A zero state would stay zero through every shift and xor.
  explicit Random(uint32_t seed) : m_state(seed ? seed : 1) {}
  double Next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The top 24 bits over 2^24 give 0 up to but not including 1.
    return (m_state >> 8) / 16777216.0;
  }
  double Between(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  uint32_t m_state;
};

struct Puff {
  double x, y, r;
};

// A cloud: a row of round puffs, the largest in the middle, sitting on a flat base.
struct Cloud {
  std::vector<Puff> puffs;
  double base = 0;
  double top = 0;
};

Cloud MakeCloud(Random& rnd, double cx, double base, double width) {
  Cloud cloud;
  cloud.base = base;
  cloud.top = base;
  const int count = 4 + static_cast<int>(rnd.Next() * 4);
  for (int i = 0; i < count; ++i) {
    const double along = count == 1 ? 0.5 : i / static_cast<double>(count - 1);  // 0 left end .. 1 right end
    const double bulge = std::sin(along * 3.14159265);                           // big in the middle
    const double r = width * (0.12 + 0.16 * bulge) * rnd.Between(0.8, 1.2);
    const double x = cx + (along - 0.5) * width * 0.8 + rnd.Between(-0.05, 0.05) * width;
    // The centre is less than r above the base, so each puff reaches below it; CloudCover cuts
    // that part off.
    const double y = base - r * rnd.Between(0.45, 0.8);
    cloud.puffs.push_back({x, y, r});
    cloud.top = std::min(cloud.top, y - r);
  }
  return cloud;
}

// How much of the cloud covers (x, y), 0 to 1, and how bright it is there (lit from above).
double CloudCover(const Cloud& cloud, double x, double y) {
  double cover = 0;
  for (const Puff& p : cloud.puffs) {
    const double d = std::hypot(x - p.x, y - p.y);
    cover = std::max(cover, SmoothStep((p.r - d) / 2.5));
  }
  // The flat base fades from full cover 1.5 above it to none 1.5 below.
  cover *= SmoothStep((cloud.base + 1.5 - y) / 3.0);
  if (cover <= 0) return 0;
  const double depth = (y - cloud.top) / std::max(1.0, cloud.base - cloud.top);
  return cover * (1.0 - 0.3 * SmoothStep(depth));
}

}  // namespace

Palette SkyPalette() {
  Palette p = StandardPalette16();
  for (int s = 0; s < kShades; ++s) {
    const Rgb sky = Mix(kHighSky, kLowSky, s / double(kShades - 1));
    for (int c = 0; c < kCloudSteps; ++c) p.push_back(Mix(sky, Rgb{255, 255, 255}, c / double(kCloudSteps - 1)));
  }
  return p;
}

void PaintCloudySky(IndexedImage& image, Rect area, const SkyLook& look) {
  Random rnd(look.seed);
  const double w = area.Width(), h = area.Height();
  std::vector<Cloud> clouds;
  for (int i = 0; i < look.clouds; ++i) {
    // Each base falls in its own slice: with h 200 and 5 clouds, cloud 1 sits 62 to 78 below the
    // top.
    const double base = area.top + (i + rnd.Between(0.55, 0.95)) * h / look.clouds;
    const double width = w * look.cloudWidth * rnd.Between(0.7, 1.3);
    const double cx = area.left + rnd.Between(0.15, 0.85) * w;
    clouds.push_back(MakeCloud(rnd, cx, base, width));
  }
  for (int y = area.top; y <= area.bottom; ++y) {
    const double shade = (y - area.top) * (kShades - 1) / std::max(1.0, h - 1);
    for (int x = area.left; x <= area.right; ++x) {
      double cover = 0;
      // Overlapping clouds take the greater cover, not the sum.
      for (const Cloud& c : clouds)
        if (y >= c.top - 3 && y <= c.base + 3) cover = std::max(cover, CloudCover(c, x + 0.5, y + 0.5));
      const int s = std::clamp(Dithered(shade, x, y), 0, kShades - 1);
      // The shifted pattern keeps cloud dither from lining up with sky dither.
      const int c = std::clamp(Dithered(cover * (kCloudSteps - 1), x + 1, y + 2), 0, kCloudSteps - 1);
      image.Plot(x, y, SkyIndex(s, c));
    }
  }
}

}  // namespace orv
