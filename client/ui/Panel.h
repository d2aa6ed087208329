#pragma once
// The in-game panel: one window class whose pages (bag, chest, body, shop,
// upgrade, trade, tasks, skills, clan, friends, zones, tools, options, the
// disciple and the mod's custom page) are chosen by the page type. A page has
// one or more tabs; a tab is a scrolling list of rows of equal height under a
// 50-pixel information strip and a tab bar, over a money strip.
//
// Two panels per client instance: GameCanvas::panel, docked left, and
// GameCanvas::panel2, made for split views and docked right. The canvas
// ticks and paints both; pages open the second panel themselves. A panel held
// by a shared_ptr stays alive while its tick, keys, paint, actions or close
// run, even when they drop it from its slot.
//
// The source is split by concern: Panel.cpp (layout, opening and closing,
// the tick, page openers, actions), PanelInput.cpp (keys, touch, tab bar,
// lists), PanelPaint.cpp (the frame's painters and the detail pop-up),
// PanelBag.cpp (the bag, chest and disciple lists and their row actions),
// PanelBagPaint.cpp (their rows), PanelItem.cpp (the item detail and the
// comparison with the worn item), PanelShop.cpp and PanelShopPaint.cpp (the
// shop and consignment pages), PanelTrade.cpp (the trade page),
// PanelCombine.cpp (the upgrade page) and PanelCombineEff.cpp (its result
// animation).
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/IActionListener.h"
#include "client/ui/IChatable.h"
#include "client/ui/TabClanIcon.h"

namespace CLIENT_NS {

class Char;
class Clan;
class ClanMessage;
class Command;
class Item;
class mFont;
class mGraphics;
class Image;
class GameInfo;
class InfoItem;
class Member;
class SkillTemplate;
class TaskOrder;
class Scroll;
class TopInfo;

class Panel : public IActionListener, public IChatable, public std::enable_shared_from_this<Panel> {
 public:
  // ---- page types (tabName has one slot per type; 27 is the mod's page)
  static constexpr int TYPE_MAIN = 0;
  static constexpr int TYPE_SHOP = 1;
  static constexpr int TYPE_BOX = 2;
  static constexpr int TYPE_ZONE = 3;
  static constexpr int TYPE_MAP = 4;
  static constexpr int TYPE_CLANS = 5;
  static constexpr int TYPE_INFOMATION = 6;
  static constexpr int TYPE_BODY = 7;
  static constexpr int TYPE_MESS = 8;
  static constexpr int TYPE_ARCHIVEMENT = 9;
  static constexpr int PLAYER_MENU = 10;
  static constexpr int TYPE_FRIEND = 11;
  static constexpr int TYPE_COMBINE = 12;
  static constexpr int TYPE_GIAODICH = 13;
  static constexpr int TYPE_MAPTRANS = 14;
  static constexpr int TYPE_TOP = 15;
  static constexpr int TYPE_ENEMY = 16;
  static constexpr int TYPE_KIGUI = 17;
  static constexpr int TYPE_FLAG = 18;
  static constexpr int TYPE_OPTION = 19;
  static constexpr int TYPE_ACCOUNT = 20;
  static constexpr int TYPE_PET_MAIN = 21;
  static constexpr int TYPE_AUTO = 22;
  static constexpr int TYPE_GAMEINFO = 23;
  static constexpr int TYPE_GAMEINFOSUB = 24;
  static constexpr int TYPE_SPEACIALSKILL = 25;
  static constexpr int kPageTypes = 28;

  // ---- item transfer directions (the first argument of Service::getItem)
  static constexpr int BOX_BAG = 0;
  static constexpr int BAG_BOX = 1;
  static constexpr int BOX_BODY = 2;
  static constexpr int BODY_BOX = 3;
  static constexpr int BAG_BODY = 4;
  static constexpr int BODY_BAG = 5;
  static constexpr int BAG_PET = 6;
  static constexpr int PET_BAG = 7;

  // Rows per bag sub-tab; the main page's bag tab.
  static constexpr int numItem = 20;
  static constexpr int INVENTORY_TAB = 1;

