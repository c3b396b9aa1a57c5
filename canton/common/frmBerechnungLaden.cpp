#include "canton/common/VereinGemeindenLaden.h"
#include "canton/common/frmBerechnung.h"

#include "clients/Kunde.h"
#include "core/Currency.h"
#include "core/DayCounts.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/LetterAddress.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStandardItemModel>
#include <QTabWidget>

// The company window's load: days, captions, skin, buttons, the addresses and the first
// computation; and the municipality list of the builds that show one.
namespace canton {
namespace {

constexpr int kCritical = 16;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }
QString master(const char* column) { return core::feldTextIn(core::gFelder(), QString::fromLatin1(column)).trimmed(); }

// An address line; none while the master data lack its columns.
QString line(QString (*adr)()) {
  try {
    return adr();
  } catch (const core::Error&) {
    return {};
  }
}

QString joined(const char* first, const char* second) { return (master(first) + QLatin1Char(' ') + master(second)).trimmed(); }

bool blankOrNegative(const QLineEdit* days) {
  const QString shown = days->text().trimmed();
  return shown.isEmpty() || shown.toInt() < 0;
}

struct WaitPointer {
  WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitPointer() { QGuiApplication::restoreOverrideCursor(); }
  WaitPointer(const WaitPointer&) = delete;
  WaitPointer& operator=(const WaitPointer&) = delete;
};

// Name, the cantonal multiplier, the municipal multipliers of types 4 and 8, the id; Lucerne
// and St. Gallen show the church multiplier with two decimals.
const verein::GemeindenLader& firmenLader(const QString& kanton) {
  using Art = verein::LaderSpalte::Art;
  static const verein::GemeindenLader lader{
      QString(), verein::KantonZiel::Keines, {{Art::Kanton, 0, 0, {}}, {Art::Typ, 4, 0, {}}, {Art::Typ, 8, 0, {}}}};
  static const verein::GemeindenLader kirche{QString(),
                                             verein::KantonZiel::Keines,
                                             {{Art::Kanton, 0, 0, {}}, {Art::Typ, 4, 0, {}}, {Art::Typ, 8, 0, QStringLiteral("0.00")}}};
  return kanton == QLatin1String("LU") || kanton == QLatin1String("SG") ? kirche : lader;
}

}  // namespace

void frmBerechnung::Form_Load() {
  const core::Projekt& p = core::gProjekt();
  const FirmenBerechnung* berechnung = this->berechnung();
  // 1. The days of tax liability from the period; missing or unreadable dates give 0, which
  // stays for the user to see and correct.
  if (blankOrNegative(txt[0]))
    txt[0]->setText(QString::number(core::FnAnzahlTage(master("SteuerPflVonSt"), master("SteuerPflBisSt"), core::Currency::fromInt(360))));
  if (blankOrNegative(txt[0])) txt[0]->setText(QStringLiteral("360"));

  // 2. Caption, labels and tabs; centred with the main window's icon.
  setWindowTitle(core::PullAmpersand(text("btnSteuerberechnung")));
  static const std::pair<int, const char*> kLabels[] = {
      {0, "Gemeinde"},
      {1, "Anzahl Tage"},
      {2, "Staatssteuer"},
      {3, "Direkte Bundessteuer"},
      {4, "Steuerbarer Reingewinn"},
      {5, "Gewinnsteuer"},
      {6, "Steuerbares Kapital"},
      {7, "Kapitalsteuer"},
      {8, "Einfache Staatssteuer"},
      {12, "Steuerbelastung (Kanton/Bund)"},
      {13, "Steuerbelastung total"},
      {16, "Beteiligungsabzug in % (Staat/DBSt)"},
      {17, "Beteiligungsabzug in % (Kapital)"},
      {18, "Satzbestimmender Reingewinn"}};
  for (const auto& [index, key] : kLabels) Label1[static_cast<std::size_t>(index)]->setText(text(key));
  Label1[14]->setText(text("Vertreter") + QLatin1Char(':'));
  Label1[15]->setText(text("Kunde") + QLatin1Char(':'));
  SSActiveTabs1->setTabText(0, text("Personalien"));
  SSActiveTabs1->setTabText(1, text("Adresse"));
  // The build's own controls and captions, before the window takes its size.
  if (berechnung) berechnung->Einrichten(*this);
  if (QWidget* main = parentWidget()) setWindowIcon(main->window()->windowIcon());
  // Centred at the size its captions give it.
  adjustSize();
  p.CentreForm(*this);

  // 3. The skin, or the plain style.
  if (!p.Bgrdpic().isEmpty()) {
    const QString background = platform::resolvePath(p.BmpsPfad() + p.Bgrdpic());
    if (QFile::exists(background)) {
      const QString sheet = QStringLiteral("background-image: url(%1);").arg(background);
      SSActiveTabs1->setStyleSheet(QStringLiteral("QTabWidget::pane { %1 }").arg(sheet));
      setStyleSheet(QStringLiteral("canton--frmBerechnung { %1 }").arg(sheet));
    }
  } else {
    ButtonsFormatieren();
  }

  // 4. Button captions.
  static const char* const kButtons[] = {"btnDrucken", "btnAbbrechen", "btnDruckEinst", "btnVoransicht"};
  for (std::size_t i = 0; i < Command1.size(); ++i) Command1[i]->setText(text(kButtons[i]));

  // 5. The addresses, then reading and computing under the hourglass.
  if (berechnung) berechnung->VertreterAnzeigen(*this);
  else VertreterAnzeigen();
  const WaitPointer waiting;
  if (berechnung) berechnung->GemeindenLaden(*this);
  Kalk_LESEN();
  Ertrag_LESEN();
  Kalk();
}

