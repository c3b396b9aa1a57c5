#include "tools/demodata/DemoHandOverPages.h"

#include "canton/ge/GeCantonLayer.h"
#include "core/LesenDB.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

namespace demodata {
namespace {

const QString kTick(QChar(252));

// Two debts on the page: a mortgage ticked as secured by the company's property, a loan not.
void fillDebts(core::ValueArrays& pages) {
  pages.VA(0, 0) = QStringLiteral("Atelier Lumen SA");
  pages.VN(0, 0) = QStringLiteral("8000.00");
  pages.VA(0, 66) = kTick;
  pages.VN(0, 34) = QStringLiteral("120000.00");
  pages.VN(0, 35) = QStringLiteral("2400.00");
  pages.VN(0, 37) = QStringLiteral("45000.00");
  pages.VN(0, 38) = QStringLiteral("900.00");
}

// The list sheet of the intercantonal allocation: the seat in Geneva and a branch in Vaud.
void fillAllocationList(core::ValueArrays& pages) {
  pages.VA(0, 2) = QStringLiteral("GE");
  pages.VA(0, 3) = QStringLiteral("VD");
  pages.VR(0, 19) = QStringLiteral("85000.00");
  pages.VN(0, 61) = QStringLiteral("15000.00");
  pages.VR(1, 1) = QStringLiteral("250000.00");
  pages.VR(1, 7) = QStringLiteral("80.000");
  pages.VR(1, 40) = QStringLiteral("50000.00");
}

// The further sheet: a branch in Zurich.
void fillAllocationSheet(core::ValueArrays& pages) {
  pages.VA(0, 2) = QStringLiteral("ZH");
  pages.VN(0, 60) = QStringLiteral("5000.00");
  pages.VR(1, 39) = QStringLiteral("12000.00");
}

// The workshop building: its value, the tax value and the rent on which the upkeep is figured.
void fillProperty(core::ValueArrays& pages) {
  pages.VN(0, 0) = QStringLiteral("850000.00");
  pages.VN(0, 5) = QStringLiteral("620000.00");
  pages.VN(0, 88) = QStringLiteral("36000.00");
  pages.VN(0, 91) = QStringLiteral("20");
  // A rental block of the building, whose capitalised value follows income and rate.
  pages.VA(0, 2) = QStringLiteral("Atelier, Chemin des Lunettes 4");
  pages.VN(0, 86) = QStringLiteral("10340.00");
  pages.VN(0, 87) = QStringLiteral("5.17");
  pages.VA(0, 107) = QStringLiteral("1");
  for (int cell = 21; cell <= 30; ++cell) pages.VD(0, cell) = QStringLiteral("1");
}

// A listed security of the first table: its two amounts give the difference.
void fillSecurities(core::ValueArrays& pages) {
  pages.VA(0, 0) = QStringLiteral("Atelier Lumen SA");
  pages.VN(0, 3) = QStringLiteral("100.50");
  pages.VN(0, 4) = QStringLiteral("0.40");
}

// The first participation's investment cost, for the UBS row of the securities list.
void fillInvestmentCost(core::ValueArrays& pages) {
  pages.VD(0, 7) = QStringLiteral("UBS Group SA");
  pages.VA(0, 2) = QStringLiteral("UBS Group SA");
  pages.VD(0, 1) = QStringLiteral("2");
  pages.VN(0, 0) = QStringLiteral("2000000.00");
  pages.VN(0, 5) = QStringLiteral("300000.00");
  pages.VN(0, 15) = QStringLiteral("5000.00");
}

// Annexes D, E and C and the change of address.
void fillStock(core::ValueArrays& pages) {
  pages.VN(0, 1) = QStringLiteral("80000.00");
  pages.VN(0, 7) = QStringLiteral("20000.00");
}

void fillDepreciation(core::ValueArrays& pages) {
  pages.VN(0, 0) = QStringLiteral("1000.00");
  pages.VN(0, 1) = QStringLiteral("500.00");
  pages.VN(0, 3) = QStringLiteral("300.00");
}

void fillBoard(core::ValueArrays& pages) {
  pages.VA(0, 2) = QStringLiteral("Claire Lumen");
  pages.VA(0, 3) = QStringLiteral("PP");
  pages.VA(0, 5) = QStringLiteral("Co");
  pages.VA(0, 12) = QStringLiteral("Optique Rhône SA");
  pages.VA(0, 13) = QStringLiteral("PM");
}

void fillAddressChange(core::ValueArrays& pages) { pages.VD(0, 0) = QStringLiteral("1"); }

struct Sheet {
  const char* menuKey;
  const char* caption;
  const char* pages;
  void (*fill)(core::ValueArrays&);
};

const Sheet kSheets[] = {
    {"SJV SJA", "B Dettes et provisions", "A---", fillDebts},
    {"EAL EAA", "J Répartition intercantonale", "AB--", fillAllocationList},
    {"EA2 EAA", "J Répartition intercantonale", "AB--", fillAllocationSheet},
    {"H00 HHA", "F Immeubles", "A---", fillProperty},
    {"WJV WJA", "A État des titres", "A---", fillSecurities},
    {"B00 B2A", "H Coût d'investissement des participations", "A---", fillInvestmentCost},
    {"SML SMA", "D Stock de marchandises et débiteurs", "A---", fillStock},
    {"AAL AAA", "E Amortissements des immobilisations", "A---", fillDepreciation},
    {"BLL BLA", "C Prestations versées aux membres de l'administration", "A---", fillBoard},
    {"CAA CAA", "Changement d'adresse", "A---", fillAddressChange},
};

}  // namespace

const std::vector<SeededForm>& seededForms() {
  static const std::vector<SeededForm> forms = {
      {"GHS", "GH", "AB"},   {"QEA", "QE", "A---"}, {"B3L", "B3", "A---"}, {"SJV", "SJ", "A---"},
      {"EA2", "EA", "AB--"}, {"EAL", "EA", "AB--"}, {"H00", "HH", "A---"}, {"B00", "B2", "A---"},
  };
  return forms;
}

std::optional<QString> writeDemoSheets() {
  auto previous = core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
  std::optional<QString> failure;
  for (const Sheet& sheet : kSheets) {
    const QString key = QString::fromUtf8(sheet.menuKey);
    core::cantonLayer().MakeTaxForms(key, QString::fromUtf8(sheet.caption), 0);
    core::valueStore().pages.clear();
    sheet.fill(core::valueStore().pages);
    core::Speichern(false, key.mid(4, 2), key.left(3), QLatin1String(sheet.pages), false, true, true, true);
    if (core::valueStore().gPageChanged) failure = QStringLiteral("cannot write the demo return's sheet %1").arg(key);
  }
  core::setCantonLayer(std::move(previous));
  return failure;
}

std::optional<QString> writeDemoHandOver() {
  auto previous = core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
  // The demo company is a capital company, as its return type says when the program opens it.
  core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  p.Kapital = true;
  std::optional<QString> failure;
  for (const SeededForm& form : seededForms()) {
    const QString group = QLatin1String(form.group);
    const QString code = QLatin1String(form.code);
    core::LesenDB(group + QLatin1Char(' ') + code, QLatin1String(form.pages));
    const bool main = code == QLatin1String("GH");
    core::Speichern(main, code, group, QLatin1String(form.pages), false, true, false, true);
    if (core::valueStore().gPageChanged || (main && core::valueStore().gMainFormChanged))
      failure = QStringLiteral("cannot write the hand-over records of %1").arg(group);
  }
  p.Kapital = kapital;
  core::setCantonLayer(std::move(previous));
  return failure;
}

}  // namespace demodata
