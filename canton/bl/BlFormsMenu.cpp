// The Basel-Landschaft forms menu: the main return or the associations' return by the kind of
// taxpayer (a partnership starts on the federal form KK), the supplementary sheets EB 01 to
// EB 08 with their association copies, EB 12 with the salary certificates, the segment
// accounts, the power of attorney, the federal forms and the extension request. A hidden entry
// still registers its pages.
#include "canton/bl/BlCantonLayer.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

namespace canton::bl {
namespace {

// Declaring sheets here hides the inherited function of that name, which is why the body calls it
// with the class name in front.
class Rows : public FormsMenuRows {
 public:
  // "Blatt &1" … "Blatt &<count>", keyed "<prefix><n> <page>".
  void sheets(const char* prefix, const char* page, int count, bool shown) {
    // The group text built here must equal the one groupOf builds in the catalogue, where sheets
    // count from 0. A group the catalogue does not find is passed on to the federal forms instead.
    FormsMenuRows::sheets(QStringLiteral("Blatt &"), QLatin1String(page), count, shown,
                          [prefix](int sheet) { return QLatin1String(prefix) + QString::number(sheet); });
  }
};

}  // namespace

// Builds the rows from top to bottom in menu order. The project's flags are copied at the start,
// so a change of the kind of taxpayer shows only after the list is built again. Each row is added
// whatever its flag says; the flag decides visibility alone.
std::vector<FormsMenuRow> blMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool kollektiv = p.Kollektiv;
  // True for companies and associations alike, so sheets they share need one row, while sheets
  // with an association copy use kapital and verein separately.
  const bool notKollektiv = !kollektiv;

  Rows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&Steuererklärung"), QStringLiteral("GHS"), kapital);
  // The catalogue registers all four pages of this return from the key ending in A and ignores the
  // keys of the other pages.
  r.pages("GHS", "GH", 4, kapital, kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Steuererklärung für &Vereine"), QStringLiteral("VJA"), verein);
  r.pages("VJA", "VJ", 4, verein, verein);
  r.separator(verein);
  r.federal("KK", kollektiv, kollektiv);
  r.separator(kollektiv);
  for (const char* code : {"BU", "WK", "SK", "MA"}) r.federal(code, kollektiv);
  r.separator(kollektiv);
  r.form(QStringLiteral("EB 0&1 Abschreibungen und Aufwertungen auf Anlagevermögen"), QStringLiteral("E1A"), kapital);
  // The count has to match the series length in the catalogue. A larger one here would produce
  // groups the catalogue does not know, a smaller one would leave a page naming a following sheet
  // that has no entry.
  r.sheets("E1", "E1A", 4, kapital);
  r.form(QStringLiteral("EB 0&1.1 Abschreibungen und Aufwertungen auf Anlagevermögen"), QStringLiteral("V1A"), verein);
  r.sheets("V1", "V1A", 4, verein);
  r.separator(notKollektiv);
  // The key reads as group, blank, form code and page letter: "E20 E2A" is group E20, form E2,
  // page A. The catalogue has no caption of its own for E20, V20, E40 and V40, so this menu text
  // also becomes the page's caption.
  r.item(QStringLiteral("EB 0&2 Rückstellungen und Wertberichtigungen"), QStringLiteral("E20 E2A"), kapital);
  r.item(QStringLiteral("EB 0&2.1 Rückstellungen und Wertberichtigungen"), QStringLiteral("V20 V2A"), verein);
  r.separator(notKollektiv);
  r.form(QStringLiteral("EB 0&3a Leistungen an Verwaltungsräte, Aktionäre/Gesellschafter und ..."), QStringLiteral("E3A"),
         notKollektiv);
  r.sheets("E3", "E3A", 6, notKollektiv);
  r.separator(notKollektiv);
  r.form(QStringLiteral("EB 0&3b Leistungen an/von Mutter-, Tochter-, Schwester- und ..."), QStringLiteral("EEA"), notKollektiv);
  r.sheets("EE", "EEA", 6, notKollektiv);
  r.separator(notKollektiv);
  r.item(QStringLiteral("EB 0&4 Angaben über transistorischen Passive, verbuchte Steuern, ..."), QStringLiteral("E40 E4A"),
         kapital);
  r.item(QStringLiteral("EB 0&4.1 Angaben über transistorischen Passive, verbuchte Steuern, ..."), QStringLiteral("V40 V4A"),
         verein);
  r.separator(notKollektiv);
  r.form(QStringLiteral("EB 0&5 Verzeichnis der Wertschriften und Kapitalanlagen"), QStringLiteral("WJA"), notKollektiv);
  r.sheets("WJ", "WJA", 4, notKollektiv);
  r.separator(notKollektiv);
  r.form(QStringLiteral("EB 0&6 Bere&chnung des verdeckten EK"), QStringLiteral("E6A"), notKollektiv);
  r.page(QStringLiteral("&Verdecktes Eigenkapital"), QStringLiteral("E6A E6A"), notKollektiv);
  // Page B gets an entry of its own, but its pages are registered by the "E6A E6A" key above; the
  // catalogue returns early for this one.
  r.page(QStringLiteral("&Zinsen auf verdecktem Eigenkapital"), QStringLiteral("E6A E6B"), notKollektiv);
  r.separator(notKollektiv);
  r.form(QStringLiteral("EB 0&7 Steuerausscheidung"), QStringLiteral("SAA"), notKollektiv);
  r.sheets("SA", "SAA", 6, notKollektiv);
  r.separator(notKollektiv);
  r.form(QStringLiteral("EB 0&8 Beteiligungsabzug"), QStringLiteral("BEA"), notKollektiv);
  r.sheets("BE", "BEA", 4, notKollektiv);
  r.separator(notKollektiv);
  r.form(QStringLiteral("&EB 12"), QStringLiteral("BLA"), notKollektiv);
  const QString page = core::GetSprachText(QStringLiteral("Seite"));
  // BLA is not in the canton's catalogue, so both keys reach the federal one. Only the key ending
  // in A carries the previous-year takeover mark.
  r.page(page + QStringLiteral(" &1"), QStringLiteral("BLA BLA"), notKollektiv);
  r.page(page + QStringLiteral(" &2"), QStringLiteral("BLA BLB"), notKollektiv);
  r.federal("LA", notKollektiv);
  r.separator(notKollektiv);
  r.item(QStringLiteral("EB S&R Spartenrechnung"), QStringLiteral("SRA SRA"), kapital);
  r.separator(kapital);
  r.item(QStringLiteral("&Vertretungsvollmacht"), QStringLiteral("VVA VVA"), true);
  r.separator(kapital);
  // These calls pass none of the taxpayer flags, so the rows are the same for companies,
  // associations and partnerships.
  for (const char* code : {"DA2", "RVA", "D3L"}) r.federal(code);
  r.separator(true);
  for (const char* code : {"G2", "VSA", "VTA", "PGA", "M8A"}) r.federal(code);
  r.separator(true);
  r.federal("EP");
  r.separator(true);
  r.federal("ZIA");
  r.separator(true);
  r.item(QStringLiteral("Gesuch um F&ristenerstreckung"), QStringLiteral("FRA FRA"), true);
  r.separator(true);
  r.federal("HFO");
  return r.take();
}

void BlCantonLayer::MakeMenuFormulare() { makeFormsMenu(blMenuRows()); }

}  // namespace canton::bl
