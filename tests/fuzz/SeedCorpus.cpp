// Writes the fuzz targets' seed inputs into <folder>/<target>/: the scripted
// world's messages, data sets and wire streams (tests/support), the generated
// world's map and effect files, records as the record store writes them,
// server lists, small pictures and settings files.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Rms.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Controller2.h"
#include "client/net/MessageRoute.h"
#include "mod/foundation/Strings.h"
#include "platform/Resources.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/Inputs.h"
#include "tests/support/GameData.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TestServer.h"

namespace {

namespace fs = std::filesystem;
using namespace testsupport;
using fuzzinputs::DataSet;

// The root every seed is written beneath. main fills it from its argument before the first seed
// call; while it is empty, outRoot / target is a path relative to the working directory.
fs::path outRoot;

// Creates the target's folder on first use and truncates the file, so two seeds with the same
// target and name leave just the later one. Running the program again replaces files of the same
// name but removes none that an earlier run left. The name has to be a plain file name, as just
// the target's folder is created.
void seed(const std::string& target, const std::string& name, std::span<const uint8_t> bytes) {
  const fs::path dir = outRoot / target;
  fs::create_directories(dir);
  std::ofstream f(dir / name, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Text goes out as its bytes, with no terminating NUL. String literals reach this overload through
// std::string, while Bytes values go straight to the span one.
void seed(const std::string& target, const std::string& name, const std::string& text) {
  seed(target, name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Joins the parts in order with no lengths or separators between them, so a caller has to put in
// any header the target expects. A braced part such as {88, 38, 5} is three byte values.
Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A missing resource ends the whole run with status 1 instead of giving an empty seed that would
// go unnoticed.
Bytes resource(const std::string& path) {
  auto bytes = platform::Resources::readBytes(path);
  if (!bytes) {
    std::fprintf(stderr, "fuzz seeds: no resource %s\n", path.c_str());
    std::exit(1);
  }
  return *bytes;
}

struct Frame {
  int8_t command;
  Bytes payload;
};

// The stream a scripted server sends: the key message in the clear (when
// keyed), then the frames through the key stream, read off a socket pair.
Bytes wireStream(const std::vector<Frame>& frames, bool keyed) {
  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) std::exit(1);
  Bytes out;
  // MSG_DONTWAIT makes recv fail once nothing is waiting, which ends the loop; a blocking recv
  // would hang here, as the sender runs on this same thread.
  const auto drain = [&] {
    uint8_t buf[4096];
    for (;;) {
      const ssize_t n = ::recv(fds[0], buf, sizeof buf, MSG_DONTWAIT);
      if (n <= 0) return;
      out.insert(out.end(), buf, buf + n);
    }
  };
  {
    // The server works on one end of the pair while drain reads the other. The inner scope ends
    // its life before the last drain, so that drain also picks up whatever it has written by then.
    TestServer::Client server(fds[1], std::nullopt);
    if (keyed) server.sendKey(KeySpec{});
    drain();
    for (const auto& f : frames) {
      // The pair is emptied after each frame because nothing else reads it and the kernel's buffer
      // is finite: a long list of frames sent without draining could fill it.
      server.sendFrame(f.command, f.payload);
      drain();
    }
  }
  drain();
  ::close(fds[0]);
  return out;
}

// Frames laid end to end by encodeMessage, with no server, socket or key involved, unlike
// wireStream.
Bytes messages(const std::vector<Frame>& frames) {
  Bytes out;
  for (const auto& f : frames) {
    const auto m = fuzzsupport::encodeMessage(f.command, f.payload);
    out.insert(out.end(), m.begin(), m.end());
  }
  return out;
}

// A map with something of every kind on it.
MapSpec busyMap() {
  // Starts from the first sample map, so the sample world needs at least one. The assignments
  // below replace that map's own lists rather than adding to them.
  MapSpec m = World::sample().maps.front();
  m.mobs = {{.templateId = 1, .x = 120, .y = 264}, {.templateId = 0, .x = 300, .y = 264, .isBoss = true}};
  m.npcs = {{.x = 200, .y = 264, .templateId = 3}};
  m.items = {{5, 0, 100, 264, -2, 30}, {6, 3, 140, 250, 9, 0}};
  m.bgItems = {{0, 60, 200}};
  m.effects = {{"eff", "1.2.3"}};
  return m;
}

void frameSeeds(const GameData& data, const World& world) {
  std::vector<Frame> login = {{datacmd::NOT_MAP, data.versionCheck()},
                              {datacmd::UPDATE_DATA, data.data.bytes()},
                              {datacmd::NOT_MAP, notMap(datacmd::UPDATE_MAP, data.map.bytes())},
                              {datacmd::NOT_MAP, notMap(datacmd::UPDATE_SKILL, data.skill.bytes())}};
  // The item data comes in several parts, and each travels as its own message in the same
  // envelope, so the length of the login stream follows the number of parts.
  for (const auto& part : data.item.parts()) login.push_back({datacmd::NOT_MAP, notMap(datacmd::UPDATE_ITEM, part)});
  const std::vector<Frame> entry = {{worldcmd::TILE_SET, tileSet(world.tileSets)},
                                    {worldcmd::SUB_COMMAND, world.me.bytes()},
                                    {worldcmd::ME_LOAD_POINT, world.points.bytes()},
                                    {worldcmd::MAP_INFO, busyMap().mapInfo(0)}};
  seed("frames", "login", wireStream(login, true));
  seed("frames", "entry", wireStream(entry, true));
  // Not keyed: the stream starts directly with the frame, with no key message ahead of it.
  seed("frames", "clear", wireStream({{worldcmd::PLAYER_MOVE, playerMove(3, 10, 20)}}, false));
}

void dispatchSeeds(const GameData& data, const World& world) {
  PlayerSpec p;
  // The add, move and remove messages below all carry id 7, so the later two refer to the player
  // the first one brings in. Change the number in all three places.
  p.id = 7;
  p.name = "other";
  p.x = 180;
  p.y = 264;
  p.effects = {{1, 0, 5000, 10}};
  seed("dispatch", "players",
       messages({{worldcmd::PLAYER_ADD, p.bytes()},
                 {worldcmd::PLAYER_MOVE, playerMove(7, 220, 264)},
                 {worldcmd::PLAYER_REMOVE, playerRemove(7)}}));
  seed("dispatch", "map", messages({{worldcmd::MAP_CLEAR, {}}, {worldcmd::MAP_INFO, busyMap().mapInfo(1)}}));
  seed("dispatch", "me", messages({{worldcmd::SUB_COMMAND, world.me.bytes()}, {worldcmd::ME_LOAD_POINT, world.points.bytes()}}));
  seed("dispatch", "data", messages({{datacmd::NOT_MAP, data.versionCheck()}, {datacmd::UPDATE_DATA, data.data.bytes()}}));
  PayloadWriter teleport;
  teleport.i32(world.me.id).i8(1);
  seed("dispatch", "teleport", messages({{worldcmd::TELEPORT, teleport.bytes()}}));

  // One message for every handler the dispatcher knows, envelopes with their
  // sub-command: the own character's id, then small numbers and a text.
  using CLIENT_NS::MessageRoute;
  // A copy of the first table, so adding the second controller's routes leaves the controller's
  // own table as it was.
  auto routes = CLIENT_NS::Controller::routes();
  for (const auto& r : CLIENT_NS::Controller2::routes()) routes.push_back(r);
  for (const MessageRoute& r : routes) {
    if (!r.handler) continue;
    PayloadWriter w;
    // The command that goes on the message. For the three envelope tables it becomes the
    // envelope's command, and the route's own number then moves into the payload as its first
    // byte, ahead of the common fields.
    int8_t command = r.command;
    switch (r.table) {
      case MessageRoute::Table::NotLogin: command = CLIENT_NS::Cmd::NOT_LOGIN; break;
      case MessageRoute::Table::NotMap: command = CLIENT_NS::Cmd::NOT_MAP; break;
      case MessageRoute::Table::SubCommand: command = CLIENT_NS::Cmd::SUB_COMMAND; break;
      default: break;
    }
    if (command != r.command) w.i8(r.command);
    w.i32(world.me.id).i8(1).i16(2).i32(3).utf("ab").i8(0).i16(1);
    // The name holds both table and command, since the same command number can occur in more than
    // one table. Table 1 with command -30, for example, gives "route-1--30".
    seed("dispatch",
         "route-" + std::to_string(static_cast<int>(r.table)) + "-" + std::to_string(static_cast<int>(r.command)),
         messages({{command, w.bytes()}}));
  }
}

void payloadSeeds(const World& world) {
  // Scripts of reads (PayloadFuzz.cpp's Op numbers) over world payloads.
  const Bytes script = {0, 2, 4, 7, 3, 5, 12, 3, 9, 14, 50, 7, 15, 16, 19, 13};
  // Puts the count byte, here 16, and the script in front of the payload. Some operations take
  // further script bytes as sizes, so the 16 bytes make 13 operations: 12, 3, 9 is CheckCount with
  // count 3 and size 9, and 14, 50 is Mark with 50. The numbers are positions in Op, so reordering
  // that enum changes what these seeds do. A script has to stay within 255 bytes to fit the count.
  const auto withScript = [&](const Bytes& payload) {
    Bytes out = {static_cast<uint8_t>(script.size())};
    out.insert(out.end(), script.begin(), script.end());
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
  };
  seed("payload", "map", withScript(busyMap().mapInfo(0)));
  seed("payload", "me", withScript(world.me.bytes()));
  seed("payload", "points", withScript(world.points.bytes()));
}

void dataSetSeeds(const GameData& data, const World& world) {
  // The target picks its reader by the first byte, so each set is its kind followed by the raw
  // data.
  const auto set = [](DataSet kind, const std::string& name, const Bytes& bytes) {
    seed("datasets", name, concat({{static_cast<uint8_t>(kind)}, bytes}));
  };
  set(DataSet::Map, "map", data.map.bytes());
  set(DataSet::Skill, "skill", data.skill.bytes());
  set(DataSet::Data, "data", data.data.bytes());
  int n = 0;
  for (const auto& part : data.item.parts()) set(DataSet::ItemPart, "item" + std::to_string(n++), part);
  PayloadWriter boss;
  boss.i8(2).i8(2).i8(0).i8(1).i8(1).i8(2);
  set(DataSet::BossFrames, "boss", boss.bytes());
  set(DataSet::TileSets, "tiles", tileSet(world.tileSets));
  set(DataSet::MapFile, "mapfile", resource("res/mymap/0"));
  // Two files share this input, so the map is preceded by its length in two bytes, high byte
  // first, and the table takes the rest. A map of 300 bytes gives 1, 44. The length holds at most
  // 65535.
  const Bytes creationMap = resource("res/mymap/39");
  set(DataSet::CreationMap, "creation",
      concat({{static_cast<uint8_t>(creationMap.size() >> 8), static_cast<uint8_t>(creationMap.size() & 0xFF)},
              creationMap, resource("res/mymap/mapTable39")}));
  set(DataSet::Effect, "effect", resource("res/standin/mob0"));
  set(DataSet::BossEffect, "bosseffect", resource("res/standin/mob0"));
  set(DataSet::Darts, "darts", data.data.arrays[0]);
  set(DataSet::Arrows, "arrows", data.data.arrays[1]);
  set(DataSet::Effects, "effects", data.data.arrays[2]);
  set(DataSet::Icons, "icons", data.data.arrays[3]);
  set(DataSet::Parts, "parts", data.data.arrays[4]);
  set(DataSet::SkillPaints, "skillpaints", data.data.arrays[5]);
}

// Each record as the record store writes it.
void recordSeeds(const GameData& data) {
  using CLIENT_NS::Rms;
  // Reads back the file the store has just written, so the seed has the form on disk, sealed where
  // the store seals it. The index becomes the selector byte and has to name the same key as the
  // save before the call; otherwise the file is missing and the run ends, or another record is
  // seeded.
  const auto stored = [](uint8_t keyIndex, const std::string& name) {
    const auto file = Rms::GetiPhoneDocumentsPath() / Rms::fileName(fuzzinputs::kRecordKeys[keyIndex]);
    auto bytes = platform::Resources::readFile(file);
    if (!bytes) std::exit(1);
    seed("records", name, concat({{keyIndex}, *bytes}));
  };
  const Bytes map = data.map.bytes();
  Rms::saveRMS("ZQmap", fuzzsupport::signedBytes(map));
  stored(0, "set");
  Rms::saveRMSString("acc", "tester@example.org");
  stored(1, "text");
  Rms::saveRMSInt("svselect", 1);
  stored(2, "number");
  Rms::saveRMSString("pass", "secret");
  stored(3, "sealed");
  Rms::saveRMSString("userAo0", "guest123");
  stored(5, "guest");
}

void serverListSeeds() {
  seed("serverlist", "builtin", CLIENT_NS::Strings::DEFAULT_IP_SERVERS);
  // A file as a text editor may leave it: a UTF-8 byte order mark, a comment line, two servers and
  // an empty line before the last one.
  seed("serverlist", "file", "\xEF\xBB\xBF# servers\nLocal:127.0.0.1:14445:0\nOther:localhost:14446:1\n\n0,0\n");
  seed("serverlist", "short", "A:b:1:2,1,-1");
}

// Draws a small picture and returns it in the format the given function writes. That function
// returns true on success and must leave the stream open, because its position is still needed
// afterwards.
Bytes encoded(bool (*save)(SDL_Surface*, SDL_RWops*)) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) std::exit(1);
  SDL_FillRect(s, nullptr, 0xFF4080C0u);
  const SDL_Rect half{0, 0, 4, 8};
  // SDL_FillRect stores the colour without blending, so the left half keeps its alpha of 0x80
  // beside the opaque right half, and a format with alpha has both to carry.
  SDL_FillRect(s, &half, 0x80FF0000u);
  // A memory stream cannot grow, so the 65536 bytes are the upper limit for an encoded picture.
  std::vector<uint8_t> buf(1 << 16);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  if (!rw || !save(s, rw)) std::exit(1);
  // The stream's position after saving is the encoded length. It has to be read before
  // SDL_RWclose, which frees the stream.
  buf.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return buf;
}

void imageSeeds() {
  // The 0 after the stream tells each of these savers not to close it, as encoded does that
  // itself. The 80 for the JPEG is its quality.
  seed("image", "png", encoded([](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0) == 0; }));
  seed("image", "jpg", encoded([](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 0, 80) == 0; }));
  seed("image", "bmp", encoded([](SDL_Surface* s, SDL_RWops* rw) { return SDL_SaveBMP_RW(s, rw, 0) == 0; }));
}

