/*
 * Draws icons by id from a table that fills as icons are first needed. createImage looks in the
 * bundled files, then in the stored records, and failing both puts in the placeholder and asks the
 * server. While the placeholder stands, drawing falls back to a region of the big atlases, using
 * the regions readImage loaded, and retryMissing repeats the search now and then. The table
 * therefore has to be grown for an id before its slot is touched, which checkAndResize does.
 */
#include "client/ui/SmallImage.h"

#include <algorithm>
#include <string>

#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/Rms.h"
#include "client/net/Service.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "client/world/Small.h"
#include "platform/Log.h"

namespace CLIENT_NS {
namespace {

// Big-endian reads over a record; reading past its end is a GameError.
class RecordReader {
 public:
  // Only a reference is kept, so the record must outlive the reader.
  explicit RecordReader(const std::vector<int8_t>& data) : data_(data) {}
  int readUnsignedByte() {
    need(1);
    return static_cast<uint8_t>(data_[pos_++]);
  }
  int readShort() {
    need(2);
    const int hi = static_cast<uint8_t>(data_[pos_]);
    const int lo = static_cast<uint8_t>(data_[pos_ + 1]);
    pos_ += 2;
    // Going through 16 bits restores the sign: the bytes FF FE read as -2.
    return static_cast<int16_t>(static_cast<uint16_t>(hi << 8 | lo));
  }

