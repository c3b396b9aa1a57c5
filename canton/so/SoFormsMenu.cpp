/*
 * Builds the rows of the Solothurn forms menu from the legal-form flags of the current project.
 * soMenuRows() has no branches: it hands the whole list to the row builder in menu order, and the
 * project only decides the condition passed along with a row. MakeMenuFormulare() then turns the
 * finished list into the menu. The flags are read afresh on each call, so a menu built before the
 * project changed still reflects the old flags.
 */
#include "canton/so/SoCantonLayer.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

namespace canton::so {
namespace {

using Rows = FormsMenuRows;

// "E0" + sheet: the groups of the series with one digit.
auto oneDigit(const char* prefix) {
  // The lambda keeps only the pointer, so the prefix must outlive it; the string literals passed
  // below do. With "E0", sheet 3 gives "E03". A series of ten fits one digit only if its sheets
  // are numbered 0 to 9.
  return [prefix](int sheet) { return QLatin1String(prefix) + QString::number(sheet); };
}
// "S" + two digits: the groups of the series EB-16 and EB-19.
auto twoDigits(const char* prefix) {
  // The number is padded with a zero to two places, so "S" with sheet 0 gives "S00", the group the
  // main return reads its split from; without the padding it would be "S0".
  return [prefix](int sheet) { return QLatin1String(prefix) + QStringLiteral("%1").arg(sheet, 2, 10, QLatin1Char('0')); };
}

}  // namespace

std::vector<SoMenuRow> soMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool kollektiv = p.Kollektiv;
  const bool notKollektiv = !kollektiv;
  // True for any project that is neither Verein nor Kollektiv, even when Kapital is false. Rows
  // tied to company and rows tied to kapital can therefore differ, and the two are not
  // interchangeable.
  const bool company = !verein && !kollektiv;
  const QString blatt = QStringLiteral("Blatt &");
  const QString datasheet = QStringLiteral("Datenblatt Kant.Steuerverwaltung");

  Rows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.page(QStringLiteral("Seite &1"), QStringLiteral("GHS GHA"), kapital, kapital);
  r.page(QStringLiteral("Seite &2"), QStringLiteral("GHS GHB"), kapital);
  r.page(QStringLiteral("Seite &3"), QStringLiteral("GHS GHC"), kapital);
  r.page(QStringLiteral("Seite &4"), QStringLiteral("GHS GHD"), kapital);
  // A separator takes the same condition as the block it closes, so the two stand or fall
  // together. When a block's condition changes, its separator has to follow.
  r.separator(kapital);
  r.form(QStringLiteral("Steuererklärung für &Vereine"), QStringLiteral("GHS"), verein);
  r.page(QStringLiteral("Seite &1"), QStringLiteral("VJS VJA"), verein, verein);
  r.page(QStringLiteral("Seite &2"), QStringLiteral("VJS VJB"), verein);
  r.page(QStringLiteral("Seite &3"), QStringLiteral("VJS VJC"), verein);
  r.page(QStringLiteral("Seite &4"), QStringLiteral("VJS VJD"), verein);
  r.separator(verein);
  r.partnershipForms(kollektiv, {"BU", "WK", "MA"});
  r.form(QStringLiteral("EB-1&0 Abschreibungen und Aufwertungen"), QStringLiteral("E0A"), notKollektiv);
  r.sheets(blatt, QStringLiteral("E0A"), 4, notKollektiv, oneDigit("E0"));
  r.form(QStringLiteral("EB-1&1 Rückstellungen und Wertberichtigungen"), QStringLiteral("E1A"), notKollektiv);
  // The page is K1A although the groups run from E10 to E13. The link table uses the same pairs,
  // such as "E10 K1A", and the main return adds up these four sheets.
  r.sheets(blatt, QStringLiteral("K1A"), 4, notKollektiv, oneDigit("E1"));
  r.form(QStringLiteral("EB-1&2 Leistungen an Aktionäre ..."), QStringLiteral("E2A"), company);
  r.sheets(blatt, QStringLiteral("E2A"), 10, company, oneDigit("E2"));
  r.form(QStringLiteral("EB-1&3 Leistungen an/von Mutter und EB-1&7 Wertschriftenverzeichnis"), QStringLiteral("E3A"),
         notKollektiv);
  r.sheets(blatt, QStringLiteral("E3A"), 4, notKollektiv, oneDigit("E3"));
  // This form has no series of sheets: a single command row names group and page by the same code.
  r.add(QStringLiteral("EB-1&4 Domizil- und Verwaltungsgesellschaften"), QStringLiteral("E4A E4A"), shell::kCommand, company);
  r.form(QStringLiteral("EB-1&5 Angaben über Beteiligungen"), QStringLiteral("E5A"), company);
  r.sheets(core::GetSprachText(QStringLiteral("Blatt")) + QStringLiteral(" &"), QStringLiteral("E5A"), 4, company,
           oneDigit("E5"));
  r.form(QStringLiteral("EB-1&6 Steuerausscheidung"), QStringLiteral("SAA"), notKollektiv);
  r.sheets(blatt, QStringLiteral("SAA"), 4, notKollektiv, twoDigits("S"));
  r.separator(notKollektiv);
  r.form(QStringLiteral("Steueranrechnung DA-&2"), QStringLiteral("DA2"), notKollektiv);
  r.page(QStringLiteral("Seite &1"), QStringLiteral("DA2 D2A"), notKollektiv);
  r.page(QStringLiteral("Seite &2"), QStringLiteral("DA2 D2B"), notKollektiv);
  r.separator(notKollektiv);
  r.form(QStringLiteral("EB-1&8 Angaben über Leistungen an Geschäfsleiter"), QStringLiteral("GL"), notKollektiv);
  r.sheets(QStringLiteral("Blatt "), QStringLiteral("GLA"), 4, notKollektiv, oneDigit("E8"));
  r.separator(notKollektiv);
  r.form(QStringLiteral("EB-1&9 Nachweis über Veränderungen der Gestehungskosten"), QStringLiteral("NG"), company);
  r.sheets(QStringLiteral("Blatt "), QStringLiteral("NGA"), 10, company, twoDigits("N"));
  r.separator(company);
  r.add(QStringLiteral("EB-2&0 Ergänzungsblatt für Immobilien bei Holdinggesellschaften"), QStringLiteral("HIA HIA"),
        shell::kCommand, company);
  r.separator(company);
  r.add(QStringLiteral("Berechnung des &verdeckten Eigenkapitals"), QStringLiteral("BVA BVA"), shell::kCommand, kapital);
  r.separator(kapital);
  r.federal("BLA", notKollektiv);
  r.federal("LA", notKollektiv);
  r.separator(notKollektiv);
  // These federal forms depend on no legal form, unlike BLA and LA above, which are tied to
  // notKollektiv.
  for (const char* code : {"RVA", "D3L", "VL"}) r.federal(code, true);
  r.separator(true);
  for (const char* code : {"G2", "VSA", "PGA", "VTA", "M8A"}) r.federal(code, true);
  r.separator(true);
  r.federal("EP", true);
  r.separator(true);
  r.federal("ZIA", true);
  r.separator(true);
  r.add(core::GetSprachText(datasheet), QStringLiteral("BCA BCA"), shell::kCommand, notKollektiv);
  r.separator(notKollektiv);
  r.federal("HFO", true);
  r.add(core::GetSprachText(datasheet, 1), QStringLiteral("B1A B1A"), shell::kCommand, false);
  return r.take();
}

void SoCantonLayer::MakeMenuFormulare() { makeFormsMenu(soMenuRows()); }

}  // namespace canton::so