  // ---- action ids of the panel's own commands (perform)
  enum Action : int {
    ACTION_BOX_TO_BAG = 1000,     // chest row: take out
    ACTION_BAG_TO_BOX = 1001,     // bag row: into the chest
    ACTION_BODY_TO_BOX = 1002,    // worn row: into the chest
    ACTION_CLOSE = 1003,          // the close button
    ACTION_WEAR = 2000,           // bag row worn on the body
    ACTION_USE = 2001,            // any other bag row (or a worn row)
    ACTION_TAKE_OFF = 2002,       // worn row: into the bag
    ACTION_THROW = 2003,          // bag or worn row of a left-docked bag
    ACTION_CONFIRM_USE = 2004,    // YES of itemRequest; argument: ItemPlace
    ACTION_GIVE_TO_PET = 2005,    // bag row, with a disciple
    ACTION_PET_TAKE_OFF = 2006,   // disciple's worn row
    ACTION_CLAN_BOX_USE = 2010,   // clan chest row
    ACTION_CLAN_BOX_THROW = 2011,  // clan chest row
    ACTION_OPEN_QUANTITY = 2015,  // OK of the opening-quantity prompt
    ACTION_SALE = 3002,           // bag row sold to a shop
    ACTION_CLOSE_DIALOG = 4005,
    ACTION_USE_FOR_COMBINE = 6000,  // bag row put on the upgrade page
    ACTION_USE_FOR_TRADE = 7000,    // bag row offered on the trade page
  };

  // Where itemRequest's confirmation uses the item.
  struct ItemPlace {
    int where = 0;
    int index = 0;
  };

  // ---- per-instance statics
  static void loadBg();
  static inline std::vector<std::string> strTool;     // tool page rows
  static inline std::vector<std::string> strCauhinh;  // option page rows
  // Reduced-graphics level of the record "lowGraphic".
  static inline int graphics = 0;
  // Panel width: 176 once the game starts (the canvas width when that is 175
  // or less).
  static inline int WIDTH_PANEL = 240;
  // The top-up entry is offered.
  static inline bool CanNapTien = false;
  // Spoken lines also show in the chat bubbles.
  static inline bool isViewChatServer = true;
  // Star pictures of the item detail.
  static inline std::shared_ptr<Image> imgStar, imgMaxStar, imgStar8;
  // Currency icons, the comparison arrows and the option markers.
  static inline std::shared_ptr<Image> imgXu, imgLuong, imgLuongKhoa, imgUp, imgDown;
  static inline std::array<std::shared_ptr<Image>, 4> imgo{};
  // The world-map picture (the map page).
  static inline std::shared_ptr<Image> imgMap;
  // The last comparison with a worn item was not worse.
  static inline bool isUp = true;
  // The shop strip's second greeting line.
  static inline std::string strWantToBuy;
  // ---- equipment set page: the icon cell of an item carrying option 34, 35
  // or 36 (entry 0, 1, 2); color2 on the selected row, color1 on the others.
  static constexpr std::array<int, 3> color1{0x4B5A8C, 0x7A4B8C, 0x8C6A2E};
  static constexpr std::array<int, 3> color2{0x6E82C8, 0xA46EC8, 0xC8983F};

  Panel();
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  // ---- life cycle and layout (Panel.cpp)
  void init();
  // Lays the panel out for `type`: docked left (0), right (1), or in place
  // (any other value keeps the list area and the slide).
  void setType(int position);
  void show();
  // A close request, or a step back to another page; within the opening
  // delay nothing. Drops the second panel (GameCanvas::panel2); a caller that
  // reads the slot again afterwards finds it empty.
  void hide();
  // Closes at once, without the slide.
  void hideNow();
  // One logic tick of a shown panel.
  void update();
  // The row action of the current page, now.
  void doFire();

  // ---- keys and touch (PanelInput.cpp)
  void updateKey();
  // Keys of the panel's own prompt while it is shown.
  void chatTFUpdateKey();
  void updateKeyScrollView();
  void updateKeyInTabBar();
  void updateScroolMouse(int delta);
  // Bag sub-tabs by the left and right keys.
  void updateKeyInvenTab();
  // The bag keys: sub-tabs on the sub-tab row, then the list.
  void updateKeyInventory();
  // The bag lists: main page tab 1, body page tab 0.
  bool isTabInven() const;
  // The selection stands on the bag sub-tab row.
  bool IsTabOption() const;

  // ---- painting (PanelPaint.cpp)
  void paint(mGraphics& g);
  void paintTopInfo(mGraphics& g);
  void paintTab(mGraphics& g);
  void paintBottomMoneyInfo(mGraphics& g);
  void paintScrollArrow(mGraphics& g);
  void paintDetail(mGraphics& g);
  // Sizes and places a detail pop-up for text and makes it the panel's.
  void popUpDetailInit(const std::shared_ptr<ChatPopup>& popup, const std::string& text);

  // ---- actions and prompts
  void perform(int idAction, const std::any& p) override;
  void onChatFromMe(const std::string& text, const std::string& to) override;
  void onCancelChat() override;
  // The server asks to confirm an item action: a yes/no dialog with info.
  void itemRequest(int itemAction, const std::string& info, int where, int index);

