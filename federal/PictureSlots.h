#pragma once

#include <QString>

#include <memory>

// The picture controls of the open page window, as the federal calculations use them.
namespace federal {

class PictureSlots {
 public:
  virtual ~PictureSlots() = default;
  // The number (from 1) of the picture control whose tag equals the name ignoring case; -1
  // when none.
  virtual int find(const QString& name) const = 0;
  virtual void load(int slot, const QString& file) = 0;
  virtual void clear(int slot) = 0;
  virtual void redraw() = 0;
};

// The pictures of the open page window; nullptr while none is open.
std::unique_ptr<PictureSlots> openPagePictures();

}  // namespace federal
