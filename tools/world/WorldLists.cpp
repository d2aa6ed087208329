/*
 * Answers a request for one of three lists with a fixed payload under the same command, and counts
 * the answers.
 */
#include "tools/world/WorldLists.h"

namespace scripted {

namespace {
constexpr int16_t kNoFlag = -1, kFirstFlag = 0;
constexpr int kNoOptions = 0;
}  // namespace

void WorldLists::onFrame(const WireFrame& f) {
  if (f.command != listcmd::FRIEND && f.command != listcmd::ENEMY_LIST && f.command != listcmd::CHANGE_FLAG) return;
  PayloadReader r(f.payload);
  const int action = r.i8();
  if (!r.ok() || action != listcmd::kList) return;
  PayloadWriter w;
  w.i8(listcmd::kList);
  if (f.command == listcmd::CHANGE_FLAG) {
    // The leading 2 must equal the number of flag ids after it, here -1 and 0.
    w.i8(2).i16(kNoFlag).i16(kFirstFlag).i8(kNoOptions);
  } else {
    w.i8(0);
  }
  out_.send(f.command, w.bytes());
  ++answered_;
}

}  // namespace scripted
