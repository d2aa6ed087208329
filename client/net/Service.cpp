/*
 * Builds the client's outgoing requests and hands them to one of two sessions. A request method
 * starts a Message, with a sub-command byte first for the three envelope commands, and gives send
 * a builder lambda that writes the other fields through Out. send runs the builder at once, checks
 * the sizes, lets pick choose the session for the Link and moves the message into it. Nothing is
 * handed over before the builder has finished, so a failing one leaves no partial request behind.
 * Field order and width are the wire format and must match what the receiver reads.
 */
#include "client/net/Service.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "client/core/Cout.h"
#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/GameMidlet.h"
#include "client/core/Main.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/ui/ImageSource.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/TField.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/LoginScr.h"
#include "client/world/Mob.h"
#include "client/world/TileMap.h"
#include "mod/hooks/GameEvents.h"
#include "platform/Log.h"
#include "platform/Saturate.h"
#include "platform/Secret.h"
#include "platform/Text.h"

#ifndef TWINTAB_GUEST_PASSWORD
#error "the build defines TWINTAB_GUEST_PASSWORD (CMake cache variable of the same name)"
#endif

namespace CLIENT_NS {

namespace {

constexpr size_t kMaxFrame = 0xFFFF;  // the frame's 2-byte length
constexpr size_t kMaxText = 0xFFFF;   // a text's 2-byte length
constexpr size_t kMaxBlock = 0x7FFF;  // a byte block's signed 2-byte length

using platform::need;

// A list entry's text as a decimal number.
int decimal(const std::string& text) {
  const auto value = platform::text::parseInt<int>(text, platform::text::kStrict);
  // Thrown while a builder runs, so send catches it and drops the whole request instead of sending
  // a shortened list.
  if (!value) throw GameError("list entry is not a decimal number");
  return *value;
}

std::string boolText(bool b) { return b ? "True" : "False"; }

}  // namespace

// The payload writer of one request. A text or byte block too long for its
// length field is not written; the request is then dropped.
class Service::Out {
 public:
  // Refers to the writer inside m, so an Out must not outlive the message or be used once m has
  // been moved.
  explicit Out(Message& m) : w_(m.writer()) {}

  Out& i8(int v) {
    w_.writeByte(v);
    return *this;
  }
  Out& boolean(bool v) {
    w_.writeBoolean(v);
    return *this;
  }
  Out& i16(int v) {
    w_.writeShort(v);
    return *this;
  }
  Out& i32(int32_t v) {
    w_.writeInt(v);
    return *this;
  }
  Out& chr(char16_t v) {
    w_.writeChar(v);
    return *this;
  }
  Out& utf(std::string_view text) {
    if (text.size() > kMaxText) {
      // The field is skipped and the builder carries on; send looks at tooLong afterwards and
      // discards the message, so a payload with a gap in it is not sent.
      tooLong = std::max(tooLong, text.size());
      return *this;
    }
    w_.writeUTF(text);
    return *this;
  }
  // A short length, then the bytes.
  Out& block(std::span<const int8_t> data) {
    // 32767 bytes still fit; 32768 would turn negative in the signed length.
    if (data.size() > kMaxBlock) {
      tooLong = std::max(tooLong, data.size());
      return *this;
    }
    w_.writeShort(static_cast<int>(data.size()));
    w_.write(data);
    return *this;
  }

  size_t size() const { return static_cast<size_t>(w_.size()); }
  size_t tooLong = 0;  // the longest field that did not fit, 0 when all did