void settingsSeeds() {
  using fuzzinputs::Setting;
  // The layout is kind, key length, key, value, with the value running to the end. The key "count"
  // gives the kind, 5, its five letters and then eight value bytes. The length counts bytes and
  // must fit in one. The key also names the file, so keys have to differ.
  const auto setting = [](Setting kind, const std::string& key, const Bytes& bytes) {
    Bytes out = {static_cast<uint8_t>(kind), static_cast<uint8_t>(key.size())};
    out.insert(out.end(), key.begin(), key.end());
    out.insert(out.end(), bytes.begin(), bytes.end());
    seed("settings", key, out);
  };
  setting(Setting::Long, "count", {42, 0, 0, 0, 0, 0, 0, 0});
  setting(Setting::Bool, "on", {1});
  // The double 1.5, whose bits are 0x3FF8000000000000, with the low byte first.
  setting(Setting::Double, "scale", {0, 0, 0, 0, 0, 0, 0xF8, 0x3F});
  const std::string text = "Vũ Trụ 1";
  setting(Setting::Text, "name", Bytes(text.begin(), text.end()));
}

// The mod layer's decoders.

Bytes textBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

void accountSeeds() {
  // Covers a full entry with an amount beyond 32 bits and a seven-digit fraction of a second, one
  // with empty texts and a null pet, a null in place of an entry, and one that lacks most fields
  // and has a null server.
  seed("accounts", "list",
       R"([{"username":"a@mail.vn","password":"pw 1","server":"1","last_time_login":"2024-01-02T03:04:05.1234567+07:00",)"
       R"("vang":5000000000,"ngoc_xanh":12,"ruby":3,"info":{"name":"Goku","max_hp":100,"max_mp":50,"exp":7,"gender":0,)"
       R"("icon":3,"char_id":99},"info_pet":{"name":"Pet","max_hp":1,"max_mp":2,"exp":3,"gender":1,"icon":4,"char_id":5}},)"
       R"({"username":"User123","password":"","server":"My server:127.0.0.1:14445","last_time_login":"0001-01-01T00:00:00",)"
       R"("vang":0,"ngoc_xanh":0,"ruby":0,"info":{"name":"","max_hp":0,"max_mp":0,"exp":0,"gender":2,"icon":0,"char_id":0},)"
       R"("info_pet":null},null,{"username":"b","password":"enc1:AAAA","server":null}])");
  seed("accounts", "empty", "[]");
  seed("accounts", "none", "null");
}

