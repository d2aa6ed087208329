#include "platform/FilePicker.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <system_error>

#include "platform/Font.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/Texture.h"
#include "platform/Utf8.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kFontPoints = 12;
constexpr int kRowPadding = 6;
constexpr int kTextInset = 8;
constexpr int kMinRowHeight = 16;
constexpr int kHeaderRows = 1;
constexpr int kPrimaryButton = 0;
constexpr const char* kUp = "..";
const Color kBackground = Color::fromRgb(0x101820, 235);
const Color kHeader = Color::fromRgb(0x2A3A4A);
const Color kCursor = Color::fromRgb(0x3C6E9E);
const Color kMarked = Color::fromRgb(0xE0B040);
const Color kFolderText = Color::fromRgb(0x9FD0FF);
const Color kFileText = Color::fromRgb(0xFFFFFF);

std::string smallLetters(std::string_view s) {
  std::u32string out = utf8::decode(s);
  for (char32_t& c : out) c = text::foldCase(c);
  return utf8::encode(out);
}

fs::path homeFolder() {
  for (const char* name : {"HOME", "USERPROFILE"}) {
    if (const char* v = std::getenv(name); v && *v) return v;
  }
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  return ec ? fs::path("/") : here;
}

}  // namespace

FilePicker& FilePicker::instance() {
  // Made once and never destroyed: a waiting thread may read it at exit.
  static FilePicker* picker = new FilePicker();
  return *picker;
}

void FilePicker::setHosted(bool on) {
  if (!on) cancel();
  hosted_.store(on, std::memory_order_release);
}

