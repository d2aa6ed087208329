#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/MyHashTable.h"
#include "client/core/Tab.h"
#include "client/core/mSystem.h"
#include "client/net/IMessageHandler.h"
#include "client/net/Message.h"
#include "client/net/MessageRoute.h"

namespace CLIENT_NS {

class Char;
class Image;
class Item;
class Skill;
class myReader;

// The one message handler of a client instance. Both sessions give it every
// received message (main thread) and every connection event (session
// threads). A message passes Controller2 first, then the first and the
// second command table; an error escaping a handler ends that message only.
//
// Connection events wait in a queue, oldest first, so that events of both
// sessions in one tick are all seen. The canvas's logic tick takes one at a
// time into the flags (takeConnectionEvent), acts on it and clears the flag.
class Controller : public IMessageHandler {
 public:
  static Controller* gI();

  static constexpr int PHUBAN_TYPE_CHIENTRUONGSYLVA = 0;
  static constexpr int PHUBAN_START = 0;
  static constexpr int PHUBAN_UPDATE_POINT = 1;
  static constexpr int PHUBAN_END = 2;
  static constexpr int PHUBAN_LIFE = 4;
  static constexpr int PHUBAN_INFO = 5;

  // The event taken last: its kind and whether it came from the main session.
  static inline std::atomic<bool> isConnectOK{false};
  static inline std::atomic<bool> isConnectionFail{false};
  static inline std::atomic<bool> isDisconnected{false};
  static inline std::atomic<bool> isMain{false};
  // While set, the sessions leave received messages waiting.
  static inline std::atomic<bool> isStopReadMessage{false};
  // A resource download is under way.
  static inline bool isLoadingData = false;
  // The own character whose full load arrived last; the map entry shows the
  // game screen only once it is the current own character.
  static inline std::weak_ptr<Char> loadedChar;
  // A map was entered before the own character's full load: the load shows it.
  static inline bool isMapWaiting = false;
  // Frame tables of the large bosses, by template id.
  static inline MyHashTable<std::string, std::vector<std::vector<int>>> frameHT_NEWBOSS;

  // Session threads: queue the event.
  void onConnectOK(bool isMain) override;
  void onConnectionFail(bool isMain) override;
  void onDisconnected(bool isMain) override;
  // Main thread: dispatches one message.
  void onMessage(Message& msg) override;

  // Main thread. When none of the three event flags is set, takes the
  // oldest queued event into its flag and isMain (an event without a
  // session, from mSystem, leaves isMain as it is). True when it took one.
  static bool takeConnectionEvent();
  static size_t pendingConnectionEvents();
  // Drops the queued events and clears the flags.
  static void clearConnectionEvents();

  // Enters the map just described; also called by the travel feature.
  static void loadCurrMap(int8_t teleport3);
  // Reads the contents of a map (own place, exits, monsters, NPCs, ground
  // items, background items, map effects, background, arrival) and enters it.
  static void loadInfoMap(Message& msg);
  // Shows the entered map on the game screen once the current own character
  // has loaded (or tells the server the map is ready when it is shown).
  static void showEnteredMap();
  // One map effect: "eff" (an animation of the map) and "beff" (weather).
  // GameError for a malformed value.
  static void keyValueAction(const std::string& key, const std::string& value);
  // The character-info block of another character; false (logged) when the
  // payload ends inside it.
  static bool readCharInfo(const std::shared_ptr<Char>& c, Message& msg);
  // One item record of the worn-item, bag and box lists; null for an empty
  // slot, GameError for an unknown template.
  static std::shared_ptr<Item> readItem(myReader& r, bool signedOptionCount);
  // Registers one skill of the own character.
  static void useSkill(const std::shared_ptr<Skill>& skill);

  // A server notice that the boss list reads.
  static bool isBossNotice(std::string_view text);

  // Every route of the two tables and the envelopes (not Controller2's).
  static std::vector<MessageRoute> routes();
  // Replaces the handler of one command in one table (Controller2's
  // included) and returns the old one; null removes the route. For tests.
  static MessageRoute::Handler replaceRoute(MessageRoute::Table table, int8_t command, MessageRoute::Handler handler);

  // The envelopes: each reads its sub-command and dispatches it through its
  // own table. The message is cleaned up on every path. The other handlers,
  // one per command or sub-command and named after it (onMapInfo for
  // Cmd::MAP_INFO), are private to their family's file (ControllerRoutes.h).
  static void messageSubCommand(Message& msg);
  static void messageNotLogin(Message& msg);
  static void messageNotMap(Message& msg);

  // Readers of the data sets (formats in docs/data-formats.md). Each reads
  // a whole set before it replaces the tables, so a set that does not read
  // leaves the tables as they were.
  // The map set: map names, NPC and monster templates.
  static void createMap(myReader& r);
  // The skill set: skill options, classes with their skill templates.
  static void createSkill(myReader& r);
  // The game-data package; its six arrays are stored when isSaveRMS.
  static void createData(myReader& r, bool isSaveRMS);
  // One part of the item set, stored in its record; returns its type.
  static int createItemNew(myReader& r);
  // One part of the item set; expectedType -1 takes any. Stored (the part
  // as read) when isSave. Returns the part's type.
  static int loadItemNew(myReader& r, int expectedType, bool isSave);
  // The frame table of a large boss, after its images.
  static void readFrameBoss(Message& msg, int mobTemplateId);
  // The two-frame head table (item part 100).
  static void readArrHead(myReader& r);
  // Null when the bytes do not decode or are refused (Image::createImage);
  // name names the picture in the log.
  static std::shared_ptr<Image> createImage(std::span<const int8_t> data, std::string_view name);

 private:
  Controller();
  static void pushEvent(mSystem::ConnectionEvent kind, std::optional<bool> isMain);
};

}  // namespace CLIENT_NS
