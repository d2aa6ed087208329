/*
 * Turns game events into calls on Sound and keeps the option page and the main panel's tool list
 * in step with the game's flags. Event methods pick an id and a volume and mostly go through
 * effect, which also raises poolCount; newTami uses that same counter to thin out its own sound.
 * Option switches change a flag, save it with Rms and call getStrOption, which builds items whose
 * actions lead back to those switches. Labels are fixed when the page is built, so a flag changed
 * elsewhere shows up only after another getStrOption.
 */
#include "client/world/SoundMn.h"

#include <array>
#include <optional>
#include <string>

#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/Main.h"
#include "client/core/Res.h"
#include "client/core/Rms.h"
#include "client/text/mResources.h"
#include "client/ui/Panel.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Sound.h"
#include "client/world/TileMap.h"
#include "mod/hooks/GameEvents.h"
#include "mod/look/TouchConfig.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

constexpr std::array<int, 3> kMusicIds{SoundMn::AIR_SHIP, SoundMn::RAIN, SoundMn::TAITAONANGLUONG};
// The size is written out by hand: with fewer than 31 names the rest would silently become 0,
// which is GET_ITEM again, and with more the code would not compile. A new effect id therefore
// needs an entry here and a larger size.
constexpr std::array<int, 31> kEffectIds{
    SoundMn::GET_ITEM,     SoundMn::MOVE,         SoundMn::LOW_PUNCH,      SoundMn::LOW_KICK,
    SoundMn::FLY,          SoundMn::JUMP,         SoundMn::PANEL_OPEN,     SoundMn::BUTTON_CLOSE,
    SoundMn::BUTTON_CLICK, SoundMn::MEDIUM_PUNCH, SoundMn::MEDIUM_KICK,    SoundMn::PANEL_CLICK,
    SoundMn::EAT_PEAN,     SoundMn::OPEN_DIALOG,  SoundMn::NORMAL_TAMI,    SoundMn::SYLVA_TAMI,
    SoundMn::KORRAN_TAMI,  SoundMn::EXPLODE_1,    SoundMn::EXPLODE_2,      SoundMn::TRAIDAT_TAMI,
    SoundMn::HP_UP,        SoundMn::THAIDUONGHASAN, SoundMn::HOISINH,      SoundMn::GONG,
    SoundMn::KHICHAY,      SoundMn::BIG_EXPLODE,  SoundMn::SYLVA_LAZER,    SoundMn::SYLVA_CHARGE,
    SoundMn::RADAR_CLICK,  SoundMn::RADAR_ITEM,   SoundMn::FIREWORK};

const char* const kChecked = "[x]   ";
const char* const kUnchecked = "[  ]   ";

// The text-table entry without surrounding blanks, or the fallback when that
// leaves nothing.
std::string label(const std::optional<std::string>& slot, const char* fallback) {
  const std::string text = slot ? std::string(platform::text::trim(*slot)) : std::string();
  return text.empty() ? fallback : text;
}

// Flips a display switch and stores its new state as 1 or 0.
void flip(bool& flag, const char* record) {
  // The flag changes before the save, so the record holds the new state: a flag that was true is
  // stored as 0.
  flag = !flag;
  Rms::saveRMSInt(record, flag ? 1 : 0);
}

// The panel's yes/no question mResources::changeSizeScreen.
void askChangeScreenSize() {
  // Does nothing while there is no panel. Unlike the other option actions it changes no flag here
  // and does not rebuild the page.
  if (const auto panel = GameCanvas::panel) panel->askChangeScreenSize();
}

}  // namespace

SoundMn& SoundMn::gI() {
  // The instance is made on first use, so callers need no set-up step, and it stays in gIz for
  // later calls.
  if (!gIz) gIz = std::make_unique<SoundMn>();
  return *gIz;
}

void SoundMn::loadSound(int /*mapID*/) { Sound::init(kMusicIds, kEffectIds); }

