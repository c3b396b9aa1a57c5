// The Appenzell Innerrhoden forms menu: the main return for capital companies, the federal
// association return, the partnership's federal forms, the securities and debt lists, the
// participations, the certificates, the depreciation and allocation forms for all but
// partnerships, and the other federal forms for everyone. A hidden entry still registers its
// pages.
#include "canton/ai/AiCantonLayer.h"

#include "core/Projekt.h"
#include "shell/MenuModel.h"

namespace canton::ai {

std::vector<FormsMenuRow> aiMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool kollektiv = p.Kollektiv;

  FormsMenuRows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.pages("GHS", "GH", 4, kapital, kapital);
  r.separator(kapital);
  r.federal("VJ", verein, verein);
  r.separator(verein);
  r.partnershipForms(kollektiv, {"BU", "WK", "SK", "MA"});
  for (const char* code : {"WJ", "SJ", "AB"}) {
    r.federal(code, !kollektiv);
    r.separator(!kollektiv);
  }
  r.federal("BLA", !kollektiv);
  r.federal("LA", !kollektiv);
  r.separator(!kollektiv);
  r.federal("AW", !kollektiv);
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

void AiCantonLayer::MakeMenuFormulare() { makeFormsMenu(aiMenuRows()); }

}  // namespace canton::ai
