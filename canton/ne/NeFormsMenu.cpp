// The Neuchâtel forms menu: the main return of the companies, the association return, the
// securities statement, the supplementary information, the hidden equity and the federal
// forms. A hidden entry still registers its pages; the shown main return gives the start page.
#include "canton/ne/NeCantonLayer.h"

#include "core/Projekt.h"
#include "shell/MenuModel.h"

namespace canton::ne {
namespace {

// A submenu of four pages "Page &1" … keyed "<group> <code><letter>".
void paged(FormsMenuRows& r, const char* caption, const char* group, const char* code, bool shown, bool mainForm) {
  r.form(QString::fromUtf8(caption), QLatin1String(group), shown);
  r.labelledPages(QStringLiteral("Page &"), QLatin1String(group) + QLatin1Char(' ') + QLatin1String(code), 4, shown,
                  mainForm);
}

}  // namespace

std::vector<FormsMenuRow> neMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  FormsMenuRows r;
  r.add(QStringLiteral("&Formulaire"), QStringLiteral("Forms"), shell::kTopMenu, true);
  paged(r, "&Formulaire principal sociétés", "GHS", "GH", kapital, kapital);
  r.separator(kapital);
  paged(r, "Formulaire &principal associations", "VJS", "VJ", verein, verein);
  r.separator(verein);
  r.federal("WJ");
  r.separator(true);
  paged(r, "&Renseignements complémentaires relatifs ...", "ARS", "AR", true, false);
  r.separator(true);
  r.item(QString::fromUtf8("&Capital propre dissimulé"), QStringLiteral("CPA CPA"), kapital);
  r.separator(kapital);
  r.federal("AB", kapital);
  r.separator(kapital);
  for (const char* code : {"BLA", "LA"}) r.federal(code);
  r.separator(true);
  for (const char* code : {"RVA", "DA2", "D3L"}) r.federal(code);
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

void NeCantonLayer::MakeMenuFormulare() { makeFormsMenu(neMenuRows()); }

}  // namespace canton::ne