void importSeeds() {
  // Packs two small numbers into the first byte: servers in the low four bits and chosen + 1 above
  // them, so that -1 becomes 0. Servers 5 with chosen 3 gives 5 | 4 << 4, which is 69. That leaves
  // 0 to 15 for servers and -1 to 14 for chosen. Each pattern has a one-byte length, and the text
  // takes the rest.
  const auto input = [](uint8_t servers, int chosen, std::string_view lines, std::string_view info,
                        std::string_view text) {
    Bytes out = {static_cast<uint8_t>(servers | (chosen + 1) << 4), static_cast<uint8_t>(lines.size())};
    out.insert(out.end(), lines.begin(), lines.end());
    out.push_back(static_cast<uint8_t>(info.size()));
    out.insert(out.end(), info.begin(), info.end());
    out.insert(out.end(), text.begin(), text.end());
    return out;
  };
  const std::string_view sample = "a@x.vn|p1|1\nb@x.vn|p2|2\nc@x.vn|p3|9\nd@x.vn|p4|12\n";
  // The last two lines name servers 9 and 12, both above the 5 passed as servers.
  seed("import", "sample", input(5, 3, "(.*?)\\r?\\n", "(.*)\\|(.*)\\|([0-9]*)", sample));
  seed("import", "two-groups", input(3, 0, "(.*?)\\r?\\n", "(\\w+)\\|(\\w*)", "tên|mật\r\nb|\r\n"));
  // The line pattern needs a closing semicolon, so it matches "x|y;" but not the trailing "z|w".
  seed("import", "no-line-break", input(15, -1, "([^;]*);", "^(.+?)\\|(.*)$", "x|y;z|w"));
}