 private:
  void need(size_t n) const {
    if (pos_ + n > data_.size()) throw GameError("read past the end of the record");
  }
  const std::vector<int8_t>& data_;
  size_t pos_ = 0;
};

// The upper bound also limits how far an id can make the icon table grow.
bool validId(int id) { return id >= 0 && id <= SmallImage::kMaxIconId; }

}  // namespace

SmallImage::SmallImage() { readImage(); }

void SmallImage::init() {
  // The old object is destroyed before the new one is built, so the two do not exist together.
  instance.reset();
  instance = std::make_unique<SmallImage>();
}

// The record holds a count and then, for each icon, one byte for the atlas and four shorts for the
// region. If it ends early, the icons already read are kept, the later ones stay zero, and the
// error is logged with the index reached.
void SmallImage::readImage() {
  const auto data = Rms::loadRMS("ZQ_image");
  if (!data) return;
  RecordReader reader(*data);
  int i = 0;
  try {
    const int n = reader.readShort();
    if (n < 0) throw GameError("negative icon count " + std::to_string(n));
    smallImg.assign(static_cast<size_t>(n), {0, 0, 0, 0, 0});
    for (i = 0; i < n; ++i) {
      auto& entry = smallImg[static_cast<size_t>(i)];
      entry[0] = reader.readUnsignedByte();
      for (size_t k = 1; k < 5; ++k) entry[k] = reader.readShort();
    }
  } catch (const GameError& e) {
    platform::Log::error(std::string("Loi readImage: ") + e.what() + "i= " + std::to_string(i));
  }
}

void SmallImage::loadBigRMS() {
  if (imgbig) return;
  imgbig.emplace();
  for (size_t i = 0; i < imgbig->size(); ++i) {
    (*imgbig)[i] = GameCanvas::loadImageRMS("/img/Big" + std::to_string(i) + ".png");
  }
}

void SmallImage::loadBigImage() {
  const int black = 0;
  // The placeholder is recognised by this very pointer. Making a new one while table entries hold
  // the old would make those pass for real icons.
  imgEmpty = Image::createRGBImage({&black, 1}, 1, 1, false);
}

void SmallImage::checkAndResize(int id) {
  if (!validId(id)) return;
  const auto needed = static_cast<size_t>(id);
  if (!imgNew) {
    // Growth leaves 500 spare slots, so rising ids do not resize it each time: id 300 starts a
    // table of 1000, and id 1200 then makes it 1700.
    imgNew.emplace(std::max<size_t>(needed + 500, 1000));
  } else if (imgNew->size() <= needed) {
    imgNew->resize(needed + 500);
  }
}

void SmallImage::createImage(int id) {
  if (!validId(id)) return;
  checkAndResize(id);
  // Taken after checkAndResize, since before that the table may not exist.
  auto& table = *imgNew;
  const auto slot = static_cast<size_t>(id);
  const std::string name = "Small" + std::to_string(id);

  auto img = GameCanvas::loadImage("/smallimage/" + name + ".png");
  if (!img) img = GameCanvas::loadImage("/SmallImage/" + name + ".png");
  if (!img) {
    std::string key = std::to_string(mGraphics::zoomLevel) + name;
    auto data = Rms::loadRMS(key);
    // At zoom 3, icon 57 is looked up as "3Small57" and then as "2Small57". The key that matched
    // goes on to fromRecord.
    if (!data && mGraphics::zoomLevel >= 3) {
      key = "2" + name;
      data = Rms::loadRMS(key);
    }
    if (data) img = Image::fromRecord(key, *data);
  }
  if (img) {
    table[slot] = std::make_shared<Small>(std::move(img), id);
    lastRetryTick.erase(id);
    return;
  }
  // Filling the slot now keeps later draws from taking the icon for a new one and asking again
  // every frame.
  table[slot] = std::make_shared<Small>(imgEmpty, id);
  lastRetryTick[id] = GameCanvas::gameTick;
  Service::gI().requestIcon(id);
}

void SmallImage::retryMissing(int id, bool justCreated) {
  if (justCreated || GameCanvas::gameTick % 120 != 0) return;
  // An icon drawn several times in one tick is searched for once, because createImage notes the
  // tick when it fails.
  if (const auto it = lastRetryTick.find(id); it != lastRetryTick.end() && it->second == GameCanvas::gameTick) {
    return;
  }
  createImage(id);
}

const Image* SmallImage::atlasRegion(int id, std::array<int, 4>& region) {
  // Callers have checked that id is not negative. A missing atlas or an entry that does not fit
  // gives null, and then nothing is drawn.
  if (!imgbig || static_cast<size_t>(id) >= smallImg.size()) return nullptr;
  const auto& e = smallImg[static_cast<size_t>(id)];
  if (e[0] < 0 || static_cast<size_t>(e[0]) >= imgbig->size()) return nullptr;
  const Image* atlas = (*imgbig)[static_cast<size_t>(e[0])].get();
  if (!atlas || e[1] > 255 || e[2] > 255 || e[3] > 255 || e[4] > 255) return nullptr;
  region = {e[1], e[2], e[3], e[4]};
  return atlas;
}

bool SmallImage::drawSmallImage(mGraphics& g, int id, int x, int y, int transform, int anchor) {
  if (!validId(id)) return false;
  checkAndResize(id);
  const auto slot = static_cast<size_t>(id);
  const bool created = !(*imgNew)[slot];
  if (created) createImage(id);
  // The copied pointer keeps the entry alive while it paints.
  if (const auto entry = (*imgNew)[slot]; entry && entry->img && entry->img != imgEmpty) {
    entry->paint(g, transform, x, y, anchor);
    return true;
  }
  // If the retry finds the image, it shows from the next draw on; this one still uses the atlas.
  retryMissing(id, created);
  std::array<int, 4> r{};
  const Image* atlas = atlasRegion(id, r);
  if (!atlas) return false;
  g.drawRegionBigImage(atlas, r[0], r[1], r[2], r[3], transform, x, y, anchor);
  return true;
}

void SmallImage::drawSmallImage(mGraphics& g, int id, int frame, int x, int y, int w, int h, int transform,
                                int anchor) {
  if (!validId(id)) return;
  checkAndResize(id);
  const auto slot = static_cast<size_t>(id);
  const bool created = !(*imgNew)[slot];
  if (created) createImage(id);
  if (const auto entry = (*imgNew)[slot]; entry && entry->img && entry->img != imgEmpty) {
    entry->paint(g, transform, frame, x, y, w, h, anchor, false);
    return;
  }
  retryMissing(id, created);
  std::array<int, 4> r{};
  if (const Image* atlas = atlasRegion(id, r)) {
    g.drawRegionBigImage(atlas, r[0], r[1] + frame * w, w, h, transform, x, y, anchor);
  }
}

void SmallImage::update() {
  if (GameCanvas::gameTick % 1000 != 0 || !imgNew) return;
  int counted = 0;
  for (size_t i = 0; i < imgNew->size(); ++i) {
    const auto entry = (*imgNew)[i];
    if (!entry) continue;
    ++counted;
    entry->update();
    ++smallCount;
  }
  if (counted > 200 && GameCanvas::lowGraphic) {
    // With low graphics and more than 200 entries the whole table is replaced by an empty one, and
    // icons are made again when next drawn. A negative maxSmall counts as zero, and checkAndResize
    // grows the table as needed.
    imgNew.emplace(static_cast<size_t>(std::max<int16_t>(maxSmall, 0)));
  }
}

}  // namespace CLIENT_NS
