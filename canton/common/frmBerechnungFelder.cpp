/*
 * Connects the window's inputs and buttons to Kalk and keeps the two company-type boxes in step
 * with their master-data columns. Text inputs and the municipality list go through a
 * BerechnungFelder object, which is replaced whenever further inputs are added. A box click
 * computes first, then stores and saves, and falls back to the stored state if either step fails.
 * Printing also computes first and goes on only if the inputs were accepted.
 */
#include "canton/common/BerechnungFelder.h"
#include "canton/common/frmBerechnung.h"

#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/SkinnedButton.h"
#include "platform/Dialogs.h"
#include "printing/PrinterDialogs.h"
#include "printing/Printers.h"
#include "shell/ReturnServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <exception>

// The company window's events: the fields that recompute, the municipality list, the two
// company-type boxes stored in the master data, and the buttons.
namespace canton {
namespace {

constexpr int kCritical = 16;

// Override cursors form a stack, so each set needs exactly one restore; the destructor provides it
// on exceptions too, and a copy would restore twice.
struct WaitCursor {
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// A missing column counts as not ticked.
bool stored(const QString& column) { return core::gFelder().Contains(column) && core::feldIsTrue(column); }

// Changes only the fields in memory; boxGeklickt saves them afterwards.
void store(const QString& column, bool ticked) {
  core::Felder& felder = core::gFelder();
  if (felder.Contains(column))
    felder.Item(column).Wert = core::Variant(ticked);
  else
    felder.Add(column, core::Variant(ticked));
}

}  // namespace

void frmBerechnung::felderEinrichten(const std::vector<QLineEdit*>& zusatz) {
  // Only the days compute at every key; txt(1) is an address line here.
  BerechnungFelderControls controls;
  controls.txt.assign(txt.begin(), txt.end());
  controls.txt[1] = nullptr;
  controls.VN.assign(VN.begin(), VN.end());
  // Further inputs follow the eight shared ones, so VN8 and VN9 take positions 8 and 9.
  controls.VN.insert(controls.VN.end(), zusatz.begin(), zusatz.end());
  controls.Cmbo = Cmbo;
  // The old handler goes before the new one is made, so that no field is handled twice. On the
  // first call the pointer is null and nothing happens.
  delete felder_;
  felder_ = new BerechnungFelder(this, std::move(controls), [this] { Kalk(); }, [this] { tageGetippt(); });
}

// Replaces the further inputs of an earlier call instead of adding to them.
void frmBerechnung::ZusatzEingaben(const std::vector<QLineEdit*>& eingaben) { felderEinrichten(eingaben); }

bool frmBerechnung::ZusatzEingabenAnlegen(std::initializer_list<int> labels) {
  if (ZusatzEingabe(8)) return false;
  QWidget* personal = SSActiveTabs1->widget(0);
  std::vector<QLineEdit*> neue;
  for (const int vn : {8, 9}) {
    auto* box = new QLineEdit(personal);
    // The object name is the only record of the box: ZusatzEingabe finds it by "VN8" or "VN9", and
    // so does the check at the top of this method.
    box->setObjectName(QStringLiteral("VN") + QString::number(vn));
    box->setAlignment(Qt::AlignRight);
    neue.push_back(box);
  }
  for (const int label : labels) (new QLabel(personal))->setObjectName(QStringLiteral("Label1_") + QString::number(label));
  ZusatzEingaben(neue);
  return true;
}

QLineEdit* frmBerechnung::ZusatzEingabe(int vn) const { return findChild<QLineEdit*>(QStringLiteral("VN") + QString::number(vn)); }

QLabel* frmBerechnung::ZusatzLabel(int label) const {
  return findChild<QLabel*>(QStringLiteral("Label1_") + QString::number(label));
}

void frmBerechnung::connectEvents() {
  felderEinrichten({});

  // Qt emits activated only for a choice by the user, so the preselection in GemeindenLaden does
  // not compute.
  connect(Cmbo, &QComboBox::activated, this, [this] {
    try {
      Kalk();
    } catch (const std::exception&) {
    }
  });
  // Connected to clicked because setChecked does not emit it: BoxenLaden and the resets in
  // boxGeklickt change a box without starting this handler again.
  connect(SSCheck1, &QCheckBox::clicked, this, [this] { boxGeklickt(1); });
  connect(SSCheck2, &QCheckBox::clicked, this, [this] { boxGeklickt(2); });
  for (QRadioButton* option : {SSOption1, SSOption2}) connect(option, &QRadioButton::clicked, this, [this] { Kalk(); });

  // A computation that refused its inputs has said why; nothing is printed.
  auto print = [this](bool printOnly) {
    // Lives to the end of the lambda and so covers both computing and printing.
    const WaitCursor waiting;
    if (Kalk()) Drucken(printOnly);
  };
  connect(Command1[0], &QPushButton::clicked, this, [print] { print(true); });
  connect(Command1[3], &QPushButton::clicked, this, [print] { print(false); });
  connect(Command1[1], &QPushButton::clicked, this, [this] { abbrechen(); });
  connect(Command1[2], &QPushButton::clicked, this, [] {
    // The settings dialog's own errors do not matter here.
    try {
      printing::ShowfrmDrucken();
      printing::SelectPrinter(printing::StandardPrinterName());
    } catch (const std::exception&) {
    }
  });
}

void frmBerechnung::BoxenLaden() {
  const FirmenBerechnung* b = berechnung();
  for (const int number : {1, 2}) {
    const std::optional<QString> column = b ? b->BoxSpalte(number) : std::nullopt;
    // A box without a column keeps its present state.
    if (column) box(number)->setChecked(stored(*column));
  }
}

void frmBerechnung::boxGeklickt(int number) {
  QCheckBox* clicked = box(number);
  const FirmenBerechnung* b = berechnung();
  const std::optional<QString> spalte = b ? b->BoxSpalte(number) : std::nullopt;
  if (!spalte) {
    Kalk();
    return;
  }
  const QString& column = *spalte;
  // Qt has switched the box before it emits clicked, so this is the new state, and Kalk already
  // computes with it.
  const bool ticked = clicked->isChecked();
  // An amount out of range has shown its message: the box keeps what is stored.
  if (!Kalk()) {
    clicked->setChecked(stored(column));
    return;
  }
  store(column, ticked);
  shell::returnServices().StammdatenSpeichern(QString());
  // A failed save has shown its message and put the stored values back.
  if (stored(column) != ticked) {
    // Ticked but not saved, for example: stored gives false against true, so the box is cleared.
    // The results still come from the ticked state, hence the second computation.
    clicked->setChecked(stored(column));
    Kalk();
  }
}

void frmBerechnung::abbrechen() {
  try {
    // Ends in the overridden done, so cancelling runs Entladen like any other way of closing.
    reject();
  } catch (const std::exception&) {
    platform::dialogs().msgBoxVLM(QStringLiteral("Error while writing to client-database!"), kCritical,
                                  QStringLiteral("Database-Error"));
  }
}

}  // namespace canton
