#pragma once
// The layout of the five on-screen controls of touch devices (fire, focus,
// beans, analog pad, skill bar), kept per client in the record store,
// handed to the game screen, and its full-screen editor.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "client/core/Tab.h"
#include "mod/look/TouchButton.h"

namespace CLIENT_NS {

class mGraphics;
class Image;
struct ModMenuItemFunctionConfig;

class TouchConfig {
 public:
  // The controls by id, which is also their place in allButtons().
  static constexpr int kFire = 0, kFocus = 1, kBeans = 2, kPad = 3, kSkill = 4;
  static constexpr int kButtons = 5;
  static constexpr int HEADER_H = 34;
  static constexpr const char* kRecord = "custom_touch_btn_v1";

  // The client's layout, made on first use: the defaults, then the stored
  // record (which, when present, is applied to the game screen at once).
  static TouchConfig& gI();
  // A fresh start of the client: the layout object and the editor and
  // customised flags are dropped; the next gI() makes them anew.
  static void resetInstance();

  // The editor runs: the game screen's tick runs only UpdateEdit.
  static inline bool isEditing = false;
  // The layout has been applied to the game screen: it places the controls
  // from here from now on.
  static inline bool isCustomized = false;

  TouchButton btnFire, btnFocus, btnHP, btnPad, btnSkill;
  // The five in hit-test and drawing order.
  std::array<TouchButton*, kButtons> allButtons() { return {&btnFire, &btnFocus, &btnHP, &btnPad, &btnSkill}; }
  int selectedIndex = -1;
  bool isDragging = false;
  int dragOffsetX = 0, dragOffsetY = 0;
  std::string backupState;

  // Every control at its defaults for the current canvas size.
  void InitDefaultButtons();
  // The record, when present and not empty: imported, then applied. An
  // error is logged and the layout stays as it was.
  void Load();
  void Save();
  // "cx,cy,scale" per control joined by "|", the scale in its shortest form
  // with a decimal point.
  std::string ExportString() const;
  // Five groups or more: each of the first five read into its control, its
  // centre then kept on the canvas; fewer change nothing.
  void ImportString(std::string_view data);
  // One group: at least three fields, else the control is unchanged; a
  // field that does not read leaves its value; the scale is clamped to
  // 0.6 .. 1.6 and a NaN or infinite one is not read.
  static void ParseBtn(std::string_view str, TouchButton& btn);

  // Writes the layout into the game screen's controls and skill bar.
  void ApplyToGame();
  void ApplySkillBar();
  // The default centres for the current canvas size; the centres stay.
  void EnsureDefaults();

  // The editor (TouchConfigEdit.cpp). While it runs the game screen shows
  // the layout being edited; cancelling puts back the layout and what the
  // game screen placed before it opened.
  void StartEdit();
  void CancelEdit();
  void SaveAndClose();
  void ResetAll();
  void UpdateEdit();
  void PaintEdit(mGraphics& g);
  // The control's name in the editor, in the mod's language.
  static const std::string& ButtonName(int id);
  // Chat command "caiphim", "cp", "nut".
  static void ChatCmdStartEdit();
  // The mod menu's item that starts the editor ("CustomTouchControls").
  static std::shared_ptr<ModMenuItemFunctionConfig> CustomTouchControlsItem();

  // Draws a button image enlarged by scale around its centre as the anchor
  // places it; the image's texture is switched to smooth sampling for good.
  static void DrawScaled(mGraphics& g, const std::shared_ptr<Image>& img, int x, int y, float scale, int anchor);

 private:
  TouchConfig();
  // The canvas size the defaults follow; the device screen's before the
  // canvas has one.
  static int canvasW();
  static int canvasH();
  // The default control of id for a canvas of w x h.
  static TouchButton defaultButton(int id, int w, int h);
  // The scale one step up or down, rounded to one decimal and kept in range.
  static float stepScale(float scale, float step);
  TouchButton* selected();
  // The game screen's placement when the editor opened (TouchConfigEdit.cpp).
  struct GamePlacement;
  std::shared_ptr<const GamePlacement> beforeEdit_;
  static inline std::unique_ptr<TouchConfig> instance_;
};

}  // namespace CLIENT_NS
