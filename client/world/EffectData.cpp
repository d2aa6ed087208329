#include "client/world/EffectData.h"

#include <algorithm>
#include <climits>
#include <string>

#include "client/core/Cout.h"
#include "client/core/GameError.h"
#include "client/net/myReader.h"

namespace CLIENT_NS {

void EffectData::readData(std::span<const int8_t> data) {
  myReader r(std::vector<int8_t>(data.begin(), data.end()));
  readData(r);
}

void EffectData::readData(myReader& r) {
  try {
    const int parts = r.readUnsignedByte();
    if (parts * 5 > r.available()) throw GameError("bad part count " + std::to_string(parts));
    imgInfo.assign(static_cast<size_t>(parts), {});
    for (auto& info : imgInfo) {
      info.ID = r.readByte();
      info.x0 = r.readUnsignedByte();
      info.y0 = r.readUnsignedByte();
      info.w = r.readUnsignedByte();
      info.h = r.readUnsignedByte();
    }
    const int frames = r.readUnsignedShort();
    if (frames > r.available()) throw GameError("bad frame count " + std::to_string(frames));
    frame.assign(static_cast<size_t>(frames), {});
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (auto& f : frame) {
      const int k = r.readUnsignedByte();
      if (k * 5 > r.available()) throw GameError("bad picture count " + std::to_string(k));
      f.dx.resize(static_cast<size_t>(k));
      f.dy.resize(static_cast<size_t>(k));
      f.idImg.resize(static_cast<size_t>(k));
      for (size_t i = 0; i < static_cast<size_t>(k); ++i) {
        f.dx[i] = r.readShort();
        f.dy[i] = r.readShort();
        f.idImg[i] = r.readByte();
        if (const ImageInfo* info = getImageInfo(f.idImg[i])) {
          minX = std::min(minX, static_cast<int>(f.dx[i]));
          minY = std::min(minY, static_cast<int>(f.dy[i]));
          maxX = std::max(maxX, f.dx[i] + info->w);
          maxY = std::max(maxY, f.dy[i] + info->h);
        }
      }
    }
    if (maxX > minX) width = maxX - minX;
    if (maxY > minY) height = maxY - minY;
    const int n = r.readUnsignedShort();
    if (n * 2 > r.available()) throw GameError("bad sequence length " + std::to_string(n));
    arrFrame.resize(static_cast<size_t>(n));
    for (auto& a : arrFrame) a = r.readShort();
  } catch (const GameError& e) {
    Cout::LogError("EffectData.readData [ID=" + std::to_string(ID) + "] notice: " + e.what());
  }
}

const ImageInfo* EffectData::getImageInfo(int id) const {
  for (const auto& info : imgInfo) {
    if (info.ID == id) return &info;
  }
  return nullptr;
}

}  // namespace CLIENT_NS
