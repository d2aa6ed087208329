// The game screen's readers of the game-data package (docs/data-formats.md).
#include <string>
#include <utility>
#include <vector>

#include "client/core/Cout.h"
#include "platform/GameError.h"
#include "client/core/Rms.h"
#include "client/net/myReader.h"
#include "client/world/Arrowpaint.h"
#include "client/world/DartInfo.h"
#include "client/world/EffectCharPaint.h"
#include "client/world/GameScr.h"
#include "client/world/Part.h"
#include "client/world/SkillPaint.h"

namespace CLIENT_NS {
namespace {

// Smallest size of one entry of each table, for count checks.
constexpr int kDartBytes = 14;        // 4 shorts, 6 counts
// List counts inside an entry are taken as their own byte alone, since an empty list adds nothing
// more. The sizes are therefore lower bounds: an arrow with two frames takes 2 + 1 + 4 = 7 bytes
// against the 3 used here.
constexpr int kArrowBytes = 3;        // short, byte
constexpr int kEffectBytes = 3;       // short, byte
constexpr int kEffectPartBytes = 6;   // 3 shorts
constexpr int kSkillPaintBytes = 7;   // 2 shorts, 3 bytes
// Must match what skillFrames reads for one frame: 1 + 12 * 2 = 25. A field added there changes
// this size too.
constexpr int kSkillFrameBytes = 25;  // byte, 12 shorts
// The skill paint stored last in its table.
constexpr int kLastSkillPaintId = 1111;

// The stored array; a missing record reads as no data, so its reader fails.
myReader stored(const char* key) {
  auto data = Rms::loadRMS(key);
  return myReader(data ? std::move(*data) : std::vector<int8_t>{});
}

std::vector<int16_t> shorts(myReader& r, int count, const char* what) {
  // The check stands before the allocation because the cast makes a negative count huge: -1 would
  // become the largest size_t.
  r.checkCount(count, 2, what);
  std::vector<int16_t> v(static_cast<size_t>(count));
  for (auto& s : v) s = r.readShort();
  return v;
}

// byte c, c x short.
std::vector<int16_t> shortList(myReader& r, const char* what) { return shorts(r, r.readSByte(), what); }

// byte a, a x (byte b, b x short).
std::vector<std::vector<int16_t>> shortLists(myReader& r, const char* what) {
  // Counts of nested lists are signed bytes, so a list holds at most 127 entries. Each inner list
  // takes at least its own count byte, hence the entry size of 1 in the check.
  const int a = r.readSByte();
  r.checkCount(a, 1, what);
  std::vector<std::vector<int16_t>> v(static_cast<size_t>(a));
  for (auto& l : v) l = shortList(r, what);
  return v;
}

std::vector<SkillInfoPaint> skillFrames(myReader& r) {
  const int n = r.readSByte();
  r.checkCount(n, kSkillFrameBytes, "skill frames");
  std::vector<SkillInfoPaint> frames(static_cast<size_t>(n));
  for (auto& f : frames) {
    // The reads follow the stored order: the status, three effects of id, dx and dy, then the
    // arrow's three values. Swapping or skipping one shifts everything read after it.
    f.status = r.readSByte();
    f.effS0Id = r.readShort();
    f.e0dx = r.readShort();
    f.e0dy = r.readShort();
    f.effS1Id = r.readShort();
    f.e1dx = r.readShort();
    f.e1dy = r.readShort();
    f.effS2Id = r.readShort();
    f.e2dx = r.readShort();
    f.e2dy = r.readShort();
    f.arrowId = r.readShort();
    f.adx = r.readShort();
    f.ady = r.readShort();
  }
  return frames;
}

}  // namespace

void GameScr::readDart() {
  myReader r = stored("ZQ_dart");
  const int n = r.readShort();
  r.checkCount(n, kDartBytes, "darts");
  // Filled aside and moved into darts only at the end, so a read that throws leaves the former
  // table whole. The error goes on to the caller. readArrow and readEfect work the same way.
  std::vector<std::shared_ptr<DartInfo>> table;
  table.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto d = std::make_shared<DartInfo>();
    d->id = r.readShort();
    d->nUpdate = r.readShort();
    d->va = r.readShort();
    d->xdPercent = r.readShort();
    d->head = shortLists(r, "dart head");
    d->headBorder = shortLists(r, "dart head border");
    d->tail = shortList(r, "dart tail");
    d->tailBorder = shortList(r, "dart tail border");
    d->xd1 = shortList(r, "dart xd1");
    d->xd2 = shortList(r, "dart xd2");
    // Entries keep their stored order; the id is not used as the index here, unlike in readSkill.
    table.push_back(std::move(d));
  }
  darts = std::move(table);
}

