#pragma once

#include "shell/PageHistory.h"

#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <cstdint>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace forms {
class Formular;
}

// The main window: the run-time menu bar, the toolbar with its history and zoom lists, the
// second bar of table pages, the status bar and, in its central area, the start window or
// the open page. Asking for it loads it, still hidden, the first time.
namespace shell {

class frmMenu;

class Menu_Mdi final : public QMainWindow {
  Q_OBJECT

 public:
  // The toolbar pattern without an open page: buttons 0, 1, 3, 13, 15 to 19 on.
  static const QString kMainPattern;
  static constexpr int kToolCount = 22;

  Menu_Mdi();
  ~Menu_Mdi() override;

  // Unloads the window from code: it keeps its state and ends the program's event loop,
  // without running "Exit" first.
  void unload();

  // The first panel of the status bar.
  QLabel& StatusBar1Panel1() const { return *panel1_; }

  // Controls.
  QToolButton& Tool(int index) const { return *tools_.at(static_cast<std::size_t>(index)); }
  // The button stands at its place in its bar (not moved out of sight).
  bool toolShown(int index) const;
  QComboBox& cmboHistory() const { return *cmboHistory_; }
  QComboBox& cmboEnlarge() const { return *cmboEnlarge_; }
  QCheckBox& chkAlleForm() const { return *chkAlleForm_; }
  QPushButton& Test() const { return *test_; }
  // The barcode check button stands in the toolbar.
  bool testShown() const;
  void showTest();
  QLabel& Steuerschuld() const { return *steuerschuld_; }
  QToolBar& pnlWV() const { return *pnlWV_; }
  QLabel& Label1() const { return *label1_; }
  QLabel& Label2() const { return *label2_; }
  frmMenu& startWindow() const { return *frmMenu_; }
  // The mandatory-field marker picture, for the form engine.
  const QPixmap& imgPflichtfeld() const { return imgPflichtfeld_; }
  bool historyShown() const;
  bool zoomShown() const;
  bool secondBarShown() const;
  bool startWindowShown() const;

  // The area that holds the page window.
  QWidget* pageArea() const { return area_; }
  void pageWindowOpened(forms::Formular& page);
  void pageWindowClosed();

  PageHistory& history() { return history_; }
  // Shows the history in its list and sets the list and the back and forward buttons.
  void refreshHistory();

  void TOOLBAR_ENABLE(const QString& pattern, bool lists, std::int16_t secondBar, std::int16_t mode,
                      std::int32_t formStyle);
  void ToolTipText();
  void ShowWegleitungButton();
  // Shows or hides the start window.
  void menuPicture(bool show);
  void hideSteuerschuld();
  void hideSecondBar();
  void hideStatusBar();
  void showGrossUp(bool show);
  void clearDeveloperLabels();

  // The toolbar action of the button.
  void Tool_Click(int index);
  // Gives the keyboard focus back to the open page.
  void GiveFormsFocus();
  // The zoom list: an entry chosen, a number typed and Enter pressed.
  void zoomChosen(const QString& entry);
  void zoomTyped(const QString& text);
  // Ticking or clearing "Standard".
  void standardToggled(bool checked);
  // Choosing a row of the history list.
  void historyChosen(int row);
  // The command of a menu entry, by its identifier.
  void menuCommand(std::int32_t commandId);
  // Every activation of the window; the first one after the start-up runs the start work.
  void Activate();

  // The mail session for the parts that send mail.
  bool LogOn();
  void LogOff();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildToolbar();
  void buildSecondBar();
  void setToolShown(int index, bool shown);
  void setToolEnabled(int index, bool enabled);
  void loadPictures();
  void readZoomSettings();
  void saveWindowState();
  void unloadWindow();
  void openHistoryKey(const QString& key);
  void applyZoom(std::int16_t zoom, bool redrawFirst);
  QAction* toolAction(int index) const { return toolActions_.at(static_cast<std::size_t>(index)); }

  QLabel* panel1_;
  QWidget* area_ = nullptr;
  QVBoxLayout* areaLayout_ = nullptr;
  frmMenu* frmMenu_ = nullptr;
  QToolBar* pnlToolBar_ = nullptr;
  QToolBar* pnlWV_ = nullptr;
  std::array<QToolButton*, kToolCount> tools_{};
  std::array<QAction*, kToolCount> toolActions_{};
  QComboBox* cmboHistory_ = nullptr;
  QAction* historyAction_ = nullptr;
  QComboBox* cmboEnlarge_ = nullptr;
  QAction* enlargeAction_ = nullptr;
  QCheckBox* chkAlleForm_ = nullptr;
  QAction* alleFormAction_ = nullptr;
  QLabel* steuerschuld_ = nullptr;
  QPushButton* cmdGrossUp_ = nullptr;
  QAction* grossUpAction_ = nullptr;
  QPushButton* test_ = nullptr;
  QAction* testAction_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QAction* label1Action_ = nullptr;
  QAction* label2Action_ = nullptr;
  QPushButton* liste10_ = nullptr;
  QPushButton* liste11_ = nullptr;
  QPushButton* kosten_ = nullptr;
  QPushButton* neubewertung_ = nullptr;
  QCheckBox* chkOhneVSt_ = nullptr;
  QAction* ohneVStAction_ = nullptr;
  QPixmap imgPflichtfeld_;
  PageHistory history_;
  bool ohneVStCaption_ = false;
  bool mailSession_ = false;
  bool closing_ = false;
};

// The main window, loaded when it is not loaded yet.
Menu_Mdi& menuMdi();
// The main window when it is loaded, else nothing.
Menu_Mdi* loadedMenuMdi();
void unloadMenuMdi();

}  // namespace shell
