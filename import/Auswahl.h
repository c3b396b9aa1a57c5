#pragma once

#include "import/CommuneChooser.h"
#include "import/ImportTexts.h"
#include "platform/Database.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// The commune chooser: the places of the postcode, else of the place name, else all, for the
// user to pick one, the empty entry, or all places.
namespace clientimport {

struct AuswahlItem {
  QString text;  // name, " (", postcode, ")"
  QString place;
  QString postcode;
};
struct AuswahlList {
  std::vector<AuswahlItem> items;  // sorted by their texts
  bool allShown = false;
};
// The list of the mode; a filtered list that finds nothing gives all places and turns the mode.
AuswahlList fillAuswahl(platform::Database& db, const CommuneQuestion& question, bool allShown);

class Auswahl final : public QDialog {
  Q_OBJECT
 public:
  Auswahl(const QString& databasePath, const CommuneQuestion& question, Language language, QWidget* parent = nullptr);

  CommuneChoice choice() const { return choice_; }

  QLabel* Label1;
  QCheckBox* Check1;
  QPushButton* cmdother;
  QPushButton* cmdempty;
  QPushButton* cmdok;
  QLabel* Label2;
  QListWidget* listDaten;

 protected:
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void fill();
  bool mayClose();

  QString databasePath_;
  CommuneQuestion question_;
  ChooserTexts texts_;
  std::vector<AuswahlItem> items_;
  bool allShown_ = false;
  bool emptyChosen_ = false;
  CommuneChoice choice_;
};

// The chooser of the window: shows Auswahl modally in the window's language.
class AuswahlChooser final : public CommuneChooser {
 public:
  AuswahlChooser(QString databasePath, Language language, QWidget* parent)
      : databasePath_(std::move(databasePath)), language_(language), parent_(parent) {}
  CommuneChoice choose(const CommuneQuestion& question) override;

 private:
  QString databasePath_;
  Language language_;
  QWidget* parent_;
};

}  // namespace clientimport
