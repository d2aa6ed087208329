#include "client/ui/InfoItem.h"

#include "client/ui/mFont.h"

namespace CLIENT_NS {

InfoItem::InfoItem(std::string text) : s(std::move(text)), f(mFont::tahoma_7_green2) {}

InfoItem::InfoItem(std::string text, std::shared_ptr<mFont> font, int ticks)
    : s(std::move(text)), f(std::move(font)), speed(ticks) {}

std::shared_ptr<Char> InfoItem::charInfo() const { return speaker_ ? speaker_ : ownBubbleSpeaker_.lock(); }

void InfoItem::setCharInfo(std::shared_ptr<Char> speaker, bool inOwnBubble) {
  if (inOwnBubble) {
    ownBubbleSpeaker_ = speaker;
    speaker_.reset();
  } else {
    speaker_ = std::move(speaker);
    ownBubbleSpeaker_.reset();
  }
}

}  // namespace CLIENT_NS
