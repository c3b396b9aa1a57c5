// The Nidwalden forms menu: the returns of companies, associations and corporations, the
// partnership's federal forms, form 6K with its four lists, the two division accounts and the
// other federal forms. A hidden entry still registers its pages.
#include "canton/nw/NwCantonLayer.h"

#include "core/Projekt.h"
#include "shell/MenuModel.h"

namespace canton::nw {

// Adds the same rows for each kind of taxpayer; the project flags only decide which are visible. A
// new form therefore needs a flag, not a branch around its row.
std::vector<FormsMenuRow> nwMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool korporation = p.Korporation;
  const bool kollektiv = p.Kollektiv;

  // Rows appear in the order they are added. Each separator takes the flag of the group above it,
  // so a hidden group leaves no stray line: without Verein, both the association's return and its
  // separator vanish.
  FormsMenuRows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.pages("GHS", "GH", 4, kapital, kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Steuererklärung für &Vereine"), QStringLiteral("VJS"), verein);
  r.pages("VJS", "VJ", 4, verein, verein);
  r.separator(verein);
  r.form(QStringLiteral("Steuererklärung für &Korporationen"), QStringLiteral("KJS"), korporation);
  r.pages("KJS", "KJ", 4, korporation, korporation);
  r.separator(korporation);
  r.partnershipForms(kollektiv, {"BU", "WK", "SK", "MA"});
  r.form(QStringLiteral("Formular &6K"), QStringLiteral("WJV"), kapital);
  // The four lists share the first code of the form 6K entry and differ in the second, which names
  // the page.
  r.page(QStringLiteral("&Werschriftenverzeichnis"), QStringLiteral("WJV WJA"), kapital);
  r.page(QStringLiteral("&Schuldenverzeichnis"), QStringLiteral("WJV WJB"), kapital);
  r.page(QStringLiteral("&Immobilien / Passiven / Warenlager"), QStringLiteral("WJV WJC"), kapital);
  r.page(QStringLiteral("&Beteiligungen und deren Ertrag"), QStringLiteral("WJV WJD"), kapital);
  r.federal("AB", kapital);
  r.separator(kapital);
  // Both division accounts depend on Kapital alone; the kind chosen in the company window is not
  // consulted.
  r.item(QStringLiteral("Spa&rtenrechnung für Verwaltungsgesellschaften"), QStringLiteral("SRA SRA"), kapital);
  r.separator(kapital);
  r.item(QStringLiteral("Spartenrechnung für Lizenzbo&xgesellschaften"), QStringLiteral("LXA LXA"), kapital);
  r.separator(kapital);
  r.federal("BLA", !kollektiv);
  r.federal("LA", !kollektiv);
  r.separator(!kollektiv);
  // From here on no entry depends on the kind of taxpayer, so the separators are unconditional
  // too.
  r.federal("RVA");
  r.federal("VL");
  r.separator(true);
  for (const char* code : {"DA2", "D3L"}) {
    r.federal(code);
    r.separator(true);
  }
  for (const char* code : {"G2", "VSA", "VTA", "PGA", "M8A"}) r.federal(code);
  r.separator(true);
  r.federal("EP");
  r.separator(true);
  r.federal("ZIA");
  r.separator(true);
  r.federal("HFO");
  return r.take();
}

// The flags are read anew on each call, so a change of project shows in the menu only after this
// has run again.
void NwCantonLayer::MakeMenuFormulare() { makeFormsMenu(nwMenuRows()); }

}  // namespace canton::nw
