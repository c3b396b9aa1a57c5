#include "canton/common/frmBerechnungVerein.h"

#include "core/Texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include <array>
#include <optional>

// The association window's shape per canton, one row each: its municipality loader, what the
// list and the church row show, the list's captions and hidden columns, and the canton's
// own fields. A canton without a row keeps the window as it is built.
namespace canton {
namespace {

enum class Liste { Gezeigt, Ohne, OhneAuswahl };  // OhneAuswahl: the combo hidden, its label kept

struct VereinLayout {
  const char* kanton = "";
  void (frmBerechnungVerein::*laden)() = nullptr;
  Liste liste = Liste::Gezeigt;
  std::optional<bool> kirche{};  // the church row shown or hidden; unset leaves it
  // Column captions from 1 on; nullptr leaves one, "" empties it. With any of them, column 0
  // is captioned "Gemeinde".
  std::array<const char*, 2> spalten{};
  unsigned verborgen = 0;  // bit n hides column n
  bool fribourg = false;   // the church multiplier and the rate field with its label
  bool basel = false;      // the property tax in place of the state, municipal and church rows
};

constexpr unsigned spalte(int n) { return 1u << n; }
// A list of one municipality column: its caption the municipality, the others hidden.
constexpr std::array<const char*, 2> kNurName{"", nullptr};
constexpr unsigned kNurNameVerborgen = spalte(2) | spalte(3);

using F = frmBerechnungVerein;
const VereinLayout kLayouts[] = {
    {.kanton = "AR", .liste = Liste::Ohne, .kirche = false},
    {.kanton = "AI", .liste = Liste::Ohne, .kirche = false},
    {.kanton = "VS", .liste = Liste::Ohne, .kirche = false},
    {.kanton = "BE", .laden = &F::GemeindenLadenVereinBE},
    {.kanton = "BL", .laden = &F::GemeindenLadenVereinBL, .spalten = {"Ertrag", "Kapital"}, .verborgen = spalte(3)},
    {.kanton = "FR", .laden = &F::GemeindenLadenVereinFR, .spalten = kNurName, .verborgen = kNurNameVerborgen, .fribourg = true},
    {.kanton = "GL", .laden = &F::GemeindenLadenVereinGL, .kirche = false, .spalten = kNurName, .verborgen = kNurNameVerborgen},
    {.kanton = "GR", .laden = &F::Ertrag_LESEN, .liste = Liste::Ohne},
    {.kanton = "JU", .laden = &F::GemeindenLadenVereinJU, .spalten = kNurName, .verborgen = kNurNameVerborgen},
    {.kanton = "LU", .laden = &F::GemeindenLadenVereinLU},
    {.kanton = "OW", .laden = &F::GemeindenLadenVereinOW},
    {.kanton = "NE", .liste = Liste::Ohne, .kirche = false, .verborgen = spalte(1) | spalte(3)},
    {.kanton = "NW", .liste = Liste::OhneAuswahl, .kirche = true},
    {.kanton = "SH", .laden = &F::GemeindenLadenVereinSH, .kirche = false, .spalten = kNurName, .verborgen = kNurNameVerborgen},
    {.kanton = "SO", .laden = &F::GemeindenLadenVereinGL, .spalten = kNurName, .verborgen = kNurNameVerborgen},
    {.kanton = "SZ", .laden = &F::GemeindenLadenVereinSZ, .kirche = false, .spalten = kNurName, .verborgen = kNurNameVerborgen},
    {.kanton = "TG", .laden = &F::GemeindenLadenVereinTG, .kirche = false, .verborgen = spalte(3) | spalte(4)},
    {.kanton = "TI", .laden = &F::GemeindenLadenVereinTI, .kirche = false, .spalten = kNurName, .verborgen = kNurNameVerborgen},
    {.kanton = "VD", .laden = &F::GemeindenLadenVereinVD, .kirche = false, .verborgen = spalte(3)},
    {.kanton = "ZG", .laden = &F::GemeindenLadenVereinZG, .verborgen = spalte(4)},
    {.kanton = "ZH", .laden = &F::GemeindenLadenVereinZH},
    {.kanton = "AG", .liste = Liste::Ohne},
    {.kanton = "UR", .liste = Liste::Ohne},
    {.kanton = "SG", .liste = Liste::Ohne},
    {.kanton = "BS", .liste = Liste::Ohne, .basel = true},
};

}  // namespace

void frmBerechnungVerein::setCantonLayout(const QString& canton) {
  const VereinLayout* row = nullptr;
  for (const VereinLayout& l : kLayouts)
    if (canton == QLatin1String(l.kanton)) row = &l;
  if (row == nullptr) return;

  if (row->laden != nullptr) (this->*row->laden)();
  if (row->liste != Liste::Gezeigt) Cmbo->hide();
  if (row->liste == Liste::Ohne) Label1[0]->hide();
  if (row->kirche) {
    Label1[11]->setVisible(*row->kirche);
    VR[7]->setVisible(*row->kirche);
  }
  if (row->spalten[0] != nullptr || row->spalten[1] != nullptr) {
    for (int c = 0; c < 2; ++c)
      if (row->spalten[c] != nullptr) CmboModel->setHeaderData(c + 1, Qt::Horizontal, QString::fromUtf8(row->spalten[c]));
    CmboModel->setHeaderData(0, Qt::Horizontal, core::GetSprachText(QStringLiteral("Gemeinde")));
  }
  for (int c = 0; c < 8; ++c)
    if (row->verborgen & spalte(c)) CmboList->setColumnHidden(c, true);
  if (row->fribourg) {
    // The church multiplier takes the canton column; its tax goes beside it.
    if (auto* grid = qobject_cast<QGridLayout*>(VR[7]->parentWidget()->layout())) {
      grid->removeWidget(VR[7]);
      grid->addWidget(VR[7], 12, 2);
    }
    VN[3]->show();
    VN[5]->show();
    Label1[17]->show();
  }
  if (row->basel) {
    Label1[9]->hide();
    Label1[10]->hide();
    Label1[18]->setText(QStringLiteral("Grundstücksteuer"));
    Label1[18]->show();
    Label1[19]->hide();
    SSDBCombo1->hide();
    VR[5]->hide();
    VR[6]->hide();
    VR[7]->hide();
    VN[3]->show();
    VR[3]->show();
  }
}

}  // namespace canton