void GameScr::readArrow() {
  myReader r = stored("ZQ_arrow");
  const int n = r.readShort();
  r.checkCount(n, kArrowBytes, "arrows");
  std::vector<std::shared_ptr<Arrowpaint>> table;
  table.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto a = std::make_shared<Arrowpaint>();
    a->id = r.readShort();
    for (int16_t id : shortList(r, "arrow frames")) a->imgId.push_back(id);
    table.push_back(std::move(a));
  }
  arrs = std::move(table);
}

void GameScr::readEfect() {
  myReader r = stored("ZQ_effect");
  const int n = r.readShort();
  r.checkCount(n, kEffectBytes, "effects");
  std::vector<std::shared_ptr<EffectCharPaint>> table;
  table.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto e = std::make_shared<EffectCharPaint>();
    e->idEf = r.readShort();
    const int k = r.readSByte();
    // Checked again for each effect, as the table's check allowed only for the 3 bytes of an
    // effect without frames. Four frames need 24 bytes more.
    r.checkCount(k, kEffectPartBytes, "effect frames");
    e->arrEfInfo.resize(static_cast<size_t>(k));
    for (auto& info : e->arrEfInfo) {
      info.dx = r.readShort();
      info.dy = r.readShort();
      info.idImg = r.readShort();
    }
    table.push_back(std::move(e));
  }
  efs = std::move(table);
}

void GameScr::readSkill() {
  try {
    myReader r = stored("ZQ_skill");
    const int n = r.readShort();
    r.checkCount(n, kSkillPaintBytes, "skill paints");
    // Indexed by paint id, not by stored order. Ids that do not occur leave null pointers, so a
    // user of sks has to test the slot.
    std::vector<std::shared_ptr<SkillPaint>> table(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      auto p = std::make_shared<SkillPaint>();
      p->id = r.readShort();
      const int happen = r.readShort();
      // A stored value of zero or less means the default of 80; 1 and above are kept as they are.
      p->effectHappenOnMob = happen <= 0 ? 80 : happen;
      p->numEff = r.readSByte();
      p->skillStand = skillFrames(r);
      p->skillfly = skillFrames(r);
      if (p->id == kLastSkillPaintId) {
        // This paint takes slot n - 1 instead of its own index, which keeps the table from growing
        // to 1112 slots: with n = 50 it lands in slot 49. Inside the loop n is at least 1, so the
        // slot exists.
        table[static_cast<size_t>(n - 1)] = std::move(p);
      } else if (p->id >= 0) {
        // Ids beyond the count still find their paint.
        if (static_cast<size_t>(p->id) >= table.size()) table.resize(static_cast<size_t>(p->id) + 1);
        // The index is read before p is emptied, as the move happens only in the assignment
        // itself. A repeated id replaces the earlier paint, and a negative id is dropped after its
        // bytes were read.
        table[static_cast<size_t>(p->id)] = std::move(p);
      }
    }
    sks = std::move(table);
  } catch (const GameError& e) {
    // A GameError ends here, so the caller goes on with sks as it was before the call.
    Cout::LogError(std::string("Loi ham readSkill: ") + e.what());
  }
}

void GameScr::readPart() {
  const auto data = Rms::loadRMS("ZQ_part");
  parts = Part::readParts(data ? *data : std::vector<int8_t>{});
}

}  // namespace CLIENT_NS