  // ---- page openers
  // The main page: tasks, bag, skills, clan, tools.
  void setTypeMain();
  // The chest; on a screen wider than two panels the bag opens beside it.
  void setTypeBox();
  // The body and bag alone, docked right (the second panel of split views).
  void setTypeBodyOnly();
  // The disciple page.
  void setTypePetMain();
  // The zone page of GameScr's zone table.
  void setTypeZone();

  // ---- bag, chest and disciple pages (PanelBag.cpp)
  void setTabInventory(bool resetSelect);
  void setTabBox();
  void setTabPetInventory();
  void setTabPetStatus();
  // Picks the bag sub-tab under the pointer out of total slots.
  void setNewSelected(int total, bool resetSelect);
  void doFireInventory();
  void doFireBox();
  void doFirePetMain();
  void paintInventory(mGraphics& g);
  void paintBox(mGraphics& g);
  void paintPetInventory(mGraphics& g);
  void paintItemBodyBagInfo(mGraphics& g);
  void paintItemBoxInfo(mGraphics& g);

  // ---- item detail (PanelItem.cpp)
  // The detail text of item in the pop-up; the caller sets currItem first.
  void addItemDetail(const std::shared_ptr<Item>& item);
  // The comparison with the worn item of the same kind; options 22 and 23
  // of the item become the stats they stand for.
  static int getCompare(const std::shared_ptr<Item>& item);
  // An item opened in a chosen quantity.
  static bool isOpenableItem(const std::shared_ptr<Item>& item);
  static int GetInventorySelect_body(int selected, int page);
  static bool GetInventorySelect_isbody(int selected, int page, const std::vector<std::shared_ptr<Item>>& body);
  static int GetInventorySelect_bag(int selected, int page, const std::vector<std::shared_ptr<Item>>& body);
  static int GetColor_Item_Upgrade(int level);
  static int GetColor_ItemBg(int code);
  static std::shared_ptr<mFont> GetFont(int colour);

  // ---- character and utility pages: tasks (PanelTask.cpp), skills, special
  // skills, achievements and the disciple's status (PanelSkill.cpp,
  // PanelSkillPaint.cpp), tools, options, account, flags, news and the
  // automatic functions (PanelTools.cpp, PanelToolsPaint.cpp)
  enum PageAction : int {
    ACTION_STAT_NO = 4007,          // NO of a stat confirmation
    ACTION_STAT_1 = 9000,           // one step of the selected stat
    ACTION_SKILL_UPGRADE = 9002,    // where the next level is learnt
    ACTION_SKILL_SHORTCUT = 9003,   // the skill bar editors
    ACTION_SKILL_LEARN = 9004,      // where the skill is learnt
    ACTION_STAT_10 = 9006,          // ten steps
    ACTION_STAT_100 = 9007,         // a hundred steps
    ACTION_CHANGE_ACCOUNT = 10019,  // YES of the guest's change of account
    ACTION_KEEP_ACCOUNT = 10020,    // NO of it
    ACTION_CHANGE_FLAG = 10030,     // the flag row's choice
    ACTION_FLAG_BACK = 10031,       // BACK of the flag row's menu
    ACTION_RESIZE_SCREEN = 170391,  // YES of the screen-size question
  };
  // Potential points for the next critical-chance point, by its level.
  static constexpr std::array<int64_t, 14> t_tiemnang{
      50'000'000LL,      250'000'000LL,     1'250'000'000LL,   5'000'000'000LL,  15'000'000'000LL,
      30'000'000'000LL,  45'000'000'000LL,  60'000'000'000LL,  75'000'000'000LL, 90'000'000'000LL,
      110'000'000'000LL, 130'000'000'000LL, 150'000'000'000LL, 170'000'000'000LL};
  // What a stat row of the skill tab offers for the potential owned.
  struct StatOffer {
    enum Kind { NotEnough, Confirm, Menu } kind = NotEnough;
    int64_t cost1 = 0, cost10 = 0, cost100 = 0;
    // The amount the not-enough dialog names.
    int64_t needed = 0;
    // Steps the menu offers (1, 10 and 100 in order).
    int steps = 0;
  };
  static StatOffer statOffer(const Char& c, int row);
  static inline std::vector<std::string> strAccount;
  // The top-up row opens the operator's web page in this mode, else the
  // top-up screen.
  static constexpr int kTopUpWeb = 2;
  static inline int topUpMode = 0;
  // The record marking a news item read.
  static std::string gameInfoKey(int id);
  // The desktop's screen-size question (YES: ACTION_RESIZE_SCREEN).
  void askChangeScreenSize();
  static inline std::vector<std::string> strAuto;
  // The game news (GAME_INFO).
  static inline MyVector<std::shared_ptr<GameInfo>> vGameInfo;
  std::shared_ptr<GameInfo> infoSelect;
  // The row of the news, friend, enemy or log list last chosen.
  int currInfoItem = 0;
  // The news text shown, in lines of the list width.
  std::vector<std::string> contenInfo;
  int cmyQuest = 0;
  void setTabTask();
  void updateKeyQuest();
  void showTaskDetail(int step);
  void showTaskOrder(const std::shared_ptr<TaskOrder>& order);
  static std::string getSmartTaskLocation(std::string_view text);
  void paintTask(mGraphics& g);
  void setTabSkill();
  void doFireSkill();
  void addSkillDetail(const std::shared_ptr<SkillTemplate>& t);
  void addSkillDetail2(int row);
  void setTypeSpeacialSkill();
  void setTabSpeacialSkill();
  void setTypeArchivement();
  void doFireArchivement();
  void doFirePetStatus();
  void paintSkill(mGraphics& g);
  void paintSpeacialSkill(mGraphics& g);
  void paintArchivement(mGraphics& g);
  void paintPetStatus(mGraphics& g);
  void paintMyInfo(mGraphics& g);
  void paintCharInfo(mGraphics& g, const Char& c);
  void paintPetInfo(mGraphics& g);
  void paintSkillInfo(mGraphics& g);
  void paintPetStatusInfo(mGraphics& g);
  void setTabTool();
  void setTypeOption();
  void setTabOption();
  void setTypeAccount();
  void setTabAccount();
  void setTypeFlag();
  void setTabFlag();
  void setTypeGameInfo();
  void setTypeGameSubInfo();
  void setTypeAuto();
  void setTabAuto();
  void doFireTool();
  void doFireOption();
  void doFireAccount();
  void doFireChangeFlag();
  void doFireGameInfo();
  void doFireAuto() {}
  void paintTools(mGraphics& g);
  void paintOption(mGraphics& g);
  void paintAccount(mGraphics& g);
  void paintFlagChange(mGraphics& g);
  void paintGameInfo(mGraphics& g);
  void paintGameSubInfo(mGraphics& g);
  void paintAuto(mGraphics&) {}
  void paintToolInfo(mGraphics& g);

