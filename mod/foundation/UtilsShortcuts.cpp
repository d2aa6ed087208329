// Utils: the game setting shortcuts of the chat line and the zone request.
#include <charconv>
#include <string>

#include "client/core/Main.h"
#include "client/core/Rms.h"
#include "client/net/Service.h"
#include "client/ui/Image.h"
#include "client/ui/InfoMe.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace CLIENT_NS {
namespace {

constexpr int kMinZoom = 1;
constexpr int kMaxZoom = 5;
constexpr int kSyncOff = -1;

void showOutOfRange(const std::string& min, const std::string& max) {
  Utils::ShowInfo(platform::text::format(Strings::inputNumberOutOfRange, {min, max}) + "!");
}

}  // namespace

// Takes speed as it comes, with no range check, unlike setSpeedGame.
void Utils::setSpeedRun(int speed) {
  myCharSpeed = speed;
  Utils::ShowInfo(platform::text::format(Strings::runSpeedChanged, {std::to_string(speed)}));
}

void Utils::setSpeedGame(float speed) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too; testing
  // for below or above the limits would let it through.
  if (!(speed >= MIN_GAME_SPEED && speed <= MAX_GAME_SPEED)) {
    showOutOfRange(platform::text::formatShortest(MIN_GAME_SPEED), platform::text::formatShortest(MAX_GAME_SPEED));
    return;
  }
  platform::Time::setTimeScale(speed);
  Utils::ShowInfo(platform::text::format(Strings::gameSpeedChanged, {platform::text::formatShortest(speed)}));
}

void Utils::setZoomLevel(int zoom) {
  // Both ends are allowed: 1 and 5 pass, while 0 and 6 are refused with nothing changed or saved.
  if (zoom < kMinZoom || zoom > kMaxZoom) {
    Utils::ShowInfo(Strings::zoomOutOfRange);
    return;
  }
  mGraphics::zoomLevel = zoom;
  // Separate keys keep the desktop's and the phone's choice apart. The requested level is saved
  // here, whatever level the re-layout then settles on.
  Rms::saveRMSInt(Main::isPC ? "custom_zoom" : "custom_zoom_mobile", zoom);
  Main::ApplyPlatformMode(Main::isPC, true);
  // The re-layout derives the level again; the line names the one in force.
  Utils::ShowInfo(platform::text::format(Strings::zoomChanged, {std::to_string(mGraphics::zoomLevel)}));
}

void Utils::toggleSmoothGraphics() {
  const bool smooth = !Image::isSmoothGraphics();
  Image::setSmoothGraphics(smooth);
  Utils::ShowInfo(smooth ? Strings::smoothGraphicsOn : Strings::smoothGraphicsOff);
}

// A channel of -1 is announced as off; any other number, checked against nothing, is stored and
// announced as a channel.
void Utils::syncKey(int channel) {
  channelSyncKey = channel;
  Utils::ShowInfo(channel == kSyncOff ? Strings::syncKeyOff
                                      : platform::text::format(Strings::syncKeyChannel, {std::to_string(channel)}));
}

// Both ends of the range are allowed. A refusal already shows its message, so callers need only
// stop.
bool Utils::CheckZone(int zone) {
  if (zone >= MIN_ZONE && zone <= MAX_ZONE) return true;
  showOutOfRange(std::to_string(MIN_ZONE), std::to_string(MAX_ZONE));
  return false;
}

void Utils::changeZone(int zone) {
  if (CheckZone(zone)) Service::gI().requestChangeZone(zone, ZONE_INDEX_NONE);
}

}  // namespace CLIENT_NS
