#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/ui/IActionListener.h"
#include "client/ui/InfoItem.h"

namespace CLIENT_NS {

class Char;
class Image;
class mFont;
class mGraphics;

// A bubble with a queue of lines: the notification ticker's bubble and the
// chat bubble over every character. The entry shown is the queue's first.
class Info : public IActionListener {
 public:
  // Type 1 entries stay until something removes them.
  static constexpr int FOREVER = 10000000;

  MyVector<std::shared_ptr<InfoItem>> infoWaitToShow;
  std::shared_ptr<InfoItem> info;
  int p1 = 5, p2 = 0, p3 = 0;
  int x = 0;
  int strWidth = 0;
  int limLeft = 2;
  int hI = 20;
  int xChar = 0, yChar = 0;
  int sayWidth = 100;
  int sayRun = 0;
  std::vector<std::string> says;
  int cx = 0, cy = 0, ch = 0;
  // The anchor is in world coordinates.
  bool outSide = false;
  int f = 0, tF = 0;
  std::shared_ptr<Image> img;
  // Ticks the shown entry has been shown; idle ticks left.
  int time = 0;
  int timeW = 0;
  int type = 0;
  int X = 0, Y = 0, W = 0, H = 0;

  static inline std::shared_ptr<Image> gocnhon;

  Info();

  // Queues an entry: type 0 plain (shown for its length in ticks, at least
  // 70), 1 until removed, 3 a timed chat line. A speaker's line also goes to
  // the main panel's chat messages.
  void addInfo(const std::string& s, int Type, std::shared_ptr<Char> cInfo, bool isChatServer);
  void addInfo(const std::string& s, int speed, std::shared_ptr<mFont> f);
  // Lays out the shown entry.
  void getInfo();
  // Times the shown entry (characters' bubbles).
  void update();
  void paint(mGraphics& g, int x, int y, int dir);
  void hide();
  // Drops up to n of the oldest entries; when the shown one goes, the next
  // entry is shown from its start.
  void dropOldest(int n);
  bool isEmpty() const;
  // 1000: a reply on the chat line.
  void perform(int idAction, const std::any& p) override;
  void onCancelChat() {}

 private:
  void showFirst();
  void paintRows(mGraphics& g, int ax, int ay);
  void paintSpoken(mGraphics& g, int k);
};

}  // namespace CLIENT_NS
