#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "client/core/Tab.h"
#include "client/ui/Command.h"
#include "client/ui/IActionListener.h"

namespace CLIENT_NS {

class IChatable;
class TField;
class mGraphics;

// The text prompt: a framed box with a title, one text field and the OK and
// close buttons. It hands the text to its owner (IChatable), which it does
// not own; each opening replaces the owner. One shared instance per client
// (gI); the panel keeps its own.
class ChatTextField : public IActionListener {
 public:
  static ChatTextField& gI();

  std::shared_ptr<TField> tfChat;
  bool isShow = false;
  IChatable* parentScreen = nullptr;
  int64_t lastChatTime = 0;
  // OK (8000) and close (8001); the close caption reads "delete" while the
  // field holds text.
  std::shared_ptr<Command> left, right, center;
  int x = 0, y = 0, w = 0, h = 0;
  int yBegin = 0, yUp = 0;
  std::string to;
  // Title tag the openers name their prompt with; not drawn.
  std::string strChat = "Chat ";

  ChatTextField();
  ChatTextField(const ChatTextField&) = delete;
  ChatTextField& operator=(const ChatTextField&) = delete;

  void initChatTextField();
  void startChat(IChatable* parentScreen, const std::string& to);
  // As startChat, keeping the close button's caption.
  void startChat2(IChatable* parentScreen, const std::string& to);
  // Opened by the first key typed on the world; shown only when it made text.
  void startChat(int firstCharacter, IChatable* parentScreen, const std::string& to);
  void keyPressed(int keyCode);
  void update();
  void paint(mGraphics& g);
  // Empties and hides the line; the owner is not told.
  void close();
  void perform(int idAction, const std::any& p) override;

 private:
  // Hides the line; its field gives up the keyboard focus, so the keys that
  // wait for no field having focus (Tab) work again.
  void hide();
  void open(IChatable* parentScreen, const std::string& to, bool resetCaption);
  void showField();
};

}  // namespace CLIENT_NS
