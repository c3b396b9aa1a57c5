/*
 * Lets the federal calculations reach the pictures of the open page window without knowing the
 * window class. openPagePictures wraps the current window, or returns nullptr without one; callers
 * find a slot by tag, load or clear it, then redraw.
 */
#include "federal/PictureSlots.h"

#include "forms/Formular.h"
#include "forms/PageContent.h"
#include "forms/PageWindowState.h"

namespace federal {
namespace {

class PageWindowPictures final : public PictureSlots {
 public:
  explicit PageWindowPictures(forms::Formular& window) : window_(window) {}

  int find(const QString& name) const override {
    const forms::ImageSlots& all = window_.content().imgBilder;
    // Slots count from 1; with duplicate tags the first wins.
    for (int n = 1; n <= all.count(); ++n)
      if (all(n).tag.compare(name, Qt::CaseInsensitive) == 0) return n;
    return -1;
  }
  void load(int slot, const QString& file) override {
    forms::ImageSlot& picture = window_.content().imgBilder(slot);
    picture.file = file;
    picture.image.load(file);
    // A file that cannot be read hides the picture.
    picture.visible = !picture.image.isNull();
  }
  void clear(int slot) override {
    forms::ImageSlot& picture = window_.content().imgBilder(slot);
    picture.file.clear();
    picture.image = QImage();
  }
  void redraw() override { window_.update(); }

 private:
  // Not owned: the window must outlive this object.
  forms::Formular& window_;
};

}  // namespace

std::unique_ptr<PictureSlots> openPagePictures() {
  forms::Formular* window = forms::pageWindowState().gPageWindow;
  if (window == nullptr) return nullptr;
  return std::make_unique<PageWindowPictures>(*window);
}

}  // namespace federal
