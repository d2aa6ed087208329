/*
 * Answers each request from values set beforehand, so no trade state is followed between frames.
 * The requests are counted or stored before their payload is read, which puts short ones in the
 * records as well.
 */
#include "tools/world/WorldTrade.h"

namespace scripted {

void WorldTrade::invite(int32_t partnerId) {
  partnerId_ = partnerId;
  PayloadWriter w;
  w.i8(tradecmd::INVITE).i32(partnerId);
  send(tradecmd::GIAO_DICH, w.bytes());
}

bool WorldTrade::onFrame(const WireFrame& f) {
  switch (f.command) {
    case tradecmd::ACCEPT_INVITE_TRADE: {
      ++accepted_;
      PayloadReader r(f.payload);
      const int32_t id = r.i32();
      if (!r.ok()) return true;
      PayloadWriter w;
      w.i8(tradecmd::OPEN).i32(id);
      send(tradecmd::GIAO_DICH, w.bytes());
      return true;
    }
    case tradecmd::CANCEL_INVITE_TRADE: ++declined_; return true;
    case tradecmd::GIAO_DICH: {
      trade_.push_back(f);
      PayloadReader r(f.payload);
      // The action is read first, so that ok() reports on that read. Trade actions other than LOCK
      // are recorded but get no answer.
      if (r.i8() != tradecmd::LOCK || !r.ok()) return true;
      // The partner locks too: its offer comes.
      PayloadWriter w;
      w.i8(tradecmd::PARTNER_OFFER).i32(partnerGold_).i8(static_cast<int>(partnerItems_.size()));
      for (const auto& item : partnerItems_) w.i16(item.templateId).i32(item.quantity).i8(0);
      send(tradecmd::GIAO_DICH, w.bytes());
      return true;
    }
    case tradecmd::COMBINNE: {
      combine_.push_back(f);
      PayloadReader r(f.payload);
      // Without a result set, the request is only recorded. The result is copied and stays set, so
      // later upgrade requests get it too until it is replaced.
      if (r.i8() != tradecmd::COMBINE || !r.ok() || !combineResult_) return true;
      const auto result = *combineResult_;
      PayloadWriter w;
      w.i8(result.action).i8(result.success ? 1 : 0).i16(result.npcTemplate).i16(result.icon);
      send(tradecmd::COMBINNE, w.bytes());
      return true;
    }
    default: return false;
  }
}

}  // namespace scripted