std::vector<std::string> FilePicker::extensionsFor(std::span<const std::string> mimeTypes) {
  static const std::map<std::string, std::vector<std::string>> kByType{
      {"video/mp4", {"mp4", "m4v"}},
      {"video/webm", {"webm"}},
      {"video/*", {"mp4", "m4v", "webm", "mkv", "mov", "avi"}},
      {"image/png", {"png"}},
      {"image/jpeg", {"jpg", "jpeg"}},
      {"image/gif", {"gif"}},
      {"image/bmp", {"bmp"}},
      {"image/webp", {"webp"}},
      {"image/*", {"png", "jpg", "jpeg", "gif", "bmp", "webp"}},
  };
  std::vector<std::string> out;
  for (const std::string& type : mimeTypes) {
    const std::string t = smallLetters(type);
    if (t == "*/*") return {};
    if (const auto it = kByType.find(t); it != kByType.end()) {
      for (const auto& e : it->second) {
        if (std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
      }
    } else {
      Log::warning("file picker: no extensions known for " + type);
    }
  }
  return out;
}

void FilePicker::chooseFiles(std::span<const std::string> mimeTypes) {
  if (!hosted()) throw GameError("the file picker has no window to show in");
  if (isOpening()) throw GameError("the file picker is open already");
  const std::lock_guard lock(mutex_);
  extensions_ = extensionsFor(mimeTypes);
  marks_.clear();
  selected_.reset();
  list(startFolder_.empty() ? homeFolder() : startFolder_);
  opening_.store(true, std::memory_order_release);
}

std::optional<std::vector<std::string>> FilePicker::selectedFiles() const {
  const std::lock_guard lock(mutex_);
  return selected_;
}

void FilePicker::cancel() {
  if (!isOpening()) return;
  const std::lock_guard lock(mutex_);
  finish({});
}

void FilePicker::setStartFolder(fs::path folder) {
  const std::lock_guard lock(mutex_);
  startFolder_ = std::move(folder);
}

fs::path FilePicker::folder() const {
  const std::lock_guard lock(mutex_);
  return folder_;
}

std::vector<FilePicker::Entry> FilePicker::entries() const {
  const std::lock_guard lock(mutex_);
  return entries_;
}

int FilePicker::cursor() const {
  const std::lock_guard lock(mutex_);
  return cursor_;
}

void FilePicker::finish(std::vector<std::string> files) {
  selected_ = std::move(files);
  entries_.clear();
  labels_.clear();
  opening_.store(false, std::memory_order_release);
}

void FilePicker::list(const fs::path& folder) {
  std::error_code ec;
  fs::path f = fs::absolute(folder, ec).lexically_normal();
  if (ec) f = folder;
  if (f.has_relative_path() && f.filename().empty()) f = f.parent_path();
  folder_ = f;
  entries_.clear();
  labels_.clear();
  cursor_ = scroll_ = 0;
  if (f.has_relative_path()) entries_.push_back({kUp, f.parent_path(), true, false});
  std::vector<Entry> folders, files;
  fs::directory_iterator it(f, fs::directory_options::skip_permission_denied, ec);
  if (ec) {
    Log::warning("file picker: cannot list " + f.string() + ": " + ec.message());
    return;
  }
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    std::error_code kindError;
    if (it->is_directory(kindError)) {
      folders.push_back({name, it->path(), true, false});
    } else if (it->is_regular_file(kindError)) {
      std::string ext = smallLetters(it->path().extension().string());
      if (!ext.empty()) ext.erase(0, 1);
      if (extensions_.empty() || std::find(extensions_.begin(), extensions_.end(), ext) != extensions_.end()) {
        files.push_back({name, it->path(), false, false});
      }
    }
  }
  if (ec) Log::warning("file picker: listing " + f.string() + " stopped: " + ec.message());
  const auto byName = [](const Entry& a, const Entry& b) { return a.name < b.name; };
  std::sort(folders.begin(), folders.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  for (auto& e : files) e.marked = std::find(marks_.begin(), marks_.end(), e.path.string()) != marks_.end();
  entries_.insert(entries_.end(), folders.begin(), folders.end());
  entries_.insert(entries_.end(), files.begin(), files.end());
}

void FilePicker::toggleMark(size_t index) {
  Entry& e = entries_[index];
  if (e.folder) return;
  const std::string path = e.path.string();
  e.marked = !e.marked;
  if (e.marked) {
    marks_.push_back(path);
  } else {
    std::erase(marks_, path);
  }
}

void FilePicker::activate(size_t index, bool byClick) {
  const Entry e = entries_[index];
  if (e.folder) {
    list(e.path);
  } else if (byClick) {
    toggleMark(index);
  } else {
    finish({e.path.string()});
  }
}

void FilePicker::moveCursor(int to) {
  if (entries_.empty()) return;
  cursor_ = std::clamp(to, 0, static_cast<int>(entries_.size()) - 1);
  const int rows = visibleRows();
  if (cursor_ < scroll_) scroll_ = cursor_;
  if (cursor_ >= scroll_ + rows) scroll_ = cursor_ - rows + 1;
}

int FilePicker::rowHeight() const {
  return font_ ? std::max(font_->lineHeight() + kRowPadding, kMinRowHeight) : kMinRowHeight + kRowPadding;
}

int FilePicker::visibleRows() const {
  return std::max(1, lastHeight_ / rowHeight() - kHeaderRows);
}

int FilePicker::rowAt(float y) const {
  const int row = static_cast<int>(y) / rowHeight() - kHeaderRows;
  if (y < 0 || row < 0) return -1;
  const int index = scroll_ + row;
  return index < static_cast<int>(entries_.size()) ? index : -1;
}

void FilePicker::handle(const GuiEvent& e) {
  if (!isOpening()) return;
  const std::lock_guard lock(mutex_);
  const int page = visibleRows();
  const auto here = static_cast<size_t>(cursor_);
  switch (e.type) {
    case GuiEvent::Type::KeyDown:
      switch (e.keyCode) {
        case KeyCode::UpArrow: moveCursor(cursor_ - 1); break;
        case KeyCode::DownArrow: moveCursor(cursor_ + 1); break;
        case KeyCode::PageUp: moveCursor(cursor_ - page); break;
        case KeyCode::PageDown: moveCursor(cursor_ + page); break;
        case KeyCode::Home: moveCursor(0); break;
        case KeyCode::End: moveCursor(static_cast<int>(entries_.size()) - 1); break;
        case KeyCode::Space:
          if (here < entries_.size()) toggleMark(here);
          break;
        case KeyCode::Backspace:
          if (folder_.has_relative_path()) list(folder_.parent_path());
          break;
        case KeyCode::Escape: finish({}); break;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
          if (!marks_.empty()) {
            finish(marks_);
          } else if (here < entries_.size()) {
            activate(here, false);
          }
          break;
        default: break;
      }
      break;
    case GuiEvent::Type::MouseDown:
      if (e.button == kPrimaryButton) {
        if (const int row = rowAt(e.mousePosition.y); row >= 0) {
          cursor_ = row;
          activate(static_cast<size_t>(row), true);
        }
      }
      break;
    case GuiEvent::Type::ScrollWheel: {
      const int maxScroll = std::max(0, static_cast<int>(entries_.size()) - page);
      scroll_ = std::clamp(scroll_ - static_cast<int>(e.delta.y), 0, maxScroll);
      break;
    }
    default: break;
  }
}

const std::shared_ptr<Texture>& FilePicker::label(const std::string& text, Color color) {
  const uint32_t rgba = uint32_t{color.r} << 24 | uint32_t{color.g} << 16 | uint32_t{color.b} << 8 | color.a;
  auto [it, added] = labels_.try_emplace({text, rgba});
  if (added) it->second = font_->render(text, color);
  return it->second;
}

void FilePicker::draw(Renderer& renderer) {
  if (!isOpening()) return;
  if (!fontTried_) {
    fontTried_ = true;
    for (const char* path : {"FontSys/x1/chelthm", "FontSys/x1/chelthm.ttf"}) {
      if (auto bytes = Resources::readBytes(path)) {
        font_ = Font::fromBytes(std::move(*bytes), kFontPoints);
        if (font_) break;
      }
    }
  }
  const std::lock_guard lock(mutex_);
  const int w = renderer.outputWidth(), h = renderer.outputHeight();
  lastHeight_ = h;
  const int rowHeight = this->rowHeight();
  renderer.fillRect({0, 0, w, h}, kBackground);
  renderer.fillRect({0, 0, w, rowHeight}, kHeader);
  const auto text = [&](const std::string& s, Color color, int y) {
    if (!font_) return;
    if (const auto& t = label(s, color)) {
      renderer.drawTexture(*t, {0, 0, t->width(), t->height()},
                           {static_cast<float>(kTextInset), static_cast<float>(y + kRowPadding / 2),
                            static_cast<float>(t->width()), static_cast<float>(t->height())});
    }
  };
  text(folder_.string() + "  (" + std::to_string(marks_.size()) + ")", kFileText, 0);
  const int rows = std::max(1, h / rowHeight - kHeaderRows);
  for (int i = 0; i < rows && scroll_ + i < static_cast<int>(entries_.size()); ++i) {
    const int index = scroll_ + i;
    const Entry& e = entries_[static_cast<size_t>(index)];
    const int y = (i + kHeaderRows) * rowHeight;
    if (index == cursor_) renderer.fillRect({0, y, w, rowHeight}, kCursor);
    if (e.marked) renderer.fillRect({0, y, kTextInset / 2, rowHeight}, kMarked);
    text(e.folder ? e.name + "/" : e.name, e.marked ? kMarked : e.folder ? kFolderText : kFileText, y);
  }
}

}  // namespace platform