// Builds the page in local lists and publishes them at the end, so a GameError on the way is
// logged and leaves the previous page standing. It has to run again after each switch, because
// Panel::strCauhinh holds finished texts and not live ones.
void SoundMn::getStrOption() {
  try {
    const std::string aura = label(mResources::aura_off, "Aura 1");
    const std::string aura2 = label(mResources::aura_off_2, "Aura 2");
    const std::string guardian = label(mResources::ho_phap, "Hộ pháp đằng sau");
    const std::string sound = label(mResources::turnOffSound, "Tat am thanh");
    const std::string low = label(mResources::cauhinhthap, "Cau hinh thap");
    const std::string high = label(mResources::cauhinhcao, "Cau hinh cao");

    std::vector<OptionItem> items;
    // Each switch item takes its text, a function that reads the flag and an action. The functions
    // read the static flag when called, so the item itself stores no state that could go stale.
    items.emplace_back(aura, [] { return Char::isPaintAura; }, [] { gI().AuraToolOption(); });
    items.emplace_back(aura2, [] { return Char::isPaintAura2; }, [] { gI().AuraToolOption2(); });
    items.emplace_back(guardian, [] { return Char::isPaintHoPhap; }, [] { gI().HoPhapToolOption(); });
    items.emplace_back("Hiển thị cánh", [] { return Char::isPaintWing; }, [] { gI().WingToolOption(); });
    items.emplace_back("Ẩn hiệu ứng người khác", [] { return Char::isHideOtherEffects; },
                       [] { gI().HideOtherEffectsOption(); });
    items.emplace_back(sound, [] { return GameCanvas::isPlaySound; }, [] { gI().soundToolOption(); });
    // Both texts are captured by value because low and high are locals that are gone when the item
    // is used later. The mark is the checked one in both states; only the words tell which
    // graphics level is active.
    items.emplace_back([low, high] { return kChecked + (GameCanvas::lowGraphic ? low : high); },
                       [] { gI().CaseSizeScr(); });
    // One slot with three meanings: the analog switch on touch devices, the server chat switch on
    // devices without touch, and the screen size question on a PC. CaseAnalog makes the same touch
    // test, so the text and the action agree; change both together.
    if (!Main::isPC) {
      items.emplace_back(
          [] {
            if (GameCanvas::isTouch) {
              return GameScr::isAnalog != 0 ? kChecked + mResources::turnOffAnalog.value_or("")
                                            : kUnchecked + mResources::turnOnAnalog.value_or("");
            }
            return (GameScr::isPaintChatVip ? kChecked : kUnchecked) + mResources::serverchat_off;
          },
          [] { gI().CaseAnalog(); });
    } else {
      items.emplace_back([] { return (mGraphics::zoomLevel > 1 ? kChecked : kUnchecked) + mResources::x2Screen; },
                         askChangeScreenSize);
    }
    items.emplace_back([] { return std::string("Cài đặt phím ảo"); },
                       [] {
                         // The panel is hidden first so that it does not cover the screen while
                         // the touch layout is edited.
                         if (GameCanvas::panel) GameCanvas::panel->hide();
                         TouchConfig::gI().StartEdit();
                       });

    std::vector<std::string> texts;
    texts.reserve(items.size());
    // Texts are taken in item order, so entry i of Panel::strCauhinh describes optionItems[i].
    // This loop must come before the move below, which empties items.
    for (const OptionItem& item : items) texts.push_back(item.GetDisplayText());
    optionItems = std::move(items);
    Panel::strCauhinh = std::move(texts);
  } catch (const GameError& e) {
    platform::Log::error(std::string("Error in getStrOption: ") + e.what());
  }
}

