// The Schwyz forms menu: the main return and its two checklists for capital companies, the
// association return and its checklist, the partnership's federal forms, the allocation, the
// securities and debt lists, participations, depreciation with its supplementary sheets, the
// sector accounts, the certificates and the other federal forms. A hidden entry still
// registers its pages.
#include "canton/sz/SzCantonLayer.h"

#include "core/Projekt.h"
#include "shell/MenuModel.h"

namespace canton::sz {

std::vector<FormsMenuRow> szMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool kollektiv = p.Kollektiv;

  FormsMenuRows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.pages("GHS", "GH", 4, kapital, kapital);
  r.item(QStringLiteral("Checkliste für Kapitalgesellschaften"), QStringLiteral("CGA CGA"), kapital);
  r.item(QStringLiteral("Checkliste für Sekundär Steuerpflichtige"), QStringLiteral("CSA CSA"), kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Steuererklärung für &Vereine"), QStringLiteral("VJS"), verein);
  r.pages("VJS", "VJ", 4, verein, verein);
  r.item(QStringLiteral("Checkliste für Vereine"), QStringLiteral("CVA CVA"), verein);
  r.separator(verein);
  r.partnershipForms(kollektiv, {"BU", "WK", "SK", "MA"});
  for (const char* code : {"SS", "WJ", "SJ", "AB"}) {
    r.federal(code, !kollektiv);
    r.separator(!kollektiv);
  }
  r.form(QStringLiteral("&Angaben über Abschreibungen und Verlustverrechnung"), QStringLiteral("AA"), !kollektiv);
  r.pages("AAA", "AA", 2, !kollektiv);
  r.form(QStringLiteral("&Beiblätter zum Angaben über Abschreibungen"), QStringLiteral("AK"), !kollektiv);
  r.sheets(QStringLiteral("Beiblatt &"), QStringLiteral("AKA"), 3, !kollektiv,
           [](int n) { return QStringLiteral("AK") + QString::number(n + 1); });
  r.separator(!kollektiv);
  r.form(QStringLiteral("Spartenrechnung"), QStringLiteral("SRA"), !kollektiv);
  r.pages("SRA", "SR", 2, !kollektiv);
  r.separator(!kollektiv);
  r.federal("BLA", !kollektiv);
  r.federal("LA", !kollektiv);
  r.separator(!kollektiv);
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

void SzCantonLayer::MakeMenuFormulare() { makeFormsMenu(szMenuRows()); }

}  // namespace canton::sz
