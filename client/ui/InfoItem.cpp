/*
 * Builds entries with the default font and 70 ticks, or with the caller's font and ticks.
 */
#include "client/ui/InfoItem.h"

#include "client/ui/mFont.h"

namespace CLIENT_NS {

InfoItem::InfoItem(std::string text) : s(std::move(text)), f(mFont::tahoma_7_green2) {}

InfoItem::InfoItem(std::string text, std::shared_ptr<mFont> font, int ticks)
    : s(std::move(text)), f(std::move(font)), speed(ticks) {}

}  // namespace CLIENT_NS
