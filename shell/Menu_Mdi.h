#pragma once

#include <QMainWindow>

class QLabel;

// The main window, for now a plain frame with a status bar. Asking for it loads it, still
// hidden, the first time; its first activation unloads the splash.
namespace shell {

class Menu_Mdi final : public QMainWindow {
  Q_OBJECT

 public:
  Menu_Mdi();

  // The first panel of the status bar.
  QLabel& StatusBar1Panel1() const { return *panel1_; }

 protected:
  bool event(QEvent* event) override;

 private:
  QLabel* panel1_;
  bool activated_ = false;
};

// The main window, loaded when it is not loaded yet.
Menu_Mdi& menuMdi();
// The main window when it is loaded, else nothing.
Menu_Mdi* loadedMenuMdi();
void unloadMenuMdi();

}  // namespace shell
