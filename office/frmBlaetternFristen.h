#pragma once

#include "office/FristenGrid.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core
namespace shell {
class BrowserHeader;
}

// The deadline browser: the returns of the tax period with their deadline authority and
// extension requests in one grid, with column filters, sorting, search, marks and cell
// editing, and the frames and buttons of its mode (the current menu entry's key).
namespace office {

class frmBlaetternFristen final : public QDialog {
  Q_OBJECT
 public:
  explicit frmBlaetternFristen(QWidget* parent = nullptr);
  ~frmBlaetternFristen() override;

  // The request output's choice in the "Ausdruckmodus" frame.
  enum class Ausgabe { Keine, ListeProBehoerde, BriefProKunde, Datei, Online };

  const QString& mode() const { return mode_; }
  FristenGrid& grid() const { return *grid_; }
  QTableView& Grid1() const { return *view_; }
  shell::BrowserHeader& header() const { return *header_; }
  QComboBox& Combo1() const { return *combo1_; }
  QLineEdit& txtFIELDS() const { return *search_; }
  QLineEdit& Text0() const { return *text0_; }
  QLineEdit& txtTaxPeriod() const { return *txtTaxPeriod_; }
  QLineEdit& txtExtendUntil() const { return *txtExtendUntil_; }
  QLineEdit& txtExpeditionDate() const { return *txtExpeditionDate_; }
  QLineEdit& txtNrOfCopies() const { return *txtNrOfCopies_; }
  QRadioButton& optShow() const { return *optShow_; }
  QComboBox& cboKanton() const { return *cboKanton_; }
  QCheckBox& chkSpeichern() const { return *chkSpeichern_; }
  QCheckBox& chkEmail() const { return *chkEmail_; }
  QCheckBox& chkErl() const { return *chkErl_; }
  QCheckBox& chkBew() const { return *chkBew_; }
  QCheckBox& SSCheck1() const { return *ssCheck1_; }
  QRadioButton& option(Ausgabe which) const;
  QGroupBox& frame(const char* name) const;
  core::SkinnedButton& button(int index) const { return *buttons_.at(index); }
  Ausgabe ausgabe() const { return ausgabe_; }
  void setAusgabe(Ausgabe choice);
  int shownCount() const { return shownCount_; }
  bool filterSet() const { return filterSet_; }

  // The buttons 0 … 8 of the window.
  void cmdOKEnd_Click(int index);
  // The search column chosen in Combo1: sorted by it, its caption bold.
  void Combo1_Click();
  // A click on the grid from the row where the press began to the row of the release.
  void GridClick(int anchorRow, int row, int column);
  // Whether a click into the cell opens its editor in this mode.
  bool OpensEditor(int row, int column) const;
  // The check of a typed cell: false keeps the editor open (Is_Datum's message shown);
  // a valid date is written back normalised.
  bool ValidateEdit(int row, int column, QString& text);
  // After an edit: a cell of only dots, dashes and blanks becomes empty; the person columns
  // are stored at once.
  void AfterEdit(int row, int column);
  // Types the text into the cell as an edit does; false when the check refused it.
  bool EditCell(int row, int column, const QString& text);
  // The person columns take the chosen id and show its short name.
  void ChoosePerson(int row, int column, const QString& id);
  // The filter of the column takes the value, as the drop-down does.
  void chooseFilter(int column, const QString& value);
  QStringList FilterListe(int column) const;
  void FilterAnwenden();
  // The window's settings and column filters stored; whether a shown row is marked.
  bool EinstellungenSpeichern();
  void VertreterFestlegen();
  void FirmaLesen1(std::int32_t vertreterId);
  // The label of the letter template in use: the list per authority's, else the chosen
  // canton's single letter (its settings brought up to date first).
  void VorlageAnzeigen();
  // The grid filled again (after a deletion or recomputation).
  void reload();
  // The template label's text.
  QString lblVorlage() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Form_Load();
  void Form_Activate();
  void FristenGridLaden();
  void FristenGridFormat();
  void fillSearchList();
  void refreshCaption();
  void syncHiddenRows();
  void applyCantonOptions();
  void applyModeLayout();
  void search(const QString& text);
  void showHelp();
  void storeFilters();
  bool closingSave();
  // The list template of the client-list modes, else of the due list; asked for while the
  // remembered file is missing; empty when the user gave up.
  QString ListenVorlageDesModus() const;
  // The request output by the build's canton: its files, else the letters and lists.
  void GesucheAusgeben(bool preview);
  // Button 8: another template file for the label (and, for the receipt letters, remembered).
  void VorlageWaehlen();
  QString menuCaption() const;

  QString mode_;
  QString caption_;
  std::unique_ptr<FristenGrid> grid_;
  core::BackgroundPanel* background_;
  QTableView* view_;
  shell::BrowserHeader* header_;
  QComboBox* combo1_;
  QLineEdit* search_;
  QLabel* lblSpalte_;
  QLabel* lblSuche_;
  QGroupBox* ssFrame1_;
  QLabel* svBewBis_;
  QLineEdit* text0_;
  QGroupBox* ssFrame2_;
  QLabel* sivbLB1_;
  QGroupBox* fraFaellig_;
  QCheckBox* chkErl_;
  QCheckBox* chkBew_;
  QCheckBox* ssCheck1_;
  QGroupBox* fraOutputOptions_;
  QRadioButton* optShow_;
  QRadioButton* optPrint_;
  QLabel* lblNrOfCopies_;
  QLineEdit* txtNrOfCopies_;
  QGroupBox* fraDeadlines_;
  QLabel* lblTaxPeriod_;
  QLabel* lblExtendUntil_;
  QLabel* lblExpeditionDate_;
  QLineEdit* txtTaxPeriod_;
  QLineEdit* txtExtendUntil_;
  QLineEdit* txtExpeditionDate_;
  QCheckBox* chkSpeichern_;
  QGroupBox* ssFrame3_;
  QRadioButton* ssOption2_;
  QRadioButton* ssOption1_;
  QRadioButton* ssOption3_;
  QRadioButton* optWeb_;
  QCheckBox* chkEmail_;
  QComboBox* cboKanton_;
  QLabel* lblVorlage_;
  QPushButton* command1_;
  std::array<core::SkinnedButton*, 9> buttons_{};
  std::array<QString, 4> personLists_;  // case workers, mandate leaders; with and without filter items
  QString filterFrist_;
  Ausgabe ausgabe_ = Ausgabe::Keine;
  std::int32_t savedVertreterId_ = 0;
  int shownCount_ = 0;
  int pressRow_ = -1;
  bool filterSet_ = false;
  bool activated_ = false;
  bool firstActivationRun_ = false;
  bool closing_ = false;
  bool rulesTold_ = false;  // the unreadable deadline rules were named once in this opening
};

// The window's lists of the person columns: "#" id ";" short name "|" per person, led by the
// all-entry and the non-empty entry unless `plain`.
QString PersonenAuswahlliste(const QString& table, bool plain);
// The 27 canton codes of the canton chooser.
QStringList KantonListe();

// Shows the browser modally over the main window.
void ShowBlaetternFristen();

}  // namespace office