void linkSeeds() {
  using fuzzinputs::LinkInput;
  const std::string reply = R"({"token":")" + std::string(fuzzinputs::kLinkToken) +
                            R"(","username":"u","password":"p","server":{"ip":"127.0.0.1","port":14445},)"
                            R"("sizeData":{"width":800,"height":600,"fullScreen":false}})";
  seed("link", "handshake", concat({{static_cast<uint8_t>(LinkInput::Handshake)}, textBytes(reply)}));
  // Inside this function the name hides the messages() helper, so the frames are built with
  // encodeMessage directly. The leading byte selects the input kind.
  Bytes messages = {static_cast<uint8_t>(LinkInput::Messages)};
  // The channel takes the place of the command byte. The two sync messages go out on channel 2,
  // the same number as their channelSyncKey.
  const auto add = [&](uint8_t channel, std::string_view text) {
    const auto m = fuzzsupport::encodeMessage(static_cast<int8_t>(channel), textBytes(text));
    messages.insert(messages.end(), m.begin(), m.end());
  };
  add(0, R"({"action":"test","text":"xin chao"})");
  add(0, R"({"action":"chat","text":"/k 5"})");
  add(0, R"({"action":"keyPress","keyCode":97})");
  add(0, R"({"action":"keyRelease","keyCode":97})");
  add(2, R"({"action":"syncKeyPressed","channelSyncKey":2,"keyCode":98})");
  add(2, R"({"action":"syncKeyReleased","channelSyncKey":2,"keyCode":98})");
  add(0, R"({"action":"updateInfo"})");
  seed("link", "messages", messages);
}

