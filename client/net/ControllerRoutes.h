#pragma once
#include <span>

#include "client/net/MessageRoute.h"

namespace CLIENT_NS {

// The routes of each family of message handlers. A family's handlers are
// private to its file (Controller<Family>.cpp) and reached only through
// these tables, from which the dispatcher builds its own.
std::span<const MessageRoute> coreRoutes();      // envelopes and server notices
std::span<const MessageRoute> loginRoutes();     // login answers and account messages
std::span<const MessageRoute> dataRoutes();      // game data versions and resource downloads
std::span<const MessageRoute> mapRoutes();       // map entry
std::span<const MessageRoute> charRoutes();      // the own character and other characters
std::span<const MessageRoute> combatRoutes();    // combat and items on the ground
std::span<const MessageRoute> petRoutes();       // the own disciple
std::span<const MessageRoute> npcRoutes();       // NPC dialogues and the magic bean tree
std::span<const MessageRoute> zoneRoutes();      // the characters and NPCs of the zone
std::span<const MessageRoute> eventRoutes();     // event effects
std::span<const MessageRoute> ownStateRoutes();  // values of the own character sent on their own
std::span<const MessageRoute> menuRoutes();      // menus, dialogs and timed texts the server opens
std::span<const MessageRoute> clanRoutes();      // the own clan, clan searches, emblems and invitations
std::span<const MessageRoute> socialRoutes();    // friends, enemies, top lists, world chat, map transfer
std::span<const MessageRoute> pageRoutes();      // lists of the panel's pages
std::span<const MessageRoute> worldRoutes();     // item confirmations and a player's item options
std::span<const MessageRoute> tradeRoutes();     // shops, trading and the upgrade page

}  // namespace CLIENT_NS
