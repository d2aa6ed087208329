/*
 * Serves pictures by name, from hashImagePath first and from the stored record otherwise. A record
 * is one byte of frame count followed by the encoded bytes, the layout saveRMS writes and
 * getImagePath reads. saveRMS leaves the table alone; SetImage fills it.
 */
#include "client/ui/ImgByName.h"

#include <vector>

#include "client/core/Rms.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"

namespace CLIENT_NS {

std::string ImgByName::recordKey(std::string_view name) {
  return "ImgByName_" + std::to_string(mGraphics::zoomLevel) + std::string(name);
}

void ImgByName::SetImage(std::string_view name, std::shared_ptr<Image> img, int nFrame) {
  auto entry = std::make_shared<ImgByName>();
  entry->name = std::string(name);
  entry->img = std::move(img);
  entry->nFrame = nFrame;
  hashImagePath.put(entry->name, entry);
}

std::shared_ptr<ImgByName> ImgByName::getImagePath(std::string_view name) {
  const std::string key(name);
  if (auto entry = hashImagePath.get(key)) return entry;
  const std::string record = recordKey(name);
  const auto data = Rms::loadRMS(record);
  // Two bytes are the least that hold a count and some picture data.
  if (!data || data->size() < 2) return nullptr;
  auto img = Image::fromRecord(record, std::span<const int8_t>(*data).subspan(1));
  // A failed decode is not filed, so the next call reads the record again.
  if (!img) return nullptr;
  SetImage(name, std::move(img), (*data)[0]);
  return hashImagePath.get(key);
}

void ImgByName::saveRMS(std::string_view name, int nFrame, std::span<const int8_t> data) {
  std::vector<int8_t> record;
  record.reserve(data.size() + 1);
  record.push_back(static_cast<int8_t>(nFrame));
  record.insert(record.end(), data.begin(), data.end());
  Rms::saveRMS(recordKey(name), record);
}

}  // namespace CLIENT_NS