 private:
  myWriter& w_;
};

Service& Service::gI() {
  // Built on first use and tied to the two session singletons. The test runs again for each
  // resource request, so routing follows the second connection as it comes and goes.
  static Service instance(Session_ME::gI(), Session_ME2::gI(),
                          [] { return Session_ME2::connected.load() && !Session_ME2::connecting.load(); });
  return instance;
}

// The sessions are kept as pointers and not owned, so both must outlive the service. The test may
// be empty; pick then treats the second session as down.
Service::Service(ISession& main, ISession& second, std::function<bool()> secondUpTest)
    : session(&main), session2(&second), secondUp(std::move(secondUpTest)) {}

ISession& Service::pick(Link link) {
  switch (link) {
    case Link::Main:
      return *session;
    case Link::Second:
      return *session2;
    case Link::Resource:
    case Link::ResourceNoted:
      // A second session that is still connecting fails the test set up in gI, so resource
      // requests made meanwhile use the main one.
      if (secondUp && secondUp()) return *session2;
      // The one difference from Link::Resource: the fallback is recorded. The flag is not cleared
      // here when a later request finds the second session up.
      if (link == Link::ResourceNoted) reciveFromMainSession = true;
      return *session;
  }
  // Reached only for a value outside the enum; it gives every path a session to return.
  return *session;
}

// A GameError from the builder, the writer or the session ends here, so a request method returns
// normally even when its request was dropped, and its caller gets no result to test. Exceptions of
// other types pass through.
template <class Build>
void Service::send(Link link, Message m, Build&& build) {
  // Read before m is moved away, because the log lines below still need it.
  const int command = m.command;
  try {
    Out out(m);
    build(out);
    // Both checks are needed: a text of 65535 bytes fits its own length field, but with the 2-byte
    // length in front the payload is 65537 bytes and no longer fits the frame.
    if (out.tooLong != 0 || out.size() > kMaxFrame) {
      const size_t length = out.tooLong != 0 ? out.tooLong : out.size();
      platform::Log::error("Service: request " + std::to_string(command) + " not sent: " + std::to_string(length) +
                           " bytes do not fit its length field");
      return;
    }
    // pick runs only for a request that passed the checks, so one dropped above cannot set
    // reciveFromMainSession.
    pick(link).sendMessage(std::move(m));
  } catch (const GameError& e) {
    Cout::println(std::string("Service: request ") + std::to_string(command) + " dropped: " + e.what());
  }
}

// For requests whose payload is already complete: empty, or just the sub-command byte of an
// envelope.
void Service::send(Link link, Message m) {
  send(link, std::move(m), [](Out&) {});
}

Message Service::messageNotLogin(int sub) {
  Message m(Cmd::NOT_LOGIN);
  // Written before a builder runs, which makes it the first payload byte; the builder's fields
  // follow it in the same writer.
  m.writer().writeByte(sub);
  return m;
}

Message Service::messageNotMap(int sub) {
  Message m(Cmd::NOT_MAP);
  m.writer().writeByte(sub);
  return m;
}

Message Service::messageSubCommand(int sub) {
  Message m(Cmd::SUB_COMMAND);
  m.writer().writeByte(sub);
  return m;
}

// Connection, login and account.

namespace {
// The user of the last login sent; logins may be sent from worker threads.
std::mutex lastLoginLock;
std::string lastLogin;
}  // namespace

std::string Service::lastLoginUser() {
  // The copy is made under the lock, since login may replace the string from another thread.
  std::lock_guard guard(lastLoginLock);
  return lastLogin;
}

void Service::login(std::string_view username, std::string_view pass, std::string_view version, int type) {
  // The account list may log in with another login than the records hold.
  std::string user(username), password(pass);
  auto kind = static_cast<int8_t>(type);
  // The hook works on the local copies before anything is stored or sent, so the request and
  // lastLogin both carry the values it leaves.
  GameEvents::OnLogin(user, password, kind);
  {
    std::lock_guard guard(lastLoginLock);
    lastLogin = user;
  }
  // The lock is released by now, so a slow session does not hold up lastLoginUser.
  send(Link::Main, messageNotLogin(Cmd::LOGIN), [&](Out& o) { o.utf(user).utf(password).utf(version).i8(kind); });
  // Must come after send: the builder reads password through a reference, and only when send has
  // returned is the text no longer needed here.
  platform::secret::wipe(password);
  LoginScr::loginSent();
}

void Service::login2(std::string_view user) {
  send(Link::Main, Message(Cmd::LOGIN2), [&](Out& o) { o.utf(user).i8(1); });
  LoginScr::loginSent();
}

void Service::requestRegister(std::string_view username, std::string_view pass,
                              const std::optional<std::string>& usernameAo, const std::optional<std::string>&,
                              std::string_view) {
  send(Link::Main, messageNotLogin(Cmd::REGISTER), [&](Out& o) {
    o.utf(username).utf(pass);
    // The two extra texts go out as a pair or not at all, so the payload holds either two or four
    // texts.
    if (usernameAo && !usernameAo->empty()) o.utf(*usernameAo).utf(TWINTAB_GUEST_PASSWORD);
  });
}

void Service::setClientType() {
  const int stored = Rms::loadRMSInt("clienttype");
  // A stored -1 leaves the current type as it is; another value replaces it before the builder
  // reads it.
  if (stored != -1) Main::typeClient = stored;
  send(Link::Main, messageNotLogin(Cmd::CLIENT_INFO), [&](Out& o) {
    const std::string platform = GameCanvas::getPlatformName() + "|" + GameMidlet::VERSION;
    // Two bytes, a fixed false, two ints, two booleans, then the platform name and version joined
    // by a bar. setClientType2 writes the same layout, so a change here has to be made there too.
    o.i8(Main::typeClient).i8(mGraphics::zoomLevel).boolean(false).i32(GameCanvas::w).i32(GameCanvas::h);
    o.boolean(TField::isQwerty).boolean(GameCanvas::isTouch).utf(platform);
    platform::Log::info("setClientType: typeClient=" + std::to_string(Main::typeClient) +
                        " zoom=" + std::to_string(mGraphics::zoomLevel) + " w=" + std::to_string(GameCanvas::w) +
                        " h=" + std::to_string(GameCanvas::h) + " isTouch=" + boolText(GameCanvas::isTouch) +
                        " platform=" + platform);
  });
}

void Service::setClientType2() {
  const int stored = Rms::loadRMSInt("clienttype");
  // The type comes from mSystem::clientType here, not from Main::typeClient, though both take over
  // the same stored value.
  if (stored != -1) mSystem::clientType = stored;
  // Link::Second has no fallback: the request goes to the second session whatever its state.
  send(Link::Second, messageNotLogin(Cmd::CLIENT_INFO), [&](Out& o) {
    o.i8(mSystem::clientType).i8(mGraphics::zoomLevel).boolean(false).i32(GameCanvas::w).i32(GameCanvas::h);
    o.boolean(TField::isQwerty).boolean(GameCanvas::isTouch);
    o.utf(GameCanvas::getPlatformName() + "|" + GameMidlet::VERSION);
  });
}

void Service::androidPack() {
  // Without a pack text no request is made, rather than one with an empty text.
  if (mSystem::android_pack.empty()) return;
  send(Link::Main, Message(Cmd::ANDROID_PACK), [&](Out& o) { o.utf(mSystem::android_pack); });
}

void Service::androidPack2() {
  if (mSystem::android_pack.empty()) return;
  // Unlike setClientType2, this falls back to the main session when the second one is not up.
  send(Link::Resource, Message(Cmd::ANDROID_PACK), [&](Out& o) { o.utf(mSystem::android_pack); });
}

void Service::finishUpdate() { send(Link::Main, Message(Cmd::FINISH_UPDATE)); }

void Service::clientOk() { send(Link::Main, messageNotMap(Cmd::CLIENT_OK)); }

void Service::charInfo(std::string_view day, std::string_view month, std::string_view year, std::string_view address,
                       std::string_view cmnd, std::string_view dayCmnd, std::string_view noiCapCmnd,
                       std::string_view sdt, std::string_view name) {
  send(Link::Main, Message(Cmd::USER_INFO), [&](Out& o) {
    // Nine texts with no count or tags; the receiver can tell them apart by position alone.
    o.utf(day).utf(month).utf(year).utf(address).utf(cmnd).utf(dayCmnd).utf(noiCapCmnd).utf(sdt).utf(name);
  });
}

void Service::createChar(std::string_view name, int gender, int hair) {
  send(Link::Main, messageNotMap(Cmd::CREATE_CHAR), [&](Out& o) { o.utf(name).i8(gender).i8(hair); });
}

void Service::changeName(std::string_view name, int id) {
  // The id goes before the name, the reverse of the parameter order.
  send(Link::Main, messageNotMap(Cmd::CHANGE_NAME), [&](Out& o) { o.i32(id).utf(name); });
}

void Service::activeAccProtect(int pass) {
  send(Link::Main, messageNotMap(Cmd::ACTIVE_ACC_PROTECT), [&](Out& o) { o.i32(pass); });
}

void Service::openLockAccProtect(int pass2) {
  send(Link::Main, messageNotMap(Cmd::OPEN_LOCK_ACC_PROTECT), [&](Out& o) { o.i32(pass2); });
}

void Service::clearAccProtect(int pass) {
  send(Link::Main, messageNotMap(Cmd::CLEAR_ACC_PROTECT), [&](Out& o) { o.i32(pass); });
}

void Service::requestProtectAccountEmail() { send(Link::Main, Message(Cmd::VERIFY_ACCOUNT)); }

void Service::setLockInventory(int pass) {
  send(Link::Main, Message(Cmd::LOCK_INVENTORY), [&](Out& o) { o.i32(pass); });
}

void Service::sendCardInfo(std::string_view NAP, std::string_view PIN) {
  send(Link::Main, messageNotMap(Cmd::INPUT_CARD), [&](Out& o) { o.utf(NAP).utf(PIN); });
}

void Service::sendDelAcc() { send(Link::Main, Message(Cmd::DEL_ACC)); }

void Service::sendCheckController() {
  send(Link::Main, Message(Cmd::CHECK_CONTROLLER));
  // Stamped after send returns, whether or not the request was dropped, so it marks the attempt
  // and not a delivery.
  curCheckController = mSystem::currentTimeMillis();
}

void Service::sendCheckMap() {
  send(Link::Main, Message(Cmd::CHECK_MAP));
  curCheckMap = mSystem::currentTimeMillis();
}

void Service::sendServerData(int action, int id, const std::vector<int8_t>* data) {
  send(Link::Main, Message(Cmd::SERVER_DATA), [&](Out& o) {
    o.i8(action);
    // Just action 1 carries more than its own byte. A null data leaves the block out altogether,
    // while an empty vector still sends a length of 0.
    if (action != 1) return;
    o.i32(id);
    if (data) o.block(*data);
  });
}

// Game data and resources.

void Service::updateData() { send(Link::Resource, Message(Cmd::UPDATE_DATA)); }

// The map, skill and item data requests differ from updateData in being sub-commands of NOT_MAP;
// the choice of session is the same.
void Service::updateMap() { send(Link::Resource, messageNotMap(Cmd::UPDATE_MAP)); }

void Service::updateSkill() { send(Link::Resource, messageNotMap(Cmd::UPDATE_SKILL)); }

void Service::updateItem() { send(Link::Resource, messageNotMap(Cmd::UPDATE_ITEM)); }

void Service::getResource(int action, const MyVector<std::string>* vResourceIndex) {
  send(Link::ResourceNoted, Message(Cmd::GET_IMAGE_SOURCE), [&](Out& o) {
    o.i8(action);
    // The list belongs to action 2; other actions go out as a single byte. Entries are decimal
    // texts sent as shorts: a list of 12 and 40 becomes 2, 12, 40.
    if (action != 2 || !vResourceIndex) return;
    o.i16(vResourceIndex->size());
    for (const std::string& entry : *vResourceIndex) o.i16(decimal(entry));
  });
}

void Service::requestIcon(int id) {
  // Comes before send because pick tests the second session afterwards, so the routing sees
  // whatever state this call leaves.
  GameCanvas::connect();
  send(Link::Resource, Message(Cmd::REQUEST_ICON), [&](Out& o) { o.i32(id); });
}

void Service::getBgTemplate(int id) {
  send(Link::Resource, Message(Cmd::BACKGROUND_TEMPLATE), [&](Out& o) { o.i16(id); });
}

void Service::imageSource(const MyVector<std::shared_ptr<ImageSource>>& vID) {
  send(Link::ResourceNoted, Message(Cmd::GET_IMAGE_SOURCE2), [&](Out& o) {
    // A count, then the ids as texts, where getResource sends its entries as numbers.
    o.i16(vID.size());
    for (const auto& source : vID) o.utf(need(source, "image source").id);
  });
}

void Service::getImgByName(std::string_view nameImg) {
  // This and the three requests after it use Link::Main, so they do not depend on the second
  // session.
  send(Link::Main, Message(Cmd::GET_IMG_BY_NAME), [&](Out& o) { o.utf(nameImg); });
}

void Service::getEffData(int id) {
  send(Link::Main, Message(Cmd::GET_EFFDATA), [&](Out& o) { o.i16(id); });
}

void Service::requestModTemplate(int modTemplateId) {
  send(Link::Main, Message(Cmd::MOB_TEMPLATE), [&](Out& o) { o.i8(modTemplateId); });
}

void Service::requestMaptemplate(int maptemplateId) {
  send(Link::Main, messageNotMap(Cmd::REQUEST_MAPTEMPLATE), [&](Out& o) { o.i8(maptemplateId); });
}

// Movement, maps and zones.

void Service::charMove() {
  Char& me = *Char::myCharz();
  // Nothing goes out while the position equals the last one sent, during a map change or teleport,
  // while Controller::isStopReadMessage is set, or for a y below 1. Calling this repeatedly for a
  // character standing still therefore costs no traffic.
  if (Char::ischangingMap || (me.cx == me.cxSend && me.cy == me.cySend) || Controller::isStopReadMessage ||
      me.isTeleport || me.cy < 1 || me.telePortSkill) {
    return;
  }
  // Kept because cySend is overwritten next, and the builder still has to compare with the earlier
  // y.
  const int oldCySend = me.cySend;
  // Recording the position is what makes the next call at the same spot return early.
  me.cxSend = me.cx;
  me.cySend = me.cy;
  me.cdirSend = me.cdir;
  me.cactFirst = me.statusMe;
  send(Link::Main, Message(Cmd::PLAYER_MOVE), [&](Out& o) {
    // Pixel coordinates divided by the tile size give the tile. A nonzero type there sends 0; type
    // 0 sends 1 and may cost MP.
    if (TileMap::tileTypeAt(me.cx / TileMap::size, me.cy / TileMap::size) != 0) {
      o.i8(0);
    } else {
      o.i8(1);
      if (me.canFly) {
        if (!me.isHaveMount) {
          // Each such move costs a hundredth of cMPGoc, twice that when isMonkey is 1: for 500
          // that is 5, or 10. With a mount there is no charge, but the lines below still run.
          me.cMP = platform::saturate::sub(me.cMP, (me.cMPGoc / 100) * (me.isMonkey == 1 ? 2 : 1));
        }
        // A step can cost more than is left: 3 MP and a cost of 5 end at 0.
        if (me.cMP < 0) me.cMP = 0;
        GameScr::gI().isInjureMp = true;
        GameScr::gI().twMp = 0;
      }
    }
    o.i16(me.cx);
    // y is left out of a purely horizontal move. From 100,200 to 130,200 just 130 is sent; to
    // 130,180 both are. The payload's length is the sole sign of which form it is.
    if (me.cy != oldCySend) o.i16(me.cy);
  });
}

void Service::requestChangeMap() { send(Link::Main, Message(Cmd::CHANGE_MAP)); }

void Service::getMapOffline() { send(Link::Main, Message(Cmd::MAP_OFFLINE)); }

void Service::finishLoadMap() { send(Link::Main, Message(Cmd::FINISH_LOADMAP)); }

void Service::requestChangeZone(int zoneId, int) {
  send(Link::Main, Message(Cmd::CHANGE_ZONE), [&](Out& o) { o.i8(zoneId); });
}

void Service::openUIZone() { send(Link::Main, Message(Cmd::OPEN_UI_ZONE)); }

void Service::requestMapSelect(int selected) {
  send(Link::Main, Message(Cmd::MAP_TRASPORT), [&](Out& o) { o.i8(selected); });
}

void Service::gotoPlayer(int id) {
  send(Link::Main, Message(Cmd::REQUEST_PLAYERS), [&](Out& o) { o.i32(id); });
}

void Service::transportNow() { send(Link::Main, Message(Cmd::TRANSPORT)); }

void Service::returnTownFromDead() { send(Link::Main, Message(Cmd::RETURN_TOWN)); }

void Service::wakeUpFromDead() { send(Link::Main, Message(Cmd::ME_LIVE)); }

void Service::checkMMove(int second) {
  send(Link::Main, Message(Cmd::CHECK_MOVE), [&](Out& o) { o.i32(second); });
}

void Service::magicTree(int type) {
  send(Link::Main, Message(Cmd::MAGIC_TREE), [&](Out& o) { o.i8(type); });
}

void Service::getMagicTree(int action) {
  // Same command and layout as magicTree, so the receiver cannot tell the two methods apart.
  send(Link::Main, Message(Cmd::MAGIC_TREE), [&](Out& o) { o.i8(action); });
}

void Service::requestPean() { send(Link::Main, Message(Cmd::REQUEST_PEAN)); }

void Service::mobCapcha(char16_t ch) {
  send(Link::Main, Message(Cmd::MOB_CAPCHA), [&](Out& o) { o.chr(ch); });
}

// Combat, skills and disciple.

void Service::sendPlayerAttack(const MyVector<std::shared_ptr<Mob>>& vMob, const MyVector<std::shared_ptr<Char>>& vChar,
                               int type) {
  // Type 0 sends nothing. With both kinds of target the type picks the command, 1 or 2; with just
  // one kind, any nonzero type leads to the same request.
  if (type == 0) return;
  if (vMob.size() > 0 && vChar.size() > 0) {
    int8_t command = 0;
    if (type == 1) {
      command = Cmd::PLAYER_ATTACK_N_P;
    } else if (type == 2) {
      command = Cmd::PLAYER_ATTACK_N_P2;
    } else {
      return;
    }
    send(Link::Main, Message(command), [&](Out& o) {
      // The monster count shows where the characters begin; they have no count and run to the end.
      // Two monsters and one character take 1 + 2 + 4 = 7 bytes.
      o.i8(vMob.size());
      for (const auto& mob : vMob) o.i8(need(mob, "monster").mobId);
      // A null character keeps its place as -1 here, whereas the character-only request below
      // passes each one through need.
      for (const auto& c : vChar) o.i32(c ? c->charID : -1);
    });
  } else if (vMob.size() > 0) {
    send(Link::Main, Message(Cmd::PLAYER_ATTACK_NPC), [&](Out& o) {
      for (const auto& p : vMob) {
        const Mob& mob = need(p, "monster");
        // The -1 stands where the byte id would be and announces an int id, so an entry takes five
        // bytes in this case and one otherwise.
        if (mob.isMobMe) {
          o.i8(-1).i32(mob.mobId);
        } else {
          o.i8(mob.mobId);
        }
      }
    });
  } else if (vChar.size() > 0) {
    send(Link::Main, Message(Cmd::PLAYER_ATTACK_PLAYER), [&](Out& o) {
      for (const auto& c : vChar) o.i32(need(c, "character").charID);
    });
  }
}

void Service::selectSkill(int skillTemplateId) {
  send(Link::Main, Message(Cmd::SELECT_SKILL), [&](Out& o) { o.i16(skillTemplateId); });
}

void Service::skill_not_focus(int status) {
  send(Link::Main, Message(Cmd::SKILL_NOT_FOCUS), [&](Out& o) { o.i8(status); });
}

void Service::speacialSkill(int index) {
  send(Link::Main, Message(Cmd::SPEACIAL_SKILL), [&](Out& o) { o.i8(index); });
}

void Service::changeOnKeyScr(std::span<const int8_t> skill) {
  send(Link::Main, Message(Cmd::CHANGE_ONSKILL), [&](Out& o) {
    // One byte for each on-screen slot, without a count. Further entries are ignored, and a
    // shorter list drops the request: with 5 slots, 7 entries send 5 bytes and 4 entries send
    // nothing.
    const size_t slots = GameScr::onScreenSkill.size();
    if (skill.size() < slots) throw GameError("skill bar longer than the list");
    for (size_t i = 0; i < slots; ++i) o.i8(skill[i]);
  });
}

void Service::upPotential(int typePotential, int num) {
  send(Link::Main, messageSubCommand(Cmd::UP_POTENTIAL), [&](Out& o) { o.i8(typePotential).i16(num); });
}

void Service::getFlag(int action, int flagType) {
  send(Link::Main, Message(Cmd::CHANGE_FLAG), [&](Out& o) {
    o.i8(action);
    // Action 0 goes out alone, and flagType is ignored.
    if (action != 0) o.i8(flagType);
  });
}

void Service::petStatus(int status) {
  send(Link::Main, Message(Cmd::PET_STATUS), [&](Out& o) { o.i8(status); });
}

void Service::petInfo() { send(Link::Main, Message(Cmd::PET_INFO)); }

void Service::funsion(int type) {
  send(Link::Main, Message(Cmd::FUSION), [&](Out& o) { o.i8(type); });
}

void Service::sendOptHat() {
  // Depends on the character's present state: -1 when idHat holds an id, 0 when idHat is itself
  // -1.
  send(Link::Main, Message(Cmd::OPTION_HAT), [&](Out& o) { o.i8(Char::myCharz()->idHat != -1 ? -1 : 0); });
}

void Service::player_vs_player(int action, int type, int playerId) {
  send(Link::Main, Message(Cmd::PLAYER_VS_PLAYER), [&](Out& o) { o.i8(action).i8(type).i32(playerId); });
}

void Service::sendThachDau(int id) {
  send(Link::Main, Message(Cmd::THACH_DAU), [&](Out& o) { o.i32(id); });
}

// Items, bag, chest, shops, trade and consignment.

void Service::useItem(int type, int where, int index, int templateId) {
  // Tested before the message is built, so a dead character causes no traffic; useItemQuantity
  // does the same.
  if (Char::myCharz()->statusMe == Char::A_DEAD) return;
  send(Link::Main, Message(Cmd::USE_ITEM), [&](Out& o) {
    o.i8(type).i8(where).i8(index);
    // The index goes out as a byte: 255 is the same "from the list" as -1.
    if (static_cast<int8_t>(index) == -1) o.i16(templateId);
  });
}

void Service::useItemQuantity(int where, int index, int quantity) {
  if (Char::myCharz()->statusMe == Char::A_DEAD) return;
  // Shares its command with useItem. The fixed 4 takes the place of the type, and an int quantity
  // follows the index whatever the index is.
  send(Link::Main, Message(Cmd::USE_ITEM), [&](Out& o) { o.i8(4).i8(where).i8(index).i32(quantity); });
}

void Service::getItem(int type, int id) {
  send(Link::Main, Message(Cmd::GET_ITEM), [&](Out& o) { o.i8(type).i8(id); });
}

void Service::saleItem(int action, int type, int id) {
  send(Link::Main, Message(Cmd::ITEM_SALE), [&](Out& o) { o.i8(action).i8(type).i16(id); });
}

void Service::buyItem(int type, int id, int quantity) {
  send(Link::Main, Message(Cmd::ITEM_BUY), [&](Out& o) {
    o.i8(type).i16(id);
    // A quantity of 1 or less is left out, so buying one item takes 3 bytes and buying five takes
    // 5.
    if (quantity > 1) o.i16(quantity);
  });
}

void Service::combine(int action, const MyVector<std::shared_ptr<Item>>& items) {
  send(Link::Main, Message(Cmd::COMBINNE), [&](Out& o) {
    o.i8(action);
    // Just action 1 lists items: a count byte, then one indexUI byte for each.
    if (action != 1) return;
    o.i8(items.size());
    for (const auto& item : items) o.i8(need(item, "item").indexUI);
  });
}

void Service::crystalCollectLock(std::span<const std::shared_ptr<Item>> items) {
  // The dialog is optional; the request goes out without it as well.
  if (GameCanvas::msgdlg) GameCanvas::msgdlg->pleasewait();
  send(Link::Main, Message(Cmd::CRYSTAL_COLLECT_LOCK), [&](Out& o) {
    for (const auto& item : items) {
      // Empty slots are skipped and no count is sent: indexes 5, none and 7 go out as the two
      // bytes 5 and 7.
      if (item) o.i8(item->indexUI);
    }
  });
}

void Service::pickItem(int itemMapId) {
  send(Link::Main, Message(Cmd::ITEMMAP_MYPICK), [&](Out& o) { o.i16(itemMapId); });
}

void Service::getChest(int action) {
  send(Link::Main, Message(Cmd::BOX), [&](Out& o) { o.i8(action); });
}

void Service::requestBagImage(int ID) {
  send(Link::Main, Message(Cmd::GET_BAG), [&](Out& o) { o.i8(ID); });
}

void Service::giaodich(int action, int playerID, int index, int num) {
  send(Link::Main, Message(Cmd::GIAO_DICH), [&](Out& o) {
    o.i8(action);
    // Actions 0 and 1 carry the player, 2 an index with an int amount, 4 an index alone. Any other
    // action, 3 included, is a single byte, and arguments it does not use are ignored.
    if (action == 0 || action == 1) {
      o.i32(playerID);
    } else if (action == 2) {
      o.i8(index).i32(num);
    } else if (action == 4) {
      o.i8(index);
    }
  });
}

void Service::acceptInviteTrade(int playerMapId) {
  send(Link::Main, Message(Cmd::ACCEPT_INVITE_TRADE), [&](Out& o) { o.i32(playerMapId); });
}

void Service::cancelInviteTrade() { send(Link::Main, Message(Cmd::GAME_INFO)); }

void Service::kigui(int action, int itemId, int moneyType, int money, int quaintly) {
  send(Link::Main, Message(Cmd::KIGUI), [&](Out& o) {
    o.i8(action);
    // The action decides which arguments are sent and how wide they are: money is an int for 0 and
    // 3 but a single byte for 4. An action without a case sends its own byte and nothing else.
    switch (action) {
      case 0:
        o.i16(itemId).i8(moneyType).i32(money).i32(quaintly);
        break;
      case 1:
      case 2:
      case 5:
        o.i16(itemId);
        break;
      case 3:
        o.i16(itemId).i8(moneyType).i32(money);
        break;
      case 4:
        o.i8(moneyType).i8(money);
        break;
      default:
        break;
    }
  });
}

void Service::getArchivemnt(int index) {
  send(Link::Main, Message(Cmd::ARCHIVEMENT), [&](Out& o) { o.i8(index); });
}

void Service::sendTop(std::string_view topName, int selected) {
  send(Link::Main, Message(Cmd::TOP), [&](Out& o) { o.utf(topName).i8(selected); });
}

void Service::SendCrackBall(int type, int soluong) {
  send(Link::Main, Message(Cmd::LUCKY_ROUND), [&](Out& o) {
    o.i8(type);
    // A zero count is left out, which makes the request one byte instead of two.
    if (soluong != 0) o.i8(soluong);
  });
}

void Service::SendRada(int i, int id) {
  send(Link::Main, Message(Cmd::RADA_CARD), [&](Out& o) {
    o.i8(i);
    // -1 means no id; 0 counts as an id and is sent.
    if (id != -1) o.i16(id);
  });
}

// NPC menus, dialogs and player menus.

void Service::openMenu(int npcId) {
  send(Link::Main, Message(Cmd::OPEN_UI_MENU), [&](Out& o) { o.i16(npcId); });
}

void Service::confirmMenu(int npcID, int select) {
  send(Link::Main, Message(Cmd::OPEN_UI_CONFIRM), [&](Out& o) { o.i16(npcID).i8(select); });
}

void Service::menu(int npcId, int menuId, int optionId) {
  // npcId is a single byte here, but a short in openMenu and confirmMenu.
  send(Link::Main, Message(Cmd::MENU_NPC), [&](Out& o) { o.i8(npcId).i8(menuId).i8(optionId); });
}

void Service::menuId(int menuId) {
  send(Link::Main, Message(Cmd::OPEN_MENU_ID), [&](Out& o) { o.i16(menuId); });
}

void Service::textBoxId(int menuId, std::string_view str) {
  send(Link::Main, Message(Cmd::OPEN_TEXT_BOX_ID), [&](Out& o) { o.i16(menuId).utf(str); });
}

void Service::sendClientInput(std::span<const std::shared_ptr<TField>> t) {
  send(Link::Main, Message(Cmd::CLIENT_INPUT), [&](Out& o) {
    // The count tells the receiver how many texts follow; they keep the order of the fields in t.
    o.i8(static_cast<int>(t.size()));
    for (const auto& field : t) o.utf(need(field, "text field").text);
  });
}

void Service::getPlayerMenu(int playerID) {
  send(Link::Main, Message(Cmd::PLAYER_MENU), [&](Out& o) { o.i32(playerID); });
}

void Service::messagePlayerMenu(int charId) {
  send(Link::Main, messageSubCommand(Cmd::GET_PLAYER_MENU), [&](Out& o) { o.i32(charId); });
}

void Service::playerMenuAction(int charId, int select) {
  send(Link::Main, messageSubCommand(Cmd::PLAYER_MENU_ACTION), [&](Out& o) { o.i32(charId).i16(select); });
}

// Chat, friends, party and clan.

void Service::chat(std::string_view text) {
  send(Link::Main, Message(Cmd::CHAT_MAP), [&](Out& o) { o.utf(text); });
}

void Service::chatPlayer(std::string_view text, int id) {
  // The id goes first, although it is the second parameter.
  send(Link::Main, Message(Cmd::CHAT_PLAYER), [&](Out& o) { o.i32(id).utf(text); });
}

void Service::chatGlobal(std::string_view text) {
  send(Link::Main, Message(Cmd::CHAT_GLOBAL), [&](Out& o) { o.utf(text); });
}

void Service::friend_(int action, int playerId) {
  send(Link::Main, Message(Cmd::FRIEND), [&](Out& o) {
    o.i8(action);
    // -1 means no player and gives a request of one byte instead of five.
    if (playerId != -1) o.i32(playerId);
  });
}

void Service::addFriend(std::string_view name) {
  send(Link::Main, Message(Cmd::ADD_FRIEND), [&](Out& o) { o.utf(name); });
}

void Service::enemy(int b, int charID) {
  send(Link::Main, Message(Cmd::ENEMY_LIST), [&](Out& o) {
    o.i8(b);
    // Values 1 and 2 are followed by charID; for others it is ignored and b goes out alone.
    if (b == 1 || b == 2) o.i32(charID);
  });
}

void Service::addPartyAccept(int charId) {
  send(Link::Main, Message(Cmd::ACCEPT_PARTY), [&](Out& o) { o.i32(charId); });
}

void Service::addPartyCancel(int charId) {
  send(Link::Main, Message(Cmd::CANCEL_PARTY), [&](Out& o) { o.i32(charId); });
}

void Service::acceptPleaseParty(std::string_view str) {
  send(Link::Main, Message(Cmd::ACCEPT_PLEASE_PARTY), [&](Out& o) { o.utf(str); });
}

void Service::getClan(int action, int id, std::string_view text) {
  send(Link::Main, Message(Cmd::CLAN_CREATE_INFO), [&](Out& o) {
    o.i8(action);
    // Actions 2 and 4 send both id and text, an empty text included; the others send neither.
    if (action == 2 || action == 4) o.i8(id).utf(text);
  });
}

void Service::searchClan(std::string_view text) {
  send(Link::Main, Message(Cmd::CLAN_SEARCH), [&](Out& o) { o.utf(text); });
}

void Service::joinClan(int id, int action) {
  send(Link::Main, Message(Cmd::CLAN_JOIN), [&](Out& o) { o.i32(id).i8(action); });
}

void Service::clanMember(int id) {
  send(Link::Main, Message(Cmd::CLAN_MEMBER), [&](Out& o) { o.i32(id); });
}

void Service::clanMessage(int type, std::string_view text, int clanID) {
  send(Link::Main, Message(Cmd::CLAN_MESSAGE), [&](Out& o) {
    o.i8(type);
    // Type 0 uses the text and type 2 the clanID; another type sends neither. The argument a type
    // does not use is left out without notice.
    if (type == 0) {
      o.utf(text);
    } else if (type == 2) {
      o.i32(clanID);
    }
  });
}

void Service::clanDonate(int id) {
  send(Link::Main, Message(Cmd::CLAN_DONATE), [&](Out& o) { o.i32(id); });
}

void Service::leaveClan() { send(Link::Main, Message(Cmd::CLAN_LEAVE)); }

void Service::clanRemote(int id, int role) {
  send(Link::Main, Message(Cmd::CLAN_REMOTE), [&](Out& o) { o.i32(id).i8(role); });
}

void Service::clanInvite(int action, int playerID, int clanID, int code) {
  send(Link::Main, Message(Cmd::CLAN_INVITE), [&](Out& o) {
    o.i8(action);
    // Action 0 sends playerID, 5 bytes in all; 1 and 2 send clanID and code, 9 bytes. Other
    // actions send their own byte alone.
    if (action == 0) {
      o.i32(playerID);
    } else if (action == 1 || action == 2) {
      o.i32(clanID).i32(code);
    }
  });
}

void Service::clanImage(int id) {
  send(Link::Main, Message(Cmd::CLAN_IMAGE), [&](Out& o) { o.i8(id); });
}

void Service::updateCaption(int gender) {
  send(Link::Main, Message(Cmd::UPDATE_CAPTION), [&](Out& o) { o.i8(gender); });
}


}  // namespace CLIENT_NS
