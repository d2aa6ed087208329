#pragma once
// Probes of the chat commands compiled into each instance (see InstanceProbe.h).
#include <functional>
#include <string>

#define TWINTAB_DECLARE_COMMAND_PROBE(NS)                                        \
  namespace NS::cmdprobe {                                                       \
  int runSpeed();                      /* Utils::myCharSpeed */                  \
  bool chatShown();                    /* the game screen's chat line is open */ \
  void fillChat(const std::string& line); /* the open chat line's text */        \
  std::string chatText();                                                        \
  std::string lastInfo();              /* the newest info-line notice */         \
  bool handleChatText(const std::string& line); /* the chat hook's answer */     \
  std::string firstChatFullName();     /* of the first registered record */      \
  /* true once the instance's frame has run what was queued to it before */      \
  std::function<bool()> queueRan();                                              \
  }

TWINTAB_DECLARE_COMMAND_PROBE(Game1)
TWINTAB_DECLARE_COMMAND_PROBE(Game2)
