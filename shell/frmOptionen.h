#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The options of the current user: language, the shift of printed forms, the portrait and
// landscape method, negative taxable values, the head line, the comment of a return, the
// regional-settings box and the skin of the dialogs. Saving writes them to the application
// object and the user's settings and they take effect at once.
namespace shell {

// What saving sets going beyond the dialog; tests replace them.
struct OptionenActions {
  // The return type and form paths for the language now chosen.
  std::function<void()> setSteTypAndPaths;
  std::function<void()> rebuildMenusAndForms;
  // The canton calculation of the open main-form page.
  std::function<void()> recalculatePage;
};
OptionenActions& optionenActions();
void resetOptionenActions();

class frmOptionen final : public QDialog {
  Q_OBJECT

 public:
  explicit frmOptionen(QWidget* parent = nullptr);

  static constexpr int kSkins = 6;

  QComboBox& cmbSprache() const { return *sprache_; }
  QLineEdit& txtVXAll() const { return *vx_; }
  QLineEdit& txtVYAll() const { return *vy_; }
  QRadioButton& optMethode(int index) const { return *methode_[static_cast<std::size_t>(index)]; }
  QCheckBox& chkMinusWerte() const { return *minus_; }
  QCheckBox& chkNoHeader() const { return *noHeader_; }
  QCheckBox& chkKommentar() const { return *kommentar_; }
  QCheckBox& chkEinstellungen() const { return *einstellungen_; }
  QToolButton& picture(int skin) const { return *pictures_[static_cast<std::size_t>(skin - 1)]; }
  core::BackgroundPanel& preview() const { return *preview_; }
  core::BackgroundPanel& background() const { return *background_; }
  core::SkinnedButton& btnSpeichern() const { return *buttons_[0]; }
  core::SkinnedButton& btnAbbrechen() const { return *buttons_[1]; }
  core::SkinnedButton& btnHinweis() const { return *buttons_[2]; }
  core::SkinnedButton& btnVorschau() const { return *buttons_[3]; }

  int storedSkin() const { return storedSkin_; }
  int chosenSkin() const { return chosenSkin_; }
  // The language id of the list's current row; 0 when none.
  std::int16_t chosenLanguage() const;

  // A picture button: the skin chosen and its background shown.
  void choosePicture(int skin);
  void btnVorschau_Click();
  void btnHinweis_Click();
  void btnSpeichern_Click();

 private:
  void buildCaptions();
  void fillLanguages(std::int16_t select);
  void filterShiftBox(QLineEdit& box);
  void leaveShiftBox(QLineEdit& box);

  core::BackgroundPanel* background_;
  QLabel* spracheLabel_;
  QComboBox* sprache_;
  QGroupBox* ausdruck_;
  QLabel* verschiebung_;
  QLineEdit* vx_;
  QLineEdit* vy_;
  QLabel* vxLabel_;
  QLabel* vyLabel_;
  QGroupBox* druckerFrame_;
  std::array<QRadioButton*, 4> methode_{};
  QGroupBox* minusFrame_;
  QCheckBox* minus_;
  QGroupBox* kopfFrame_;
  QCheckBox* noHeader_;
  QGroupBox* aktuellFrame_;
  core::BackgroundPanel* preview_;
  QGroupBox* auswahlFrame_;
  std::array<QToolButton*, kSkins> pictures_{};
  QCheckBox* kommentar_;
  QCheckBox* einstellungen_;
  std::array<core::SkinnedButton*, 4> buttons_{};
  int storedSkin_ = 1;
  int chosenSkin_ = 1;
};

// Shows the dialog modally over the main window.
void ShowOptionen();

// The shortest decimal text, with ".", that reads back as the same single-precision value.
QString singleText(float value);

}  // namespace shell