  // ---- frame state
  bool isShow = false;
  int X = 0, Y = 0, W = 0, H = 0;
  int ITEM_HEIGHT = 24;
  int TAB_W = 0;
  int TAB_W_NEW = 0;
  int cmtoY = 0, cmy = 0, cmdy = 0, cmvy = 0, cmyLim = 0;
  std::vector<int> cmyLast;
  int cmtoX = 0, cmx = 0, cmdx = 0, cmvx = 0;
  std::shared_ptr<Command> left;
  int type = 0;
  int currentTabIndex = 0;
  int startTabPos = 0;
  std::vector<int> lastTabIndex;
  std::vector<std::vector<std::string>> currentTabName;
  std::vector<std::vector<std::string>> mainTabName;
  std::vector<std::vector<std::vector<std::string>>> tabName;
  int currentListLength = 0;
  std::vector<int> lastSelect;
  std::shared_ptr<Item> currItem;
  std::shared_ptr<Command> cmdClose;
  int position = 0;
  int xScroll = 0, yScroll = 0, wScroll = 0, hScroll = 0;
  // The detail pop-up, null when none.
  std::shared_ptr<ChatPopup> cp;
  int idIcon = -1;
  std::optional<std::array<int, 3>> partID;
  std::shared_ptr<Char> charInfo;
  int timeShow = 0;
  int selected = 0;
  int cSelected = 0, newSelected = 0;
  int pointerDownTime = 0, pointerDownFirstX = 0;
  std::array<int, 3> pointerDownLastX{};
  bool pointerIsDowning = false, isDownWhenRunning = false, wantUpdateList = false;
  int waitToPerform = 0;
  int cmRun = 0;
  int keyTouchTab = -1;
  bool justRelease = false;
  int indexMouse = -1;
  bool isClose = false;
  // The panel's own prompt, or null.
  std::shared_ptr<ChatTextField> chatTField;
  // The clan-icon chooser shown over the panel, or null.
  std::shared_ptr<TabClanIcon> tabIcon;
  std::shared_ptr<Scroll> scroll;
  bool isClanOption = false, isChangeZone = false, isSelectPlayerMenu = false, isDoneCombine = true;
  int8_t combineSuccess = -1;
  bool isCompleteEffCombine = true;
  int8_t size_tab = 0;

