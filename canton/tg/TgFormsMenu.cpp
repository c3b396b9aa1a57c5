// The Thurgau forms menu: the main return for capital companies, the return of a company seated
// outside the canton, the associations' and partnerships' federal forms, the supplementary and
// auxiliary sheets, depreciation, the two participation forms, the cost-proof sheets of both
// taxes, the hidden equity and the other federal forms. A hidden entry still registers its
// pages.
#include "canton/tg/TgCantonLayer.h"

#include "core/Projekt.h"
#include "shell/MenuModel.h"

namespace canton::tg {
namespace {

// "Blatt &1" … "Blatt &<count>" of a series, keyed "<prefix><n> <page>".
void seriesSheets(FormsMenuRows& r, const char* prefix, const char* page, int count, bool shown) {
  r.sheets(QStringLiteral("Blatt &"), QLatin1String(page), count, shown,
           [prefix](int n) { return QLatin1String(prefix) + QString::number(n); });
}

}  // namespace

std::vector<FormsMenuRow> tgMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool ausser = p.Ausser;
  const bool verein = p.Verein;
  const bool kollektiv = p.Kollektiv;
  const bool company = kapital || ausser;

  FormsMenuRows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&Steuererklärung Kapitalgesellschaften"), QStringLiteral("GHS"), kapital);
  r.pages("GHS", "GH", 4, kapital, kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Steuererklärung &ausserkantonale Kapitalgesellschaften"), QStringLiteral("GAS"), ausser);
  r.pages("GAS", "GA", 4, ausser, ausser);
  r.separator(ausser);
  r.federal("VJ", verein, verein);
  r.separator(verein);
  r.partnershipForms(kollektiv, {"BU", "WK", "SK", "MA"});
  r.federal("WJ", !kollektiv);
  r.separator(!kollektiv);
  r.form(QStringLiteral("EB bei &Liegenschaftenbesitz Thurgau"), QStringLiteral("HJA"), !kollektiv);
  seriesSheets(r, "HJ", "HJA", 4, !kollektiv);
  r.item(QStringLiteral("EB bei &Betriebsstätten"), QStringLiteral("SAA SAA"), !kollektiv);
  r.separator(!kollektiv);
  r.form(QStringLiteral("&Hilfsblatt für Verwaltungs- und gem. Gesellschaften"), QStringLiteral("HVA"), company);
  r.pages("HVA", "HV", 4, company);
  r.separator(company);
  r.form(QStringLiteral("Angaben über &Abschreibungen und Rückstellungen"), QStringLiteral("AA"), true);
  seriesSheets(r, "AA", "AAA", 4, true);
  r.separator(true);
  r.form(QStringLiteral("Angaben über Be&teiligungen Formular 53 (Staat)"), QStringLiteral("ABA"), company);
  r.pages("ABA", "AB", 4, company);
  r.form(QStringLiteral("&Angaben über Beteiligungen Formular 19 (Bund)"), QStringLiteral("A2"), kapital);
  r.page(QStringLiteral("Blatt &1"), QStringLiteral("A2A A2A"), kapital);
  r.page(QStringLiteral("Blatt &2"), QStringLiteral("AB1 A2A"), kapital);
  r.form(QStringLiteral("Nachweis für Veränderung der Gestehungskosten (Staat)"), QStringLiteral("NS"), company);
  seriesSheets(r, "NS", "NSA", 9, company);
  r.form(QStringLiteral("Nachweis für Veränderung der Gestehungskosten (Bund)"), QStringLiteral("ND"), kapital);
  seriesSheets(r, "ND", "NDA", 9, kapital);
  r.separator(kapital);
  r.federal("BLA", !kollektiv);
  r.federal("LA", !kollektiv);
  r.separator(!kollektiv);
  r.item(QStringLiteral("Berechnung des &verdeckten Eigenkapitals"), QStringLiteral("BVA BVA"), kapital);
  r.separator(kapital);
  for (const char* code : {"RVA", "VL", "DA2", "D3L"}) r.federal(code);
  r.separator(true);
  for (const char* code : {"G2", "VSA", "VTA", "M8A", "PGA"}) r.federal(code);
  r.separator(true);
  r.federal("EP");
  r.separator(true);
  r.federal("ZIA");
  r.separator(true);
  r.federal("HFO");
  return r.take();
}

void TgCantonLayer::MakeMenuFormulare() { makeFormsMenu(tgMenuRows()); }

}  // namespace canton::tg
