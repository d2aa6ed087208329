#pragma once
#include <memory>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;
class mGraphics;

// Weather over the map, started by the map's effects ("beff") and the
// scenery's rain. By id:
// - RAIN: drops in front of the world, fainter and shorter ones far behind;
// - FOG: a band of fog (imgFog, tiled and drifting) along the fog line yfog,
//   behind the world and in front of the tiles, while isFog is on;
// - CLOUD: clouds (imgCloud1) drifting across the map behind the tiles;
// - any other id: flakes drifting down, in front and far behind.
// Drops and flakes live in view coordinates, clouds and fog in map
// coordinates. A missing picture draws nothing. The far part is painted by
// the scenery (paintFarAll), the rest by the game screen's world layers.
class BackgroudEffect {
 public:
  static constexpr int RAIN = 0;
  static constexpr int FOG = 2;
  static constexpr int CLOUD = 3;
  static constexpr int kParticles = 40;
  static constexpr int kFarParticles = 20;
  static constexpr int kClouds = 4;

  static inline MyVector<std::shared_ptr<BackgroudEffect>> vBgEffect;
  static inline bool isFog = false;
  // The fog line's height in map pixels.
  static inline int yfog = 0;
  // Pictures, tried once at the first paint that needs them when not set
  // ("/bg/cloud1.png", "/bg/fog.png").
  static inline std::shared_ptr<Image> imgCloud1;
  static inline std::shared_ptr<Image> imgFog;

  int typeEff = RAIN;

  explicit BackgroudEffect(int typeEff);

  // Starts effect id unless it already runs; FOG also turns isFog on, CLOUD
  // the scenery's lightning (GameCanvas::isBoltEff).
  static void addEffect(int id);
  // No effect, no fog.
  static void clearEffects();
  // Forgets the pictures; the next paint that needs them loads them again.
  static void clearImage();
  static void updateEff();
  static void paintBehindTileAll(mGraphics& g);
  static void paintBackAll(mGraphics& g);
  static void paintFrontAll(mGraphics& g);
  static void paintFarAll(mGraphics& g);

  void update();
  void paintBehindTile(mGraphics& g) const;
  void paintBack(mGraphics& g) const;
  void paintFront(mGraphics& g) const;
  void paintFar(mGraphics& g) const;

  struct Particle {
    int x = 0, y = 0, vx = 0, vy = 0;
  };
  // Near (front) and far particles of rain and flakes, clouds of CLOUD.
  const std::vector<Particle>& nearParticles() const { return particles; }
  const std::vector<Particle>& farParticles() const { return far; }
  const std::vector<Particle>& clouds() const { return cloudList; }
  // How far the fog has drifted, px.
  int fogShift() const { return fogX; }

 private:
  static void loadImages();
  bool isParticles() const { return typeEff != FOG && typeEff != CLOUD; }
  void respawn(Particle& p, bool anywhere, bool isFar) const;
  void placeCloud(Particle& p, bool anywhere) const;
  void paintParticles(mGraphics& g, const std::vector<Particle>& list, bool isFar) const;
  std::vector<Particle> particles;
  std::vector<Particle> far;
  std::vector<Particle> cloudList;
  int fogX = 0;
  int tick = 0;
  static inline bool imagesLoaded = false;
};

}  // namespace CLIENT_NS
