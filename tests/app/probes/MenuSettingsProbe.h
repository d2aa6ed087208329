#pragma once
// Probes of the mod menu's stored settings compiled into each instance (see
// InstanceProbe.h).

#define TWINTAB_DECLARE_MENU_SETTINGS_PROBE(NS)                             \
  namespace NS::menusettingsprobe {                                         \
  void initialise();         /* builds the catalogue, applies the files */  \
  void save();               /* the menu's settings save */                 \
  void setCharSpeed(int v);  /* the instance's own character speed */       \
  int charSpeed();                                                          \
  void forget();             /* no catalogue again, the speed back to 4 */  \
  }

TWINTAB_DECLARE_MENU_SETTINGS_PROBE(Game1)
TWINTAB_DECLARE_MENU_SETTINGS_PROBE(Game2)
