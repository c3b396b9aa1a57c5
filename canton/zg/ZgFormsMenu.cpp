// The Zug forms menu: the main return or the associations' return by the kind of taxpayer,
// the partnership's federal forms, the receivables sheet, the cover letter with the
// participations and their continuation sheets, the salary certificates, the tax credit and
// the federal forms, the data sheet. A hidden entry still registers its pages.
#include "canton/zg/ZgCantonLayer.h"

#include "core/Projekt.h"
#include "core/Texts.h"

namespace canton::zg {

// The order of the calls is the order of the menu. The flags are read from the project at the
// call, so the rows must be built again after the kind of taxpayer changes.
std::vector<ZgMenuRow> zgMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool kollektiv = p.Kollektiv;

  FormsMenuRows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.pages("GHS", "GH", 4, kapital, kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Steuererklärung für &Vereine"), QStringLiteral("VJS"), verein);
  r.pages("VJS", "VJ", 4, verein, verein);
  r.separator(verein);
  r.partnershipForms(kollektiv, {"BU", "WK", "SK", "MA"});
  // Associations get this form and the cover letter too; only partnerships do not.
  r.form(QStringLiteral("&Forderungen/Verbindlichkeiten/Angaben über einzelne Bilanzpositionen"), QStringLiteral("WJV"),
         !kollektiv);
  r.page(QStringLiteral("F&orderungen"), QStringLiteral("WJV WJA"), !kollektiv);
  r.page(QStringLiteral("&Leere Seite"), QStringLiteral("WJV WJB"), !kollektiv);
  r.page(QStringLiteral("&Verbindlichkeiten"), QStringLiteral("WJV WJC"), !kollektiv);
  r.page(QStringLiteral("&Bilanzpositionen"), QStringLiteral("WJV WJD"), !kollektiv);
  // For a partnership the rows on both sides are hidden, so this line closes its own forms above.
  r.separator(kollektiv);
  r.form(QStringLiteral("&Begleitschreiben/Spartenrechnung/Beteiligungen"), QStringLiteral("BLA"), !kollektiv);
  r.page(QStringLiteral("&Begleitschreiben"), QStringLiteral("BLA BLA"), !kollektiv);
  r.page(QStringLiteral("&Verzeichnis"), QStringLiteral("BLA BLB"), !kollektiv);
  r.page(QStringLiteral("&Spartenrechnung"), QStringLiteral("BLA BLC"), !kollektiv);
  r.page(QStringLiteral("&Angaben über Beteiligungen"), QStringLiteral("BLA BLD"), !kollektiv);
  // Narrower than the condition before: an association sees page BLD of the cover letter but no
  // continuation sheets.
  const bool sheets = !verein && !kollektiv;
  r.form(QStringLiteral("Zusatzblätter Angaben über &Beteiligungen"), QStringLiteral("ABA"), sheets);
  // The caption runs one ahead of the page code, as page BLD is the first sheet: n = 1 gives
  // "Blatt 2" with AB1, n = 3 gives "Blatt 4" with AB3.
  for (int n = 1; n <= 3; ++n)
    r.page(QStringLiteral("Blatt &") + QString::number(n + 1), QStringLiteral("AB%1 ABA").arg(n), sheets);
  r.separator(sheets);
  r.federal("LA");
  // The two conditions exclude each other, so exactly one of these separators shows.
  r.separator(kollektiv);
  r.separator(!kollektiv);
  r.form(QStringLiteral("Steueranrechnung &DA-2"), QStringLiteral("DA2"), !kollektiv);
  r.pages("DA2", "D2", 2, !kollektiv);
  for (const char* code : {"D3L", "RVA", "VL"}) r.federal(code);
  r.separator(true);
  for (const char* code : {"G2", "VSA", "VTA", "PGA", "M8A"}) r.federal(code);
  r.separator(true);
  r.federal("EP");
  r.separator(true);
  r.federal("ZIA");
  r.separator(true);
  r.item(core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung"), 1), QStringLiteral("BCA BCA"), true);
  r.separator(true);
  r.federal("HFO");
  return r.take();
}

// zgMenuRows only describes the menu; makeFormsMenu acts on the rows.
void ZgCantonLayer::MakeMenuFormulare() { makeFormsMenu(zgMenuRows()); }

}  // namespace canton::zg
