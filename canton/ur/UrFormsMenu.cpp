// The Uri forms menu: the main return and its supplement for companies, the associations'
// return and its supplement, the reference year, the partnership forms, the sheet series of
// depreciation, tax allocation and acquisition-cost proof, the divisional accounts and the
// federal forms. A hidden entry still registers its pages.
#include "canton/ur/UrCantonLayer.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

namespace canton::ur {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// "<prefix><sheet digit>": the groups of a series of four sheets.
auto oneDigit(const char* prefix) {
  return [prefix](int sheet) { return QLatin1String(prefix) + QString::number(sheet); };
}
// "N" and the sheet as two digits: the groups of the acquisition-cost proof.
auto twoDigits(const char* prefix) {
  return [prefix](int sheet) { return QLatin1String(prefix) + QStringLiteral("%1").arg(sheet, 2, 10, QLatin1Char('0')); };
}

}  // namespace

std::vector<FormsMenuRow> urMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool kollektiv = p.Kollektiv;
  const bool notKollektiv = !kollektiv;
  const QString supplement = QStringLiteral("Ergänzugen zur Steuererklärung");
  const QString sheet = text("Blatt") + QStringLiteral(" &");

  FormsMenuRows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.pages("GHS", "GH", 4, kapital, kapital);
  r.item(supplement, QStringLiteral("EGA EGA"), kapital);
  r.separator(kapital);
  r.federal("VJ", verein, verein);
  r.item(supplement, QStringLiteral("EVA EVA"), verein);
  r.separator(verein);
  r.form(QStringLiteral("&Bezugsjahr ") + QString::number(p.Year() - 1), QStringLiteral("BJS"), notKollektiv);
  r.pages("BJS", "BJ", 2, notKollektiv);
  r.separator(notKollektiv);
  r.partnershipForms(kollektiv, {"BU", "WK", "SK", "MA"});
  r.form(QStringLiteral("Angaben über Abschreibungen"), QStringLiteral("AA"), notKollektiv);
  r.sheets(sheet, QStringLiteral("AAA"), 4, notKollektiv, oneDigit("AA"));
  r.separator(notKollektiv);
  r.form(QStringLiteral("Angaben über die Steuerausscheidung"), QStringLiteral("AS"), notKollektiv);
  r.sheets(sheet, QStringLiteral("ASA"), 4, notKollektiv, oneDigit("AS"));
  r.separator(notKollektiv);
  r.federal("WJ", notKollektiv);
  r.separator(notKollektiv);
  r.federal("SJ", notKollektiv);
  r.separator(notKollektiv);
  r.form(QStringLiteral("Spartenrechnung"), QStringLiteral("SRA"), notKollektiv);
  r.pages("SRA", "SR", 2, notKollektiv);
  r.federal("AB", notKollektiv);
  r.separator(notKollektiv);
  r.form(QStringLiteral("Nachweis der Gestehungskosten"), QStringLiteral("NGA"), notKollektiv);
  r.sheets(QStringLiteral("Blatt &"), QStringLiteral("NGA"), 20, notKollektiv, twoDigits("N"));
  // This separator follows the company flag, not the partnership flag of its neighbours.
  r.separator(kapital);
  r.federal("SS", notKollektiv);
  r.separator(notKollektiv);
  r.federal("BLA", notKollektiv);
  r.federal("LA", notKollektiv);
  r.separator(notKollektiv);
  r.federal("AW", notKollektiv);
  r.separator(notKollektiv);
  for (const char* code : {"RVA", "VL", "DA2", "D3L"}) r.federal(code);
  r.separator(true);
  for (const char* code : {"G2", "VSA", "VTA", "PGA", "M8A"}) r.federal(code);
  r.separator(true);
  r.federal("EP");
  r.separator(true);
  r.federal("ZIA");
  r.separator(true);
  r.federal("HFO");
  return r.take();
}

void UrCantonLayer::MakeMenuFormulare() { makeFormsMenu(urMenuRows()); }

}  // namespace canton::ur
