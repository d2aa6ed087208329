#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// Everything that stands on the map and can be targeted: characters,
// monsters and items on the ground.
class IMapObject {
 public:
  virtual ~IMapObject() = default;
  virtual int getX() = 0;
  virtual int getY() = 0;
  virtual int getW() = 0;
  virtual int getH() = 0;
  virtual void stopMoving() = 0;
  virtual bool isInvisible() = 0;
};

}  // namespace CLIENT_NS