  // ---- page fields the frame and the built pages use
  int typeShop = -1;
  int selectedTaskIndex = -1;
  int popupW = 140, popupH = 160;
  int mainTabPos = 4, shopTabPos = 50, boxTabPos = 50;
  std::array<int, 3> zoneColor{0x00AA00, 0xE0F812, 0xD80000};
  std::vector<std::string> strStatus;
  int indexSize = 28, indexRow = -1, columns = 6;
  // Filled chest slots (the dispatcher counts them).
  int hasUse = 0;
  // The chest is the clan's.
  bool isBoxClan = false;
  // The item, place and index waiting for an opening quantity.
  std::shared_ptr<Item> currItemOpen;
  int currWhereOpen = 0, currIndexOpen = 0;
  // The trade was accepted (the trade page).
  bool isAccept = false;
  MyVector<std::shared_ptr<Item>> vItemCombine;
  // Empties the upgrade list and unmarks its items.
  void cleanCombine();
  // The player menu's entries.
  MyVector<std::shared_ptr<Command>> vPlayerMenu;
  // The flag page's list (a null slot is no flag).
  MyVector<std::shared_ptr<Item>> vFlag;

  // ---- shop, consignment, trade and upgrade pages (PanelShop.cpp,
  // PanelShopPaint.cpp, PanelTrade.cpp, PanelCombine.cpp, PanelCombineEff.cpp)
  enum ShopAction : int {
    ACTION_BUY_COIN = 3000,
    ACTION_BUY_GOLD = 3001,
    ACTION_CONFIRM_SALE = 3003,  // YES of saleRequest; argument: SaleConfirm
    ACTION_LEARN = 3004,
    ACTION_BUY_SPEC = 3005,
    ACTION_KIGUI_XU = 10012,
    ACTION_KIGUI_LUONG = 10013,
    ACTION_KIGUI_CANCEL = 10014,
    ACTION_KIGUI_COLLECT = 10015,
    ACTION_KIGUI_BUY_COIN = 10016,
    ACTION_KIGUI_BUY_GOLD = 10017,
    ACTION_KIGUI_UP_TOP = 10018,
    ACTION_KIGUI_XU_QUANTITY = 100121,
    ACTION_KIGUI_XU_PRICE = 100122,
    ACTION_KIGUI_LUONG_QUANTITY = 100131,
    ACTION_KIGUI_LUONG_PRICE = 100132,
    ACTION_RUBY_ONE = 11000,
    ACTION_RUBY_MANY = 11001,
    ACTION_RUBY_NO = 11002,
    ACTION_BOX_RECEIVE = 30001,  // also the coin price of a row-number shop
    ACTION_BOX_DELETE = 30002,   // also the gem price of a row-number shop
    ACTION_BOX_RECEIVE_ALL = 30003,
    ACTION_COMBINE_GETOUT = 6001,
    ACTION_CONFIRM_TRADE = 7002,
    ACTION_CLOSE_OFFER = 8000,
  };
  // Kinds of shop (typeShop).
  static constexpr int SHOP_NORMAL = 0;  // last tab the bag, to sell
  static constexpr int SHOP_KIGUI = 2;   // the consignment market
  static constexpr int SHOP_SPEC = 3;    // priced in a special currency
  static constexpr int SHOP_BOX = 4;     // box of received items
  static constexpr int SHOP_BY_ROW = 8;  // bought by row number
  // Market tabs of the consignment shop; its own consignments' list.
  static constexpr int KIGUI_MARKET_TABS = 4;
  static constexpr int KIGUI_OWN_TAB = 4;
  // What the sale confirmation sends back.
  struct SaleConfirm {
    int type = 0;
    int id = 0;
  };

  static inline std::shared_ptr<Image> imgNew;
  // An item row's name: its font by option 41 and its " [+level]" suffix.
  static std::shared_ptr<mFont> itemNameFont(const Item& item);
  static std::string itemLevelSuffix(const Item& item);
  void setTypeShop(int typeShop);
  void setTypeKiGuiOnly();
  bool isTypeShop() const { return type == TYPE_SHOP; }
  void setTabShop();
  void setTabKiGui();
  void doFireShop();
  void paintShop(mGraphics& g);
  void paintShopInfo(mGraphics& g);
  void saleRequest(int type, const std::string& info, int id);
  // Page counters per market tab; a tab outside them has page 0 of 1.
  std::vector<int> maxPageShop, currPageShop;
  int shopPage(int tab) const;
  int shopPages(int tab) const;
  void setShopPage(int tab, int page, int pages);

