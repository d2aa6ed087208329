/*
 * Flips the client's option switches without a game world and reads back what each one leaves
 * behind: the flag, the stored integer record and the text row on the option page. SoundMn holds
 * the switches and the option items, whose texts it puts into Panel::strCauhinh; the tool list
 * goes to Panel::strTool in the same way. Nearly all of this state is static and shared by the
 * whole process, so the tests rely on SetUp for their starting point and on taking their SoundMn
 * reference after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/text/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/OptionItem.h"
#include "client/world/Sound.h"
#include "client/world/SoundMn.h"

namespace {
using namespace CLIENT_NS;
using Texts = std::vector<std::string>;

// There is no TearDown: each test starts from the values set here, so a static that a new test
// changes has to be added to SetUp or put back by that test.
class SoundMnOptions : public testing::Test {
 protected:
  void SetUp() override {
    mSystem::markMainThread();
    // Empties the stored records, so that a value read later comes from the switch under test and
    // not from an earlier test.
    Rms::clearAll();
    Sound::Reset();
    // Drops the single instance; the next gI() builds a new one, and a reference taken before this
    // point must not be used any more.
    SoundMn::gIz.reset();
    SoundMn::IsDelAcc = false;
    Main::isPC = true;
    GameCanvas::isTouch = true;
    GameCanvas::isPlaySound = true;
    GameCanvas::lowGraphic = false;
    GameCanvas::isEmailVerified = false;
    GameScr::isPaintChatVip = true;
    GameScr::isAnalog = 0;
    Char::isPaintAura = Char::isPaintAura2 = Char::isHideOtherEffects = false;
    Char::isPaintHoPhap = Char::isPaintWing = true;
    Char::myCharz()->havePet = true;
    // The "x2" option reads as on at zoom 2 and as off at zoom 1.
    mGraphics::zoomLevel = 2;
    // The captions try each way a text can be absent. Blanks around a text are trimmed, giving
    // "Aura one", while an empty text, one of blanks only and an unset one fall back to built-in
    // captions such as "Aura 2".
    mResources::aura_off = "  Aura one \t";
    mResources::aura_off_2 = "";
    mResources::ho_phap = "   ";
    mResources::turnOffSound = "Sound";
    mResources::cauhinhthap.reset();
    mResources::cauhinhcao = "High";
    mResources::turnOnAnalog = "Analog on";
    mResources::turnOffAnalog = "Analog off";
    mResources::serverchat_off = "World chat";
    mResources::x2Screen = "x2";
  }
  // Returns a copy, so a page held by a test does not change with the next refresh.
  static Texts page() { return Panel::strCauhinh; }
};

TEST_F(SoundMnOptions, SwitchesStoreTheNewStateAndRefreshThePage) {
  SoundMn& mn = SoundMn::gI();
  struct Case {
    const char* record;
    std::function<void()> flip;
    // A function and not a value, because the table is built before any switch has been flipped.
    std::function<bool()> state;  // after the flip
    int stored;                   // "serverchat" is stored inverted
    // -1 marks a switch whose row text is not compared on this desktop page.
    int row;                      // the page row showing it
    const char* shown;
  };
  // The flips add up from case to case, so each case checks only its own row. Options that start
  // on are stored as 0 by their flip: isPaintWing goes from true to false and its row loses the x.
  // Chat goes from true to false as well but stores 1.
  const Case cases[] = {
      {"isPaintAura", [&] { mn.AuraToolOption(); }, [] { return Char::isPaintAura; }, 1, 0, "[x]   Aura one"},
      {"isPaintAura2", [&] { mn.AuraToolOption2(); }, [] { return Char::isPaintAura2; }, 1, 1, "[x]   Aura 2"},
      {"isPaintHoPhap", [&] { mn.HoPhapToolOption(); }, [] { return !Char::isPaintHoPhap; }, 0, 2,
       "[  ]   Hộ pháp đằng sau"},
      {"isPaintWing", [&] { mn.WingToolOption(); }, [] { return !Char::isPaintWing; }, 0, 3, "[  ]   Hiển thị cánh"},
      {"isHideOtherEffects", [&] { mn.HideOtherEffectsOption(); }, [] { return Char::isHideOtherEffects; }, 1, 4,
       "[x]   Ẩn hiệu ứng người khác"},
      {"isPlaySound", [&] { mn.soundToolOption(); }, [] { return !GameCanvas::isPlaySound && Sound::stopAll; }, 0,
       5, "[  ]   Sound"},
      {"lowGraphic", [&] { mn.CaseSizeScr(); }, [] { return GameCanvas::lowGraphic; }, 1, 6, "[x]   Cau hinh thap"},
      {"serverchat", [&] { mn.chatVipToolOption(); }, [] { return !GameScr::isPaintChatVip; }, 1, -1, ""},
      {"analog", [&] { mn.analogToolOption(); }, [] { return GameScr::isAnalog == 1; }, 1, -1, ""},
  };
  for (const Case& c : cases) {
    // With the page emptied first, the nine rows below can only come from a refresh made by the
    // flip itself.
    Panel::strCauhinh.clear();
    c.flip();
    EXPECT_TRUE(c.state()) << c.record;
    EXPECT_EQ(Rms::loadRMSInt(c.record), c.stored) << c.record;
    ASSERT_EQ(page().size(), 9u) << c.record;
    if (c.row >= 0) {
      EXPECT_EQ(page()[static_cast<size_t>(c.row)], c.shown) << c.record;
    }
  }
  // And back again.
  mn.chatVipToolOption();
  EXPECT_TRUE(GameScr::isPaintChatVip);
  EXPECT_EQ(Rms::loadRMSInt("serverchat"), 0);
  mn.soundToolOption();
  EXPECT_TRUE(GameCanvas::isPlaySound);
  EXPECT_FALSE(Sound::stopAll);
  EXPECT_EQ(Rms::loadRMSInt("isPlaySound"), 1);
  mn.analogToolOption();
  EXPECT_EQ(GameScr::isAnalog, 0);
  EXPECT_EQ(Rms::loadRMSInt("analog"), 0);
}

TEST_F(SoundMnOptions, ThePageOnADesktopAndOnAPhone) {
  SoundMn& mn = SoundMn::gI();
  mn.getStrOption();
  EXPECT_EQ(page(), (Texts{"[  ]   Aura one", "[  ]   Aura 2", "[x]   Hộ pháp đằng sau", "[x]   Hiển thị cánh",
                           "[  ]   Ẩn hiệu ứng người khác", "[x]   Sound", "[x]   High", "[x]   x2",
                           "Cài đặt phím ảo"}));
  ASSERT_EQ(mn.optionItems.size(), 9u);
  // An item works out its text when asked, so the new zoom shows without another getStrOption().
  mGraphics::zoomLevel = 1;
  EXPECT_EQ(mn.optionItems[7].GetDisplayText(), "[  ]   x2");

  Main::isPC = false;
  struct Case {
    bool touch;
    int analog;
    bool chatVip;
    const char* shown;
  };
  // On a phone, row 7 depends on touch. With touch it is the analog switch, whose caption changes
  // with its state; without touch it is world chat, and the analog value of 1 in those two cases
  // has no influence.
  for (const Case c : {Case{true, 1, true, "[x]   Analog off"}, Case{true, 0, true, "[  ]   Analog on"},
                       Case{false, 1, true, "[x]   World chat"}, Case{false, 1, false, "[  ]   World chat"}}) {
    GameCanvas::isTouch = c.touch;
    GameScr::isAnalog = c.analog;
    GameScr::isPaintChatVip = c.chatVip;
    mn.getStrOption();
    ASSERT_EQ(page().size(), 9u);
    EXPECT_EQ(page()[7], c.shown);
  }

  // The last item's action works on the panel, so one has to exist and be shown. SetUp does not
  // touch the panel, which is why the test drops it again at the end.
  GameCanvas::panel = std::make_shared<Panel>();
  GameCanvas::panel->isShow = true;
  mn.optionItems[8].action();
  EXPECT_TRUE(GameCanvas::panel->isClose) << "the key-layout entry closes the panel first";
  GameCanvas::panel.reset();
}

TEST_F(SoundMnOptions, CaseAnalogPicksItsSwitchByDeviceAndTouch) {
  struct Case {
    bool pc, touch;
    int analog;
    bool chatVip;
  };
  // Touch selects the analog switch on both devices. Without touch a phone flips world chat from
  // true to false, and a desktop changes neither.
  for (const Case c : {Case{false, true, 1, true}, Case{false, false, 0, false}, Case{true, true, 1, true},
                       Case{true, false, 0, true}}) {
    Main::isPC = c.pc;
    GameCanvas::isTouch = c.touch;
    GameScr::isAnalog = 0;
    GameScr::isPaintChatVip = true;
    SoundMn::gI().CaseAnalog();
    EXPECT_EQ(GameScr::isAnalog, c.analog) << c.pc << c.touch;
    EXPECT_EQ(GameScr::isPaintChatVip, c.chatVip) << c.pc << c.touch;
  }
}

TEST_F(SoundMnOptions, OptionItemTexts) {
  bool on = true;
  // The state is read through the function on every call, so changing the captured variable is
  // enough to change the text.
  OptionItem check("Title", [&] { return on; }, [] {});
  EXPECT_EQ(check.GetDisplayText(), "[x]   Title");
  on = false;
  EXPECT_EQ(check.GetDisplayText(), "[  ]   Title");
  OptionItem custom([] { return std::string("free text"); }, [] {});
  EXPECT_EQ(custom.GetDisplayText(), "free text");
  // Calling an empty std::function throws, so the item has to notice the absent text source and
  // give an empty text.
  OptionItem none(std::function<std::string()>{}, [] {});
  EXPECT_EQ(none.GetDisplayText(), "");
}

TEST_F(SoundMnOptions, ToolListByPetEmailAndAccountDeletion) {
  mResources::radaCard = "radar";
  mResources::quayso = "draw";
  mResources::gameInfo = "info";
  mResources::pet = "pet";
  mResources::change_flag = "flag";
  mResources::change_zone = "zone";
  mResources::chat_world = "world";
  mResources::account = "account";
  mResources::option = "option";
  mResources::change_account = "switch";
  mResources::REGISTOPROTECT = "protect";
  mResources::delacc = "delete";
  const Texts base{"flag", "zone", "world", "account", "option", "switch"};
  // Builds the expected list: three fixed entries, the pet entry if there is a pet, six more fixed
  // ones, then the tail. "protect" belongs to the tail while the email is unverified, "delete"
  // when account deletion is on, each independent of the other.
  auto list = [&](bool pet, std::initializer_list<const char*> tail) {
    Texts t{"radar", "draw", "info"};
    if (pet) t.push_back("pet");
    t.insert(t.end(), base.begin(), base.end());
    t.insert(t.end(), tail.begin(), tail.end());
    return t;
  };
  struct Case {
    bool pet, verified, delAcc;
    Texts expected;
  };
  const Case cases[] = {
      {true, false, false, list(true, {"protect"})},           {true, false, true, list(true, {"protect", "delete"})},
      {false, true, false, list(false, {})},                   {false, false, true, list(false, {"protect", "delete"})},
      {true, true, true, list(true, {"delete"})},
  };
  for (const Case& c : cases) {
    Char::myCharz()->havePet = c.pet;
    GameCanvas::isEmailVerified = c.verified;
    SoundMn::IsDelAcc = c.delAcc;
    // The list is rebuilt on every call; entries left from the previous case would break the
    // comparison.
    SoundMn::gI().getSoundOption();
    EXPECT_EQ(Panel::strTool, c.expected) << c.pet << c.verified << c.delAcc;
  }
  // Checks the helper itself with plain numbers: 3 + 1 + 6 + 1 = 11 entries, 12 with "delete"
  // added, and 9 with neither pet nor tail.
  EXPECT_EQ(cases[0].expected.size(), 11u);
  EXPECT_EQ(cases[1].expected.size(), 12u);
  EXPECT_EQ(cases[2].expected.size(), 9u);
}

}  // namespace
