#pragma once

#include <QWidget>

class QLabel;

// The splash window: the picture of the year on white, borderless, shown while the start-up
// builds the menus. Each activation pauses until the clock has moved to the next second,
// letting events run, so that the picture gets painted.
namespace shell {

class frmLogo final : public QWidget {
  Q_OBJECT

 public:
  // Loads the picture and centres the window.
  frmLogo();

  QLabel& Image1() const { return *image_; }
  // True while an activation pauses.
  bool waiting() const { return waiting_; }

 protected:
  bool event(QEvent* event) override;

 private:
  QLabel* image_;
  bool waiting_ = false;
};

// The splash, loaded when it is not loaded yet.
frmLogo& loadFrmLogo();
// The splash when it is loaded, else nothing.
frmLogo* loadedFrmLogo();
// Clears the picture, lets pending events run and closes the splash; nothing when it is not loaded.
void unloadFrmLogo();

// Lets events run until the clock shows another whole second.
void WaitForNextSecond();

}  // namespace shell