  void setTypeGiaoDich(const std::shared_ptr<Char>& partner);
  void setTabGiaoDich(bool isMe);
  void updateKeyGiaoDich();
  void doFireGiaoDich();
  void putMoney();
  void putQuantily();
  void paintGiaoDich(mGraphics& g, bool isMe);
  void paintGiaoDichInfo(mGraphics& g);
  MyVector<std::shared_ptr<Item>> vMyGD, vFriendGD;
  int moneyGD = 0, friendMoneyGD = 0;
  bool isLock = false, isFriendLock = false;
  // The trading partner (also the player menu's character).
  std::shared_ptr<Char> charMenu;
  // The server ended the trade: the page closes without cancelling it.
  void endTrade();

  void setTypeCombine();
  void setTabCombine();
  void updateKeyCombine();
  void doFireCombine();
  void paintCombine(mGraphics& g);
  void paintCombineInfo(mGraphics& g);
  void setCombineEff(int kind);
  void updateCombineEff();
  void paintCombineEff(mGraphics& g);
  void setDotStar();
  void paintCombineNPC(mGraphics& g);
  void addTextCombineNPC(int npcTemplate, const std::string& text);
  std::vector<std::string> combineInfo, combineTopInfo;
  int keyTouchCombine = -1;
  int idNPC = 0, typeCombine = 0;
  int xS = 0, yS = 0, rS = 90;
  int angleS = 0, angleO = 0, iAngleS = 0, iDotS = 0, speed = 1, time = 0;
  std::vector<int> xArgS, yArgS, xDotS, yDotS;
  int countUpdate = 0, countR = 0, countWait = 0;
  bool isSpeedCombine = false, isPaintCombine = false;
  int16_t iconID1 = -1, iconID2 = -1, iconID3 = -1;
  std::vector<int16_t> iconID;


  // ---- clan, friends, enemies, messages, top lists, player menu, zones,
  // world map and map transfer: PanelClan.cpp (the clan tab), PanelSocial.cpp
  // (friends, enemies, the message log, top lists, the player menu),
  // PanelZone.cpp (zone list, map transfer), PanelMap.cpp (world map)
  enum SocialAction : int {
    ACTION_JOIN_CLAN = 4000,         // a found clan, or YES of a join question
    ACTION_VIEW_CLAN_MEMBER = 4001,  // a found clan's members
    ACTION_ACCEPT_JOIN = 4002,       // a join request of the own clan: accept
    ACTION_REFUSE_JOIN = 4003,       // ... refuse
    ACTION_DONATE = 4006,            // a bean request: give; argument: message id
    ACTION_CLOSE_DIALOG2 = 4007,
    ACTION_CLAN_LEADER = 5001,       // member row commands; argument: member id
    ACTION_CLAN_CO_LEADER = 5002,
    ACTION_CLAN_DISMISS = 5003,
    ACTION_CLAN_KICK = 5004,
    ACTION_MENU_CLOSE = 8000,
    ACTION_CHAT_PLAYER = 8001,       // argument: player id
    ACTION_DELETE_FRIEND = 8002,
    ACTION_MAKE_FRIEND = 8003,
    ACTION_GOTO_FRIEND = 8004,
    ACTION_DUEL = 9999,
    ACTION_REVENGE = 10000,
    ACTION_DELETE_ENEMY = 10001,
  };
  // Private messages the log keeps.
  static constexpr int kMaxLogChat = 20;
  // The planet pictures are this big.
  static constexpr int kMapW = 250, kMapH = 220;
  // The world map page is offered.
  static inline bool isPaintMap = true;
  // Where each map id sits on its planet's picture, by planet.
  static const std::array<std::vector<int>, 3> mapId, mapX, mapY;
  // The own point, or the task map's, on the planet picture: -1 when the
  // map is not on the picture.
  static int getZIvi();
  static int getYMap();
  static int getZIviTask();
  static int getYMapTask();

  // The main page shows its clan tab (tab 3 of five).
  bool isTabClans() const;
  // The clan tab (main page, tab 3): requests the clan list when there is
  // no own clan and no search yet.
  void setTabClans();
  // The option row and the rows of the clan tab's mode.
  void initTabClans();
  void setTypeFriend();
  void setTabFriend();
  void setTypeEnemy();
  void setTabEnemy();
  void setTypeMessage();
  void setTabMessage();
  void setTypeTop();
  void setTabTop();
  void setTypePlayerMenu(const std::shared_ptr<Char>& c);
  void setTabPlayerMenu();
  // A private or world chat line into the log, newest first.
  void addChatMessage(const std::shared_ptr<InfoItem>& info);
  void addPlayerMenu(const std::shared_ptr<Command>& c);
  // A member's bean request changed: its row shows the new counts.
  void updateRequest(int recieve, int maxCap);
  // The zone list and the map transfer page.
  void setTabZone();
  void setTypeMapTrans();
  void setTabMapTrans();
  // The world map of the own planet; nothing on maps off the pictures.
  void setTypeMap();
  void setTabMap();