void frmBerechnung::VertreterAnzeigen() {
  txt[6]->setText(master("VerName"));
  txt[7]->setText(master("VerVorname"));
  txt[8]->setText(joined("VerAdresse", "VerHausNr"));
  txt[9]->setText(joined("VerPLZ", "VerOrt"));
  const QString lines[] = {line(core::Adr0), line(core::Adr1), line(core::Adr2), line(core::Adr3), line(core::Adr4)};
  for (std::size_t i = 0; i < std::size(lines); ++i) txt[10 + i]->setText(lines[i]);
}

void frmBerechnung::ButtonsFormatieren() {
  for (std::size_t i = 0; i <= 2; ++i) {
    QPalette palette = Command1[i]->palette();
    palette.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    Command1[i]->setPalette(palette);
    Command1[i]->setFlat(true);
  }
}

void frmBerechnung::GemeindenLaden() {
  CmboModel->removeRows(0, CmboModel->rowCount());
  Cmbo->setCurrentIndex(-1);
  Label1[0]->show();
  Cmbo->show();
  std::optional<platform::Database>& db = core::gKundeDB();
  if (!db) return;
  const clients::Kunde& kunde = clients::gKunde();
  auto liste = verein::GemeindenLaden(*db, firmenLader(kunde.Kanton), kunde.Kanton, kunde.Jahr.trimmed().toInt());
  if (!liste.ok()) {
    platform::dialogs().msgBoxVLM(QString::number(liste.error().number) + QStringLiteral(": ") + liste.error().description(),
                                  kCritical, QStringLiteral("Sub GemeindenLaden"));
    return;
  }
  for (const verein::GemeindeZeile& zeile : liste->zeilen) {
    QList<QStandardItem*> items;
    items << new QStandardItem(zeile.name);
    for (const QString& spalte : zeile.spalten) items << new QStandardItem(spalte);
    items << new QStandardItem(QString::number(zeile.id));
    CmboModel->appendRow(items);
  }
  // The filled list chooses its first row by itself: the preselection starts from none.
  Cmbo->setCurrentIndex(-1);
  const QString gmdColumn = QStringLiteral("VGmdID");
  if (core::gFelder().Contains(gmdColumn)) {
    if (const std::optional<core::Currency> gmd = core::feldNumber(gmdColumn)) {
      const double id = static_cast<double>(gmd->raw()) / core::Currency::kScale;
      if (const std::optional<std::size_t> row = verein::Vorauswahl(liste->zeilen, id)) Cmbo->setCurrentIndex(static_cast<int>(*row));
    }
  }
  QFont font = Cmbo->font();
  font.setBold(true);
  font.setPointSize(8);
  Cmbo->setFont(font);
}

}  // namespace canton