void touchLayoutSeeds() {
  // A 720 x 320 canvas (16 + 8 x 88, 16 + 8 x 38) with five skill slots.
  seed("touchlayout", "defaults", concat({{88, 38, 5}, textBytes("690,290,1|690,238,1|632,294,1|45,265,1|360,298,1")}));
  // The header means a 320 x 240 canvas (16 + 8 x 38, 16 + 8 x 28) with seven slots. The text has
  // just six entries, with spaces, a plus sign, an exponent, differing scales and a last entry
  // that is no triple at all.
  seed("touchlayout", "scaled", concat({{38, 28, 7}, textBytes(" 5 ,+7, 1.5e0 |1,2,0.3|3,4,2|7,8,1|9,10,1.6|x")}));
}

void mapSeeds() {
  using fuzzinputs::MapText;
  seed("mapgraph", "links", concat({{static_cast<uint8_t>(MapText::Links), 255, 0, 27}, resource("TextData/LinkMapsZivi")}));
  seed("mapgraph", "chain",
       concat({{static_cast<uint8_t>(MapText::Chain), 255, 1, 40}, resource("TextData/AutoLinkMapsWaypoint")}));
  // Small enough to follow by eye: a comment line, links that chain 0, 1, 2 and 3, and one to 999,
  // a number no other line uses.
  seed("mapgraph", "small", concat({{static_cast<uint8_t>(MapText::Links), 9, 0, 3},
                                    textBytes("# a comment\n0 1 0\n1 2 1 38 0\n2 3 2 5\n3 999 0\n")}));
  seed("mapgroups", "groups", concat({{0}, resource("TextData/GroupMapsZivi")}));
  // The same heading appears twice, and 0 is listed under both, so the seed has a repeated group
  // and a repeated number.
  seed("mapgroups", "merged", concat({{2}, textBytes("Làng|Village|Desa\n0 7 14\nLàng|Village|Desa\n21 0\n")}));
}

