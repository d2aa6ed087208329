#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <memory>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/IActionListener.h"
#include "client/ui/TField.h"

namespace CLIENT_NS {

class Command;
class mGraphics;

// The personal-information form the server asks for: contact, full name,
// date of birth, permanent address and the identity card or passport with
// the date and place it was issued, over the login road's scenery. OK sends
// the nine values only when all are filled; "Thoát" drops the main
// connection and goes back to the server list. The typed values are never
// logged.
//
// One per instance (GameCanvas::registerScr), made by the first request and
// shown again, with what was typed, by every later one.
class RegisterScreen : public mScreen, public IActionListener {
 public:
  // Action ids of perform.
  enum Action : int {
    ACTION_LEAVE = 1003,
    ACTION_OK = 2008,
  };
  // The fields in focus order.
  enum Field : int {
    USER, NGAY, THANG, NAM, DIACHI, CMND, NGAYCAP, NOICAP, SODT,
    FIELD_COUNT,
  };
  // The text shown when a field is empty at OK.
  static constexpr const char* kFillAll = "Vui lòng điền đầy đủ thông tin";
  // The form's box.
  static constexpr int kBoxW = 240, kBoxH = 233;

  // haveName 1 fills every field with a sample value.
  explicit RegisterScreen(int8_t haveName);

  int8_t haveName = 0;
  std::shared_ptr<TField> tfUser, tfNgay, tfThang, tfNam, tfDiachi, tfCMND, tfNgayCap, tfNoiCap, tfSodt;
  // The focused field (index of Field), -1 for none.
  int focus = 0;
  std::shared_ptr<Command> cmdOK, cmdFogetPass;
  // Top-left of the box.
  int xLog = 0, yLog = 0;

  // The field at a focus index.
  TField& field(int index) const { return *fields_[static_cast<size_t>(index)]; }

  // Stops the sounds and focuses the first field (none on a touch device).
  void switchToMe() override;
  // A hidden form's field must not keep the keyboard.
  void unLoad() override;
  void update() override;
  void updateKey() override;
  void keyPress(int keyCode) override;
  void paint(mGraphics& g) override;
  void perform(int idAction, const std::any& p) override;

 private:
  void focusField(int index, bool withKeyboard);
  void layout();
  void paintAgeNotice(mGraphics& g) const;
  void paintVersion(mGraphics& g) const;

  std::array<TField*, FIELD_COUNT> fields_{};
};

}  // namespace CLIENT_NS
