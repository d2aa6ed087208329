/*
 * Parses an animation's part rectangles, frames and play order from a byte stream, measures the
 * frames and draws single ones. The public readers all end in read(), which hands its results to
 * the members after the whole stream has been parsed. Drawing finds each part by id in imgInfo and
 * also needs img, which the readers do not set.
 */
#include "client/world/EffectData.h"

#include <algorithm>
#include <climits>
#include <string>

#include "client/core/Cout.h"
#include "platform/GameError.h"
#include "client/net/myReader.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"

namespace CLIENT_NS {

void EffectData::readData(const std::vector<int8_t>& data) {
  myReader r(data);
  readData(r);
}

void EffectData::readData(myReader& r) { read(r, false); }

void EffectData::readDataNewBoss(myReader& r, int /*kind*/) { read(r, true); }

void EffectData::read(myReader& r, bool wideParts) {
  std::vector<ImageInfo> parts;
  std::vector<Frame> frames;
  std::vector<int16_t> order;
  try {
    const int nParts = r.readUnsignedByte();
    for (int i = 0; i < nParts; ++i) {
      ImageInfo& p = parts.emplace_back();
      // Signed like the ids in Frame::idImg: a byte of 200 becomes -56 in both places, so the
      // lookup still matches.
      p.ID = r.readSByte();
      const auto next = [&] { return wideParts ? r.readUnsignedShort() : r.readUnsignedByte(); };
      p.x0 = next();
      p.y0 = next();
      p.w = next();
      p.h = next();
    }
    const int nFrames = r.readUnsignedShort();
    for (int i = 0; i < nFrames; ++i) {
      Frame& f = frames.emplace_back();
      const int k = r.readUnsignedByte();
      for (int j = 0; j < k; ++j) {
        f.dx.push_back(r.readShort());
        f.dy.push_back(r.readShort());
        f.idImg.push_back(r.readSByte());
      }
    }
    const int nOrder = r.readUnsignedShort();
    for (int i = 0; i < nOrder; ++i) order.push_back(r.readShort());
  } catch (const GameError& e) {
    // The half-filled local lists are dropped here, so the members keep what they held before the
    // call.
    Cout::LogError("EffectData.readData [ID=" + std::to_string(ID) + "] notice: " + e.what());
    return;
  }
  imgInfo = std::move(parts);
  frame = std::move(frames);
  arrFrame = std::move(order);

  // The bounds start inverted so that the first known part sets all four. Parts at dx -10 with w
  // 20 and dx 5 with w 10 give left -10, right 15 and width 25.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const auto& f : frame) {
    for (size_t j = 0; j < f.idImg.size(); ++j) {
      const ImageInfo* p = getImageInfo(f.idImg[j]);
      if (!p) continue;
      left = std::min(left, static_cast<int>(f.dx[j]));
      top = std::min(top, static_cast<int>(f.dy[j]));
      right = std::max(right, f.dx[j] + p->w);
      bottom = std::max(bottom, f.dy[j] + p->h);
    }
  }
  width = right > left ? right - left : 0;
  height = bottom > top ? bottom - top : 0;
}

// The first match wins. The pointer leads into imgInfo, so it must not be kept across another
// read.
const ImageInfo* EffectData::getImageInfo(int id) const {
  for (const auto& p : imgInfo) {
    if (p.ID == id) return &p;
  }
  return nullptr;
}

void EffectData::paintFrame(mGraphics& g, int f, int x, int y, int trans) const {
  if (!img || f < 0 || static_cast<size_t>(f) >= frame.size()) return;
  const Frame& fr = frame[static_cast<size_t>(f)];
  const bool mirror = trans == mGraphics::TRANS_MIRROR;
  for (size_t j = 0; j < fr.idImg.size(); ++j) {
    const ImageInfo* p = getImageInfo(fr.idImg[j]);
    if (!p || p->w <= 0 || p->h <= 0) continue;
    if (mirror) {
      // Flips the part around the origin: a part at dx 4 with w 10 covers x + 4 to x + 14 normally
      // and x - 14 to x - 4 here.
      g.drawRegion(img.get(), p->x0, p->y0, p->w, p->h, mGraphics::TRANS_MIRROR, x - fr.dx[j], y + fr.dy[j],
                   mGraphics::TOP | mGraphics::RIGHT);
    } else {
      g.drawRegion(img.get(), p->x0, p->y0, p->w, p->h, mGraphics::TRANS_NONE, x + fr.dx[j], y + fr.dy[j],
                   mGraphics::TOP | mGraphics::LEFT);
    }
  }
}

}  // namespace CLIENT_NS
