#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/GuiEvent.h"

namespace platform {

struct Color;
class Font;
class Renderer;
class Texture;

// The desktop file picker: a list of one folder at a time drawn over the
// whole window, which takes all input while it is open. It starts in the
// home folder and lists "..", the sub-folders, then the regular files whose
// extension matches the asked types (hidden entries left out). Arrows, Page
// Up/Down, Home/End move; a click or Space marks a file (a click on a folder
// opens it); Enter returns the marked files in marking order (with none
// marked: opens the folder under the cursor, or returns the file under it);
// Backspace goes up; Esc returns none. An unreadable folder shows empty.
//
// One exists per process. The engine feeds and draws it on the main thread;
// isOpening() and selectedFiles() may be read from any thread.
class FilePicker {
 public:
  static FilePicker& instance();

  // Whether an engine runs to show the picker.
  bool hosted() const { return hosted_.load(std::memory_order_acquire); }
  void setHosted(bool on);

  // The extensions (small letters, no dot) of MIME types: "video/mp4" → mp4,
  // m4v; "image/*" → every picture kind; "*/*" → none, meaning every file.
  static std::vector<std::string> extensionsFor(std::span<const std::string> mimeTypes);

  // Opens the picker; GameError when no engine runs or it is open already.
  void chooseFiles(std::span<const std::string> mimeTypes);
  bool isOpening() const { return opening_.load(std::memory_order_acquire); }
  // The files of the last close (full paths); none before the first one.
  std::optional<std::vector<std::string>> selectedFiles() const;
  // Closes it as Esc does (the window is going).
  void cancel();

  // The folder it opens in; the home folder when empty.
  void setStartFolder(std::filesystem::path folder);

  void handle(const GuiEvent& e);
  void draw(Renderer& renderer);

  // What it shows, for tests and the drawing.
  struct Entry {
    std::string name;
    std::filesystem::path path;
    bool folder = false;
    bool marked = false;
  };
  std::filesystem::path folder() const;
  std::vector<Entry> entries() const;
  int cursor() const;
  // The height of one row; row i of the list (from the top of what shows)
  // starts at (i + 1) rows, below the folder's name.
  int rowHeight() const;

 private:
  FilePicker() = default;
  void list(const std::filesystem::path& folder);
  void finish(std::vector<std::string> files);
  void activate(size_t index, bool byClick);
  void toggleMark(size_t index);
  void moveCursor(int to);
  int rowAt(float y) const;
  int visibleRows() const;
  // The picture of a line of text, made once while the listing stays.
  const std::shared_ptr<Texture>& label(const std::string& text, Color color);

  std::atomic<bool> hosted_{false};
  std::atomic<bool> opening_{false};
  mutable std::mutex mutex_;
  std::filesystem::path startFolder_;
  std::filesystem::path folder_;
  std::vector<std::string> extensions_;
  std::vector<Entry> entries_;
  std::vector<std::string> marks_;  // full paths, in marking order
  std::optional<std::vector<std::string>> selected_;
  int cursor_ = 0;
  int scroll_ = 0;
  int lastHeight_ = 0;
  std::shared_ptr<Font> font_;
  bool fontTried_ = false;
  std::map<std::pair<std::string, uint32_t>, std::shared_ptr<Texture>> labels_;  // by text and RGBA
};

}  // namespace platform
