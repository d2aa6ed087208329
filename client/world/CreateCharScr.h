#pragma once
#include <any>
#include <array>
#include <memory>
#include <vector>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/IActionListener.h"

namespace CLIENT_NS {

class Char;
class TField;
class mGraphics;

// The screen on which an account without a character makes one: a name,
// one of three genders and one of three hair styles, shown on that gender's
// home map. One per instance (gI); the server's login answers leave it.
class CreateCharScr : public mScreen, public IActionListener {
 public:
  static constexpr int ACTION_OK = 8000;
  static constexpr int ACTION_BACK = 8001;
  static constexpr int ACTION_LEAVE = 10019;
  static constexpr int ACTION_STAY = 10020;
  // Names of 5 to 15 characters are sent.
  static constexpr int MIN_NAME = 5;
  static constexpr int MAX_NAME = 15;
  // The creation map of each gender.
  static constexpr std::array<int, 3> mapID = {39, 40, 41};

  // Hair part ids by gender, and the preview's leg and body parts.
  static constexpr std::array<std::array<int, 3>, 3> hairID = {{{64, 30, 31}, {9, 29, 32}, {6, 27, 28}}};
  static constexpr std::array<int, 3> defaultLeg = {2, 13, 8};
  static constexpr std::array<int, 3> defaultBody = {1, 12, 7};

  static inline std::shared_ptr<CreateCharScr> instance;
  // Set by the login answer that opens the screen.
  static inline bool isCreateChar = false;
  static inline std::shared_ptr<TField> tAddName;
  static inline int indexGender = 0;
  static inline int indexHair = 0;
  // Focused row: 0 the name, 1 the gender, 2 the hair style.
  static inline int selected = 0;

  static std::shared_ptr<CreateCharScr> gI();

  // Loads the three creation maps and makes the name field and commands.
  CreateCharScr();

  // Random gender and hair, that gender's map, the name field focused.
  void switchToMe() override;
  void unLoad() override;
  // Keys are typed into the name while its row has the focus.
  void keyPress(int keyCode) override;
  bool typesIntoField() const override;
  void update() override;
  void updateKey() override;
  void paint(mGraphics& g) override;
  void perform(int idAction, const std::any& p) override;

  // Makes the chosen gender's creation map current.
  void doChangeMap();

  // The scenery background of each gender's map.
  std::array<int, 3> bgID{};
  // Layout: the rows' box, its first row and the row pitch; the preview's
  // feet in map pixels.
  int xBox = 0, wBox = 0, yBegin = 0, disY = 0;
  int cx = 0, cy = 0;

 private:
  // A background item of a creation map at its pixel position.
  struct MapItem {
    int templateId = 0;
    int x = 0;
    int y = 0;
  };
  struct CreationMap {
    int tmw = 0;
    int tmh = 0;
    std::vector<int> maps;
    int tileID = 0;
    std::vector<MapItem> items;
  };

  void loadCreationMap(size_t gender);
  void layout();
  // Row i of the box: top and height.
  int rowY(int row) const { return yBegin + row * disY; }
  void stepGender(int d);
  void stepHair(int d);
  void paintItems(mGraphics& g) const;
  void paintRows(mGraphics& g);

  std::array<CreationMap, 3> maps_;
  std::shared_ptr<Char> preview_;
  std::shared_ptr<Command> cmdOK_, cmdBack_;
};

}  // namespace CLIENT_NS
