/*
 * Paints the sky picture by sampling each pixel at its centre. clearSky gives a vertical gradient,
 * and withClouds lays a perspective cloud layer over it above the horizon row. Rows are painted in
 * parallel.
 */
#include "sky.h"

#include "colour.h"
#include "noise.h"
#include "parallel_rows.h"

namespace picturegen {
namespace {

constexpr Colour kZenith{0.24F, 0.42F, 0.74F};
constexpr Colour kUpperSky{0.45F, 0.62F, 0.86F};
constexpr Colour kHaze{0.84F, 0.83F, 0.80F};
constexpr Colour kGroundHaze{0.72F, 0.72F, 0.70F};
constexpr Colour kCloudLight{1.0F, 0.97F, 0.92F};
constexpr Colour kCloudShade{0.58F, 0.62F, 0.72F};

Colour clearSky(float row) {
  const float above = static_cast<float>(kHorizonRow) - row;
  // Below the horizon the haze shades into ground haze over 80 rows.
  if (above <= 0.0F) return mix(kHaze, kGroundHaze, smoothstep(0.0F, 80.0F, -above));
  const float height = above / static_cast<float>(kHorizonRow);
  const Colour upper = mix(kUpperSky, kZenith, smoothstep(0.3F, 1.0F, height));
  // Height runs from 0 at the horizon to 1 at the top row. Haze gives way to blue within the
  // lowest 32%, and the zenith colour takes over above 30%.
  return mix(kHaze, upper, smoothstep(0.0F, 0.32F, height));
}

// Clouds lie on a flat layer seen in perspective: they crowd and thin towards the horizon.
Colour withClouds(Colour sky, float column, float row) {
  const float above = static_cast<float>(kHorizonRow) - row;
  if (above <= 1.0F) return sky;
  // Distance to the cloud layer grows as the horizon nears: 50 rows above it gives 2, and 5 rows
  // gives 20.
  const float distance = static_cast<float>(kHorizonRow) / above;
  // Columns are centred on 256 and scaled by distance, so clouds shrink and crowd towards the
  // horizon.
  const float u = (column - 256.0F) / 256.0F * distance * 1.6F;
  const float v = distance * 2.4F;
  const float density = fractalNoise(u * 1.3F, v * 1.3F, 0x5c1d05U, 6) +
                        0.35F * fractalNoise(u * 0.4F, v * 0.4F, 0x5c1d06U, 2);
  // Cover fades out between 28 and 3 rows above the horizon, so no cloud meets it.
  const float cover = smoothstep(-0.05F, 0.35F, density) * smoothstep(3.0F, 28.0F, above);
  // The tops towards the sun catch light, the thick bellies stay grey.
  const float shade =
      smoothstep(0.25F, 0.75F, density) * 0.7F + 0.3F * smoothstep(0.0F, 60.0F, above);
  const Colour cloud = mix(kCloudLight, kCloudShade, shade);
  // Clouds within 30 rows of the horizon are blended up to 60% into haze.
  return mix(sky, mix(cloud, kHaze, smoothstep(30.0F, 4.0F, above) * 0.6F), cover * 0.9F);
}

}  // namespace

RgbImage drawSky() {
  RgbImage image(kSkyWidth, kSkyHeight);
  parallelForRows(kSkyHeight, [&](int y) {
    const float row = static_cast<float>(y) + 0.5F;
    for (int x = 0; x < kSkyWidth; ++x) {
      const Colour colour = withClouds(clearSky(row), static_cast<float>(x) + 0.5F, row);
      image.set(x, y, toByte(colour.r), toByte(colour.g), toByte(colour.b));
    }
  });
  return image;
}

}  // namespace picturegen
