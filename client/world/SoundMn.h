#pragma once
#include <memory>
#include <vector>

#include "client/core/Tab.h"
#include "client/world/OptionItem.h"

namespace CLIENT_NS {

// The game's sound manager: one method per game event, each mapped to a slot
// of Sound and a volume; and the owner of the option page's switches and of
// the main panel's tool list.
class SoundMn {
 public:
  static inline bool IsDelAcc = false;  // the tool list ends with the delete-account entry
  static inline std::unique_ptr<SoundMn> gIz;
  static SoundMn& gI();

  // Music ids: music slots 0..2.
  static constexpr int AIR_SHIP = 0;
  static constexpr int RAIN = 1;
  static constexpr int TAITAONANGLUONG = 2;
  // Effect ids: slot Sound::l1 + id, loaded from "/sound/" + id.
  static constexpr int GET_ITEM = 0;
  static constexpr int MOVE = 1;
  static constexpr int LOW_PUNCH = 2;
  static constexpr int LOW_KICK = 3;
  static constexpr int FLY = 4;
  static constexpr int JUMP = 5;
  static constexpr int PANEL_OPEN = 6;
  static constexpr int BUTTON_CLOSE = 7;
  static constexpr int BUTTON_CLICK = 8;
  static constexpr int MEDIUM_PUNCH = 9;
  static constexpr int MEDIUM_KICK = 10;
  static constexpr int PANEL_CLICK = 11;
  static constexpr int EAT_PEAN = 12;
  static constexpr int OPEN_DIALOG = 13;
  static constexpr int NORMAL_TAMI = 14;
  static constexpr int SYLVA_TAMI = 15;
  static constexpr int KORRAN_TAMI = 16;
  static constexpr int EXPLODE_1 = 17;
  static constexpr int EXPLODE_2 = 18;
  static constexpr int TRAIDAT_TAMI = 19;
  static constexpr int HP_UP = 20;
  static constexpr int THAIDUONGHASAN = 21;
  static constexpr int HOISINH = 22;
  static constexpr int GONG = 23;
  static constexpr int KHICHAY = 24;
  static constexpr int BIG_EXPLODE = 25;
  static constexpr int SYLVA_LAZER = 26;
  static constexpr int SYLVA_CHARGE = 27;
  static constexpr int RADAR_CLICK = 28;
  static constexpr int RADAR_ITEM = 29;
  static constexpr int FIREWORK = 30;

  std::vector<OptionItem> optionItems;  // the option page, refilled by getStrOption
  int poolCount = 0;                    // effect plays so far

  // Builds the sound bank (once per instance; the map id is not used).
  void loadSound(int mapID);
  // Rebuilds the option page: optionItems and Panel::strCauhinh.
  void getStrOption();
  // Rebuilds the main panel's tool list Panel::strTool.
  void getSoundOption();

  void HP_MPup();
  void charPunch(bool isKick, float volumn);
  void thaiduonghasan();
  void gongName();
  void gong();
  // Not yet built: the recharge sound that a finished charge pauses.
  void taitaoPause() {}
  void getItem();
  void bigeExlode();
  void explode_1();
  void explode_2();
  void traidatTami();
  void sylvaTami();
  void nameLazer();
  void korranTami();
  void mobTami(int type);
  void charRun(float volumn);
  void monkeyRun();
  void charFall();
  void charJump();
  void charFly();
  void panelOpen();
  void buttonClose();
  void openMenu();
  void buttonClick();
  void panelClick();
  void eatPeans();
  void openDialog();
  void hoisinh();
  void radarClick();
  void radarItem();
  void newTami();
  void rain();
  void airShip();
  void playSound(int x, int y, int id, float volume);

  void stopAll();
  void openSound();
  void closeSound();

  // Option switches: each flips its flag, saves its record and rebuilds the
  // option page.
  void soundToolOption();
  void chatVipToolOption();
  void analogToolOption();
  void CaseAnalog();
  void CaseSizeScr();
  void AuraToolOption();
  void AuraToolOption2();
  void HoPhapToolOption();
  void WingToolOption();
  void HideOtherEffectsOption();

 private:
  void effect(int id, float volume);
};

}  // namespace CLIENT_NS
