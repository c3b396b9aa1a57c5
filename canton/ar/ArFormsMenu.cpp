// The Appenzell Ausserrhoden forms menu: the main return for companies, the associations' and
// partnerships' federal forms, the depreciation statement with its follow-up sheets, the
// benefits to shareholders on twelve sheets and the other federal forms. A hidden entry still
// registers its pages.
#include "canton/ar/ArCantonLayer.h"

#include "core/Projekt.h"
#include "shell/MenuModel.h"

namespace canton::ar {

// Reads the project's flags at the moment of the call and caches nothing, so a changed flag shows
// only once the rows are built again. Conditions are passed as arguments instead of skipping
// calls, because a hidden entry must still register its pages.
std::vector<FormsMenuRow> arMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool kollektiv = p.Kollektiv;
  // Independent of Kapital: a project with none of the three flags set counts as a company, yet
  // its GHS entry stays hidden.
  const bool company = !verein && !kollektiv;

  FormsMenuRows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.pages("GHS", "GH", 4, kapital, kapital);
  r.separator(kapital);
  r.federal("VJ", verein, verein);
  r.separator(verein);
  r.partnershipForms(kollektiv, {"BU", "WK", "SK", "MA"});
  r.form(QStringLiteral("&Angaben über Abschreibungen, Rückstellungen und Wertberichtigungen"), QStringLiteral("ARL"),
         !kollektiv);
  r.page(QStringLiteral("&Angaben über Abschreibungen Blatt 1"), QStringLiteral("ARL ARA"), !kollektiv);
  // Captions run one ahead of the keys, since ARL itself is sheet 1: sheet = 1 gives "Blatt &2"
  // with "R01 ARA", sheet = 17 gives "Blatt &18" with "R17 ARA".
  for (int sheet = 1; sheet <= 17; ++sheet)
    r.page(QStringLiteral("Angaben über Abschreibungen Blatt &") + QString::number(sheet + 1),
           QStringLiteral("R%1 ARA").arg(sheet, 2, 10, QLatin1Char('0')), !kollektiv);
  r.separator(!kollektiv);
  for (const char* code : {"WJ", "DA2", "D3L"}) r.federal(code, !kollektiv);
  r.separator(!kollektiv);
  r.federal("SJ", !kollektiv);
  r.separator(!kollektiv);
  r.federal("AB", company);
  r.separator(company);
  r.federal("BLA", !kollektiv);
  r.federal("LA", !kollektiv);
  r.separator(!kollektiv);
  r.federal("AW", company);
  r.separator(company);
  r.form(QStringLiteral("&Angaben über Leistungen an Aktionäre"), QStringLiteral("AA"), company);
  // The two-digit keys must agree with A00 to A11 in the takeover and the series captions.
  r.sheets(QStringLiteral("Blatt &"), QStringLiteral("AAA"), 12, company,
           [](int i) { return QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')); });
  r.separator(company);
  // From here on no entry depends on the project's flags.
  r.federal("RVA");
  r.federal("VL");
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

void ArCantonLayer::MakeMenuFormulare() { makeFormsMenu(arMenuRows()); }

}  // namespace canton::ar
