// The Glarus forms menu: the main return for companies, the associations' and partnerships'
// federal forms, the divisional accounts, the sheets of the change in acquisition costs of
// participations and the other federal forms. A hidden entry still registers its pages.
#include "canton/gl/GlCantonLayer.h"

#include "core/Projekt.h"
#include "shell/MenuModel.h"

namespace canton::gl {

std::vector<FormsMenuRow> glMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool kollektiv = p.Kollektiv;
  const bool company = !verein && !kollektiv;

  FormsMenuRows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.pages("GHS", "GH", 4, kapital, kapital);
  r.separator(kapital);
  r.federal("VJ", verein, verein);
  r.separator(verein);
  r.partnershipForms(kollektiv, {"BU", "WK", "SK", "MA"});
  r.form(QStringLiteral("Spartenrechnung"), QStringLiteral("SRA"), company);
  r.pages("SRA", "SR", 2, company);
  r.separator(company);
  for (const char* code : {"WJ", "DA2", "D3L"}) r.federal(code, !kollektiv);
  r.separator(!kollektiv);
  r.federal("SJ", !kollektiv);
  r.separator(!kollektiv);
  r.federal("AB", company);
  r.separator(company);
  r.federal("NA", company);
  r.separator(company);
  r.federal("BLA", !kollektiv);
  r.federal("LA", !kollektiv);
  r.separator(!kollektiv);
  r.federal("RVA");
  r.federal("VL");
  r.separator(true);
  for (const char* code : {"G2", "VSA", "PGA", "VTA", "M8A"}) r.federal(code);
  r.separator(true);
  r.federal("EP");
  r.separator(true);
  r.federal("ZIA");
  r.separator(true);
  r.federal("HFO");
  return r.take();
}

void GlCantonLayer::MakeMenuFormulare() { makeFormsMenu(glMenuRows()); }

}  // namespace canton::gl