// Positions in this list are not fixed: with a pet the entries after the third move down by one,
// so change_flag goes from index 3 to index 4. Code that handles a choice must allow for the same
// conditions.
void SoundMn::getSoundOption() {
  std::vector<std::string> tool{mResources::radaCard, mResources::quayso, mResources::gameInfo};
  if (Char::myCharz()->havePet) tool.push_back(mResources::pet.value_or(""));
  for (const std::string* t : {&mResources::change_flag, &mResources::change_zone, &mResources::chat_world,
                               &mResources::account, &mResources::option, &mResources::change_account}) {
    tool.push_back(*t);
  }
  // A quick-play login chosen from the account list is offered the
  // registration too.
  if (!GameCanvas::isEmailVerified || GameEvents::OnGetSoundOption()) tool.push_back(mResources::REGISTOPROTECT);
  if (IsDelAcc) tool.push_back(mResources::delacc);
  Panel::strTool = std::move(tool);
}

// Counts the request whether or not Sound really plays it, so poolCount moves on even with sound
// off.
void SoundMn::effect(int id, float volume) {
  Sound::playSound(id, volume);
  poolCount += 1;
}

void SoundMn::HP_MPup() { effect(HP_UP, 0.5f); }

void SoundMn::charPunch(bool isKick, float /*volumn*/) {
  // One draw decides the strength for both kinds of blow: 0 picks the low sound, any other value
  // the medium one.
  const bool low = Res::random(0, 3) == 0;
  if (isKick) {
    effect(low ? LOW_KICK : MEDIUM_KICK, 0.1f);
  } else {
    effect(low ? LOW_PUNCH : MEDIUM_PUNCH, 0.1f);
  }
}

void SoundMn::thaiduonghasan() { effect(THAIDUONGHASAN, 0.5f); }
void SoundMn::gongName() { effect(SYLVA_CHARGE, 0.3f); }
void SoundMn::gong() { effect(GONG, 0.2f); }
void SoundMn::getItem() { effect(GET_ITEM, 0.3f); }
void SoundMn::bigeExlode() { effect(BIG_EXPLODE, 0.5f); }
void SoundMn::explode_1() { effect(EXPLODE_1, 0.5f); }
void SoundMn::explode_2() { effect(EXPLODE_1, 0.5f); }
void SoundMn::traidatTami() { effect(TRAIDAT_TAMI, 1.0f); }
void SoundMn::sylvaTami() { effect(SYLVA_TAMI, 0.3f); }
void SoundMn::nameLazer() { effect(SYLVA_LAZER, 0.3f); }
void SoundMn::korranTami() { effect(KORRAN_TAMI, 0.3f); }
void SoundMn::mobTami(int type) { effect(type == 13 ? NORMAL_TAMI : KORRAN_TAMI, 0.1f); }

void SoundMn::charRun(float volumn) {
  // Called on every tick of a run, this lets a step through only when gameTick is a multiple of 8,
  // such as 16 or 24; otherwise the steps would pile up into one noise.
  if (GameCanvas::gameTick % 8 != 0) return;
  if (!Char::myCharz()->me && volumn <= 0) volumn = 0.01f;
  effect(MOVE, volumn);
}

void SoundMn::monkeyRun() { effect(KHICHAY, 0.2f); }
void SoundMn::charFall() { effect(MOVE, 0.1f); }
void SoundMn::charJump() { effect(MOVE, 0.2f); }
void SoundMn::charFly() { effect(FLY, 0.2f); }
void SoundMn::panelOpen() { effect(PANEL_OPEN, 0.5f); }
void SoundMn::buttonClose() { effect(BUTTON_CLOSE, 0.5f); }
void SoundMn::openMenu() { effect(BUTTON_CLOSE, 0.5f); }
void SoundMn::buttonClick() { effect(BUTTON_CLICK, 0.5f); }
void SoundMn::panelClick() { effect(PANEL_CLICK, 0.5f); }
void SoundMn::eatPeans() { effect(EAT_PEAN, 0.5f); }
void SoundMn::openDialog() { effect(OPEN_DIALOG, 0.5f); }
void SoundMn::hoisinh() { effect(HOISINH, 0.5f); }
void SoundMn::radarClick() { effect(RADAR_CLICK, 0.5f); }
void SoundMn::radarItem() { effect(RADAR_ITEM, 0.5f); }