  // Row actions, details, prompts and painters of these pages.
  void doFireClanOption();
  void doFireClans();
  void doFireFriend();
  void doFireEnemy();
  void doFireLogMessage();
  void doFireTop();
  void doFireZone();
  void doFireMap();
  void updateKeyClans();
  void updateKeyMap();
  void searchClan();
  void chatClan();
  void creatClan();
  void chagenSlogan();
  void changeIcon();
  void addClanDetail(const Clan& clan);
  void addClanMemberDetail(const Member& m);
  void addMessageDetail(const ClanMessage& m);
  void addFriend(const InfoItem& info);
  void addLogMessage(const InfoItem& info);
  void addThachDauDetail(const TopInfo& t);
  std::shared_ptr<Clan> getCurrClan() const;
  std::shared_ptr<Member> getCurrMember() const;
  std::shared_ptr<ClanMessage> getCurrMessage() const;
  // The clan tab's option at a pointer x, or -1.
  int getCurrClanOtion(int px) const;
  void paintClans(mGraphics& g);
  void paintClanInfo(mGraphics& g);
  void paintFriend(mGraphics& g, const MyVector<std::shared_ptr<InfoItem>>& list);
  void paintLogChat(mGraphics& g);
  void paintTop(mGraphics& g);
  void paintPlayerMenu(mGraphics& g);
  void paintZone(mGraphics& g);
  void paintMapTrans(mGraphics& g);
  void paintMap(mGraphics& g);

  std::vector<std::shared_ptr<Clan>> clans;
  std::shared_ptr<Clan> currClan;
  // Members of the viewed clan, and of the own clan.
  MyVector<std::shared_ptr<Member>> member, myMember;
  // Captions of the clan tab's option row (one or two lines each).
  std::vector<std::vector<std::string>> clansOption;
  std::string clanInfo, clanReport;
  bool isSearchClan = false, isViewMember = false, isMessage = false;
  // The option of the option row under the keys.
  int currClanOption = 0;
  MyVector<std::shared_ptr<InfoItem>> vFriend, vEnemy, logChat;
  MyVector<std::shared_ptr<TopInfo>> vTop;
  std::string topName;
  bool isThachDau = false;
  // The map transfer destinations the server sent last (after a capsule's
  // use, or at a map transfer NPC), empty when none, and their planets.
  // Travel clears mapNames before it uses a capsule and reads it afterwards.
  std::vector<std::string> mapNames, planetNames;
  int cmxMap = 0, cmyMap = 0, cmxMapLim = 0, cmyMapLim = 0;
  int zIvi = -1, yMap = -1, zIviTask = -1, yMapTask = -1;
  int xMove = 0, yMove = 0, pa1 = 0, pa2 = 0;
  bool trans = false;

 private:
  // The last tab of a shop is the bag (ordinary shops) or the own
  // consignments, when no second panel exists.
  bool isShopOwnTab() const;
  // The shop list of a tab, empty outside the lists.
  const std::vector<std::shared_ptr<Item>>& shopList(int tab) const;
  void shopAction(int idAction, const std::any& p);
  void openKiguiPrompt(int idAction, const std::any& p);
  void kiguiPromptAnswer(int idAction);
  // A market page turn of the current tab (-1 back, +1 on); false when the
  // tab does not turn.
  bool requestMarketPage(int step);
  void paintShopRow(mGraphics& g, const std::shared_ptr<Item>& item, int y, bool isSelected);
  void tradeAction(int idAction, const std::any& p);
  void offerItem(const std::shared_ptr<Item>& item);
  // An offered item's menu (close) and detail.
  void showOffered(const std::shared_ptr<Item>& item);
  // The trade prompts' answers; false for another prompt.
  bool tradeAnswer(const std::string& text);
  void openTradePrompt(const std::string& title, const std::string& name, int digits);
  // The trade was cancelled or ended here: closing sends no cancel.
  bool tradeOver = false;
  void combineAction(int idAction, const std::any& p);
  void endCombineEff();
  // The bag as the second panel beside the upgrade page.
  static void openCombineBag();
  bool combineTextShown = false;