void listSeeds() {
  // The second name is percent-encoded, "A,B|%" once decoded, because comma and bar are the
  // separators. After it come a record without commas, one with an empty name, and an empty piece
  // after the final bar.
  seed("teleport", "list", "Goku,123,1700000000000|A%2CB%7C%25,5,0|bad record|,-1,+3|");
  for (const char* text : {"1", " -3 ", "My server:127.0.0.1:14445", "host.example:80", ":127.0.0.1:1"}) {
    // Files are named by text length, here 1, 4, 25, 15 and 12. A new text of one of these lengths
    // would replace the existing seed.
    seed("servertext", std::string("server-") + std::to_string(std::string_view(text).size()), text);
  }
}

// Shifting gives the low byte first whatever the machine's own byte order: 60000, which is 0xEA60,
// becomes 0x60, 0xEA and six zeros.
Bytes littleEndian(uint64_t v) {
  Bytes out(8);
  for (size_t i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
  return out;
}

void modSettingsSeeds() {
  using fuzzinputs::ModSettings;
  // After the feature byte, each setting is a message whose command byte is the key's position in
  // the target's list, so the numbers in the calls below depend on that order. Doubles are passed
  // as their bits through bit_cast.
  const auto files = [](ModSettings feature, std::initializer_list<std::pair<uint8_t, Bytes>> list) {
    Bytes out = {static_cast<uint8_t>(feature)};
    for (const auto& [key, bytes] : list) {
      const auto m = fuzzsupport::encodeMessage(static_cast<int8_t>(key), bytes);
      out.insert(out.end(), m.begin(), m.end());
    }
    return out;
  };
  seed("modsettings", "values",
       files(ModSettings::MenuValues, {{0, littleEndian(30)}, {1, littleEndian(std::bit_cast<uint64_t>(1.5))},
                                       {2, littleEndian(std::bit_cast<uint64_t>(2.0))}, {3, littleEndian(5)}}));
  // The keys in the target's order: paths, change, index, speed, interval,
  // default mode, own modes.
  seed("modsettings", "backgrounds",
       files(ModSettings::Backgrounds,
             {{0, textBytes("a.png|b.gif|a.png")}, {1, {1}}, {2, littleEndian(1)},
              {3, littleEndian(std::bit_cast<uint64_t>(2.5))}, {4, littleEndian(60000)}, {5, littleEndian(2)},
              {6, textBytes("a.png|ScaleToFit\nb.gif|1\n|2\nc.png|9")}}));
  seed("modsettings", "vietnamese",
       files(ModSettings::VietnameseInput, {{0, {1}}, {1, littleEndian(2)}, {2, {0}}, {3, {1}}}));
}

void modDataSeeds() {
  using fuzzinputs::ModData;
  // The second set has null for both its items and its name, beside a complete one with text
  // outside ASCII.
  seed("moddata", "sets",
       concat({{static_cast<uint8_t>(ModData::EquipmentSets)},
               textBytes(R"([{"items":[{"name":"Áo","fullName":"Áo vải 3 lỗ","gender":1,"type":0}],"Name":"Set 1"},)"
                         R"({"items":null,"Name":null}])")}));
  seed("moddata", "history",
       concat({{static_cast<uint8_t>(ModData::ChatHistory)}, textBytes("[\n  \"hello\",\n  \"xin chào\"\n]")}));
  seed("moddata", "autochat", concat({{static_cast<uint8_t>(ModData::AutoChat)}, textBytes("Cộng đồng\n6500\n")}));
}

}  // namespace

// Returns 2 on wrong usage; the helpers end the run with 1 when a resource, socket pair, picture
// or stored record cannot be had.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
    return 2;
  }
  outRoot = argv[1];
  fuzzsupport::prepareProcess();
  const GameData data = World::sampleData();
  const World world = World::sample();
  frameSeeds(data, world);
  dispatchSeeds(data, world);
  payloadSeeds(world);
  dataSetSeeds(data, world);
  recordSeeds(data);
  serverListSeeds();
  imageSeeds();
  settingsSeeds();
  accountSeeds();
  importSeeds();
  linkSeeds();
  touchLayoutSeeds();
  mapSeeds();
  listSeeds();
  modSettingsSeeds();
  modDataSeeds();
  return 0;
}
