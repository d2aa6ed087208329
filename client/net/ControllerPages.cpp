// The lists of the panel's character and utility pages the server sends:
// achievements, special skills and the game news. Each message is read whole
// before anything changes, so a short one leaves the shown list as it was.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Cmd.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/Message.h"
#include "client/net/myReader.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Archivement.h"
#include "client/world/Char.h"
#include "client/world/GameInfo.h"
#include "platform/Text.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

// Fewest bytes of an entry: two empty texts and the fixed fields.
constexpr int kArchiveBytes = 2 + 2 + 2 + 1 + 1;
constexpr int kSpecialTabBytes = 2 + 1;
constexpr int kSpecialSkillBytes = 2 + 2;
constexpr int kGameInfoBytes = 2 + 2 + 2;
enum ArchiveAction { ARCHIVE_LIST = 0, ARCHIVE_RECEIVED = 1 };
enum SpecialAction { SPECIAL_OWN = 0, SPECIAL_LIST = 1 };

Panel& mainPanel() {
  if (!GameCanvas::panel) GameCanvas::panel = std::make_shared<Panel>();
  return *GameCanvas::panel;
}

// byte action; 0: ubyte n, n × (UTF text, UTF reward, short gems, bool done,
// bool received), the achievement page opens; 1: byte index, that reward
// was taken.
void onArchivement(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  auto& list = Char::myCharz()->arrArchive;
  if (action == ARCHIVE_RECEIVED) {
    const int index = r.readSByte();
    if (index >= 0 && static_cast<size_t>(index) < list.size() && list[static_cast<size_t>(index)]) {
      list[static_cast<size_t>(index)]->isRecieve = true;
    }
    return;
  }
  if (action != ARCHIVE_LIST) return;
  const int n = r.readUnsignedByte();
  r.checkCount(n, kArchiveBytes, "achievements");
  std::vector<std::shared_ptr<Archivement>> read;
  for (int i = 0; i < n; ++i) {
    auto a = std::make_shared<Archivement>();
    a->info1 = r.readUTF();
    a->info2 = r.readUTF();
    a->money = r.readShort();
    a->isFinish = r.readBool();
    a->isRecieve = r.readBool();
    read.push_back(std::move(a));
  }
  list = std::move(read);
  Panel& panel = mainPanel();
  panel.setTypeArchivement();
  panel.show();
}

// byte type; 0: short icon, UTF text: the own special skill; 1: ubyte n
// tabs, each UTF caption (lines split at "\n"), ubyte m, m × (short icon,
// UTF text): the special-skill page opens.
void onSpeacialSkill(Message& msg) {
  myReader& r = msg.reader();
  const int type = r.readSByte();
  Char& me = *Char::myCharz();
  if (type == SPECIAL_OWN) {
    const int16_t icon = r.readShort();
    std::string info = r.readUTF();
    me.imgSpeacialSkillMe = icon;
    me.infoSpeacialSkillMe = std::move(info);
    return;
  }
  if (type != SPECIAL_LIST) return;
  const int tabs = r.readUnsignedByte();
  r.checkCount(tabs, kSpecialTabBytes, "special-skill tabs");
  std::vector<std::vector<std::string>> captions, infos;
  std::vector<std::vector<int16_t>> icons;
  for (int t = 0; t < tabs; ++t) {
    captions.push_back(platform::text::splitCopy(r.readUTF(), '\n'));
    const int n = r.readUnsignedByte();
    r.checkCount(n, kSpecialSkillBytes, "special skills");
    auto& tabIcons = icons.emplace_back();
    auto& tabInfos = infos.emplace_back();
    for (int i = 0; i < n; ++i) {
      tabIcons.push_back(r.readShort());
      tabInfos.push_back(r.readUTF());
    }
  }
  me.infoSpeacialSkill = std::move(infos);
  me.imgSpeacialSkill = std::move(icons);
  Panel& panel = mainPanel();
  if (captions.empty()) captions.push_back({""});
  panel.tabName[Panel::TYPE_SPEACIALSKILL] = std::move(captions);
  panel.setTypeSpeacialSkill();
  panel.show();
}

// byte n, n × (short id, UTF title, UTF text): the game news; an item read
// before is marked so from the records.
void onGameInfo(Message& msg) {
  myReader& r = msg.reader();
  const int n = r.readSByte();
  r.checkCount(n, kGameInfoBytes, "game news");
  MyVector<std::shared_ptr<GameInfo>> read;
  for (int i = 0; i < n; ++i) {
    auto info = std::make_shared<GameInfo>();
    info->id = r.readShort();
    info->main = r.readUTF();
    info->content = r.readUTF();
    read.addElement(std::move(info));
  }
  for (const auto& info : read) info->hasRead = Rms::loadRMSInt(Panel::gameInfoKey(info->id)) == 1;
  Panel::vGameInfo = std::move(read);
}

constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::ARCHIVEMENT, &onArchivement, nullptr},
    {Table::First, Cmd::GAME_INFO, &onGameInfo, nullptr},
    {Table::First, Cmd::SPEACIAL_SKILL, &onSpeacialSkill, nullptr},
};

}  // namespace

std::span<const MessageRoute> pageRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