  // The listener the panel's menu entries and dialogs carry: for the two
  // canvas panels a fixed forwarder to that slot, so a command that outlives
  // a dropped second panel runs nothing.
  IActionListener* listener();
  // A close request turned into the slide out of view.
  bool slidingOut = false;
  std::shared_ptr<Command> command(const std::string& caption, int action, std::any p = {});
  // Lays the panel out, docked left, as a page of that type with no rows.
  void openEmptyPage(int pageType);
  // "Touch screens" select nothing when a list opens.
  static int noSelection();
  bool isMainTaskTabWithPopUp() const;
  void closeTaskPopUp();
  void moveCamera();
  // The opening delay's check and the clean-up of hide and hideNow (the duel
  // withdrawal only for hide); false within the delay.
  bool closeCommon(bool withdrawDuel);
  // What hide and hideNow end with: the second panel dropped, the pointer
  // and keys cleared, a dead character's revive choice.
  void closeFinish();
  void loadCurrentTab();
  void doFireMain();
  // The page's own keys after the tab bar.
  void updatePageKeys();
  // Painting of the current page's list.
  void paintPage(mGraphics& g);
  std::string headerText() const;
  int clampScroll(int offset) const;
  // Text in font, when the font is loaded.
  static void drawText(const std::shared_ptr<mFont>& font, mGraphics& g, std::string_view text, int x, int y,
                       int align);
  int rowAt(int offset) const;
  // The list of this bag page (chest section or bag) after a sub-tab change.
  void reloadItemList(bool resetSelect);
  bool isChestSection() const;
  // k of the selected row: page × 20 + row - 1.
  int selectedEntry() const;
  // The item the selected row of the bag list stands for, with bounds.
  std::shared_ptr<Item> bagEntry(int k) const;
  void startItemMenu(const MyVector<std::shared_ptr<Command>>& list);
  void bagAction(int idAction, const std::any& p);
  void openQuantityPrompt(const std::shared_ptr<Item>& item, int where, int index);
  void paintItemRows(mGraphics& g, const std::vector<std::shared_ptr<Item>>& list, int wornSlots);
  void paintItemRow(mGraphics& g, const std::shared_ptr<Item>& item, int y, bool isSelected, bool worn);
  void paintSubTabs(mGraphics& g);
  void paintOptItem(mGraphics& g, const std::shared_ptr<Item>& item, int x, int y);
  void paintOptSlotItem(mGraphics& g, const std::shared_ptr<Item>& item, int x, int y);

  // ---- clan, social, zone and map pages
  void socialAction(int idAction, const std::any& p);
  bool chatAnswer(const std::string& text);
  // A zone or transfer choice sent once the panel slid out: a row outside
  // the list sends nothing.
  void sendZoneChoice();
  void setListRows(int rows);
  // A list of rows shown from its top, nothing selected.
  void startList(int rows);
  int clanRows() const;
  // The prompts of the panel's chat line for these pages.
  enum Prompt : int { PROMPT_NONE = 0, PROMPT_SEARCH_CLAN, PROMPT_CHAT_CLAN, PROMPT_CREATE_CLAN, PROMPT_SLOGAN,
                      PROMPT_CHAT_PLAYER };
  // The prompt the panel's chat line is open for.
  int promptFor = PROMPT_NONE;
  // The player a private chat prompt writes to.
  int chatTo = -1;

  // ---- task, skill, achievement, disciple and utility pages
  // The character and utility pages' commands and prompt answers; false for
  // an action or prompt that is not theirs.
  bool pageAction(int idAction, const std::any& p);
  bool pageChat(const std::string& text);
  bool toolAction(int idAction, const std::any& p);
  // The screen-size change: the record store cleared but for the login,
  // guest, sound and aura records, and the application quits.
  void resizeScreen();
  void fireTaskRow();
  void spendPotential(int steps);
  // The panel's prompt, empty, opened for an answer of this kind (kept in
  // strChat), with this input type and OK caption.
  void openPrompt(const std::string& title, const std::string& kind, int inputType, const std::string& okCaption);
  // Lays the panel out in place as a page of that type, its list from
  // loader, without a slide.
  void openInPlace(int pageType, void (Panel::*loader)());
  void setTabGameInfo();
  void setTabGameSubInfo();
  // A list of rows rows of height rowHeight from the top.
  void openList(int rows, int rowHeight);
  // Paints the visible rows of the list: the row's background (selected or
  // not), then `row` with its index and top.
  void paintRows(mGraphics& g, const std::function<void(int row, int y)>& row);
  // Text rows in the list's rows: one line a row, or with `second` a bold
  // first line over a grey second line.
  void paintTextRows(mGraphics& g, const std::vector<std::string>& first, const std::vector<std::string>& second = {});
};

}  // namespace CLIENT_NS