// Goes to Sound directly, since effect would raise poolCount a second time. The sound is heard
// when the shared counter reaches a multiple of 15: from 14 it becomes 15 and plays, from 15 it
// becomes 16 and stays silent. Other effects in between move the counter too.
void SoundMn::newTami() {
  poolCount += 1;
  if (poolCount % 15 == 0) Sound::playSound(TRAIDAT_TAMI, 0.5f);
}

// Music bypasses effect and so leaves poolCount alone.
void SoundMn::rain() { Sound::playMus(RAIN, 0.3f, true); }
void SoundMn::airShip() { Sound::playMus(AIR_SHIP, 0.3f, false); }
void SoundMn::playSound(int /*x*/, int /*y*/, int id, float volume) { effect(id, volume); }

void SoundMn::stopAll() { Sound::stopAllz(); }

// Loads the bank and then lifts the stop flag that closeSound sets.
void SoundMn::openSound() {
  loadSound(TileMap::mapID);
  Sound::stopAll = false;
}

// The flag is raised first, then each music slot and the background sound are stopped, so what is
// already playing ends too.
void SoundMn::closeSound() {
  Sound::stopAll = true;
  for (int i = 0; static_cast<size_t>(i) < Sound::music.size(); ++i) Sound::stop(i);
  Sound::sTopSoundBG();
}

void SoundMn::soundToolOption() {
  GameCanvas::isPlaySound = !GameCanvas::isPlaySound;
  if (GameCanvas::isPlaySound) {
    openSound();
    loadSound(TileMap::mapID);
    Rms::saveRMSInt("isPlaySound", 1);
  } else {
    closeSound();
    Rms::saveRMSInt("isPlaySound", 0);
  }
  getStrOption();
}

// The record is the inverse of the flag: hiding the chat (before is true) stores 1, showing it
// stores 0. SplashScr::update reads it back as shown when 0, so flip, which stores 1 for true,
// cannot be used here.
void SoundMn::chatVipToolOption() {
  const bool before = GameScr::isPaintChatVip;
  GameScr::isPaintChatVip = !before;
  Rms::saveRMSInt("serverchat", before ? 1 : 0);
  getStrOption();
}

// The skill bar is placed again after isAnalog has its new value, because its position goes with
// the control mode.
void SoundMn::analogToolOption() {
  GameScr::isAnalog = GameScr::isAnalog == 0 ? 1 : 0;
  Rms::saveRMSInt("analog", GameScr::isAnalog);
  GameScr::setSkillBarPosition();
  getStrOption();
}

// On a PC without touch this does nothing; on a PC with touch it still switches the analog
// control.
void SoundMn::CaseAnalog() {
  if (!Main::isPC) {
    if (GameCanvas::isTouch) {
      analogToolOption();
    } else {
      chatVipToolOption();
    }
  } else if (GameCanvas::isTouch) {
    analogToolOption();
  }
}

// The background is loaded again after the flip, so that loading sees the new graphics level.
void SoundMn::CaseSizeScr() {
  flip(GameCanvas::lowGraphic, "lowGraphic");
  GameCanvas::loadBG(TileMap::bgID);
  getStrOption();
}

void SoundMn::AuraToolOption() {
  flip(Char::isPaintAura, "isPaintAura");
  getStrOption();
}

void SoundMn::AuraToolOption2() {
  flip(Char::isPaintAura2, "isPaintAura2");
  getStrOption();
}

void SoundMn::HoPhapToolOption() {
  flip(Char::isPaintHoPhap, "isPaintHoPhap");
  getStrOption();
}

void SoundMn::WingToolOption() {
  flip(Char::isPaintWing, "isPaintWing");
  getStrOption();
}

void SoundMn::HideOtherEffectsOption() {
  flip(Char::isHideOtherEffects, "isHideOtherEffects");
  getStrOption();
}

}  // namespace CLIENT_NS
