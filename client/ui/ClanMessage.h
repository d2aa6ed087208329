#pragma once
// One row of the own clan's message list: a chat line, a request for beans
// or a request to join. The list (vMessage) is newest first and keeps at
// most kMaxMessages rows; a message whose id is listed replaces that row.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/ui/IActionListener.h"

namespace CLIENT_NS {

class mGraphics;

class ClanMessage : public IActionListener {
 public:
  static constexpr int TYPE_CHAT = 0;
  static constexpr int TYPE_REQUEST_PEA = 1;
  static constexpr int TYPE_REQUEST_JOIN = 2;
  static constexpr int kMaxMessages = 20;

  int id = 0;
  int type = TYPE_CHAT;
  int playerId = 0;
  std::string playerName;
  // Sending time in seconds of the server's clock; 0 when unknown.
  int64_t time = 0;
  int headId = -1;
  std::vector<std::string> chat;
  int8_t color = 0;
  int8_t role = 0;
  int timeAgo = 0;
  int recieve = 0, maxCap = 0;
  // The join request's figure: head, body, leg.
  int body = -1, leg = -1;
  std::vector<std::string> option;

  static inline MyVector<std::shared_ptr<ClanMessage>> vMessage;

  // Inserts cm, or replaces the row of its id: moved to the top when
  // upToTop, else in that row's place. Complete bean requests met on the
  // way are removed. A new id goes to the end when index is -1, else to the
  // top. The bottom row goes beyond kMaxMessages.
  static void addMessage(const std::shared_ptr<ClanMessage>& cm, int index, bool upToTop);

  // The text after the name on a bean request's first line: " (3/5)".
  std::string requestCount() const;
  void paint(mGraphics& g, int x, int y);
  // timeAgo from the clock.
  void update();
  void perform(int idAction, const std::any& p) override;
};

}  // namespace CLIENT_NS
