// The Valais forms menu, in the user's language: the main return for capital companies, the
// association return, the partnership's federal forms, form A1, the intercommunal and the
// intercantonal allocation sheets, the participations and the other federal forms. A hidden
// entry still registers its pages.
#include "canton/vs/VsCantonLayer.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

namespace canton::vs {
namespace {

QString T(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

}  // namespace

std::vector<FormsMenuRow> vsMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool kollektiv = p.Kollektiv;
  const QString seite = T("Seite") + QStringLiteral(" &");

  FormsMenuRows r;
  r.add(QStringLiteral("&") + T("Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&") + T("Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.labelledPages(seite, QStringLiteral("GHS GH"), 4, kapital, kapital);
  r.separator(kapital);
  r.form(T("Steuererklärung für Vereine"), QStringLiteral("VJS"), verein);
  r.labelledPages(seite, QStringLiteral("VJS VJ"), 4, verein, verein);
  r.separator(verein);
  r.partnershipForms(kollektiv, {"BU", "WK", "SK", "MA"});
  r.federal("WJ", !kollektiv);
  r.separator(!kollektiv);
  r.form(T("Formular") + QStringLiteral(" &A1"), QStringLiteral("AAA"), !kollektiv);
  r.labelledPages(seite, QStringLiteral("AAA AA"), 2, !kollektiv);
  r.separator(!kollektiv);
  r.item(T("Interkommunale Steuerausscheidung"), QStringLiteral("ISA ISA"), !kollektiv);
  r.separator(!kollektiv);
  r.item(T("Interkant. Steuerausscheidung"), QStringLiteral("SAA SAA"), !kollektiv);
  r.separator(!kollektiv);
  r.federal("AB", !verein && !kollektiv);
  r.separator(!verein && !kollektiv);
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

void VsCantonLayer::MakeMenuFormulare() { makeFormsMenu(vsMenuRows()); }

}  // namespace canton::vs
