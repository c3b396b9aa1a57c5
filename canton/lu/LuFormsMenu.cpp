/*
 * Puts together the rows of the Lucerne forms menu and hands them to the shared menu builder. The
 * same calls run in the same order for every project; the project's kind (capital company,
 * corporation, partnership, association) only changes the shown flag passed with each row. Keys
 * consist of a group and a page, as in "AB1 ABA", and captions come partly from the translated
 * texts. One further row, for a print-only sheet, goes in separately after the list.
 */
#include "canton/lu/LuCantonLayer.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

namespace canton::lu {
namespace {

class Rows : public FormsMenuRows {
 public:
  // A main return of four pages; its first page is the start page when it is shown.
  void mainReturn(const QString& caption, const char* group, const char* code, bool shown) {
    form(caption, QLatin1String(group), shown);
    pages(group, code, 4, shown, shown);
  }
  // "Blatt &1" … "Blatt &10", keyed "<letter><two-digit sheet> <page>".
  void tenSheets(const char* letter, const char* page, bool shown) {
    // The sheet number is padded with a zero so that keys keep one length: letter "A" and sheet 3
    // give "A03", sheet 10 gives "A10".
    sheets(QStringLiteral("Blatt &"), QLatin1String(page), 10, shown, [letter](int sheet) {
      return QStringLiteral("%1%2").arg(QLatin1String(letter)).arg(sheet, 2, 10, QLatin1Char('0'));
    });
  }
};

// Looked up for two rows, the menu row and the print-only row, which differ in the language
// argument; both must use the same text.
const QString kDatenblatt = QStringLiteral("Datenblatt Kant.Steuerverwaltung");

}  // namespace

// The project's flags are read once per call, so the rows must be built again after the project's
// kind changes.
std::vector<LuMenuRow> luMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool korporation = p.Korporation;
  const bool kollektiv = p.Kollektiv;
  // Partnerships get the BU and MA rows in place of SJ, Formular 12a and LA.
  const bool notKollektiv = !kollektiv;
  const QString beteiligungen = core::GetSprachText(QStringLiteral("Angaben über Beteiligungen"));
  const QString seite = core::GetSprachText(QStringLiteral("Seite"));

  Rows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.mainReturn(QStringLiteral("&Steuererklärung"), "GHS", "GH", kapital);
  r.mainReturn(QStringLiteral("Steuererklärung für &Vereine, Stiftungen und übrige"), "VJS", "VJ", p.Verein);
  r.mainReturn(QStringLiteral("Steuererklärung für &Korporationsgemeinden"), "KGS", "KG", korporation);
  r.mainReturn(QStringLiteral("Fragebogen für Kollektiv- und Kommanditgesellschaften"), "KLS", "KL", kollektiv);
  // A conditional separator carries the flag of the block it sets off. With true here, a project
  // without the BU and MA rows would show two lines in a row.
  r.separator(kollektiv);
  r.federal("BU", kollektiv);
  r.federal("MA", kollektiv);
  r.separator(true);
  r.federal("SJ", notKollektiv);
  r.separator(notKollektiv);
  r.form(QStringLiteral("&Angaben über Abschreibungen"), QStringLiteral("AA"), true);
  r.tenSheets("A", "AAA", true);
  r.form(QStringLiteral("S&teuerausscheidung"), QStringLiteral("AS"), true);
  r.tenSheets("S", "ASA", true);
  r.separator(true);
  r.form(QStringLiteral("&") + beteiligungen, QStringLiteral("AB"), kapital);
  r.page(beteiligungen, QStringLiteral("ABA ABA"), kapital);
  // The three supplementary sheets share the page ABA and differ only in their group: AB1, AB2 and
  // AB3.
  for (int n = 1; n <= 3; ++n)
    r.page(QStringLiteral("Beiblatt &") + QString::number(n), QStringLiteral("AB%1 ABA").arg(n), kapital);
  r.separator(kapital);
  r.add(QStringLiteral("Domizil- und Verwaltungsgesellschaft"), QStringLiteral("DVA DVA"), shell::kCommand, kapital);
  r.separator(kapital);
  r.add(QStringLiteral("&Berechnung verdecktes Eigenkapital"), QStringLiteral("BVA BVA"), shell::kCommand, kapital);
  r.separator(kapital);
  r.add(QStringLiteral("Beilage für Genossenschaften mit einfacher Buchhaltung"), QStringLiteral("B6A B6A"),
        shell::kCommand, korporation);
  r.separator(korporation);
  r.federal("DA2", true);
  r.separator(true);
  r.form(QStringLiteral("D&A-3"), QStringLiteral("D3L"), true);
  r.page(seite + QStringLiteral(" &1"), QStringLiteral("D3L D3A"), true);
  r.page(seite + QStringLiteral(" &2"), QStringLiteral("D3L D3B"), true);
  r.separator(true);
  r.form(QStringLiteral("&Formular 12a"), QStringLiteral("BLA"), notKollektiv);
  r.page(QStringLiteral("Seite 1"), QStringLiteral("BLA BLA"), notKollektiv);
  r.page(QStringLiteral("Seite 2"), QStringLiteral("BLA BLB"), notKollektiv);
  r.federal("LA", notKollektiv);
  r.separator(notKollektiv);
  r.federal("RVA", true);
  r.separator(true);
  for (const char* code : {"G2", "VSA", "VTA", "PGA", "M8A"}) r.federal(code, true);
  r.separator(true);
  r.federal("EP", true);
  r.separator(true);
  r.federal("ZIA", true);
  r.separator(true);
  r.add(core::GetSprachText(kDatenblatt), QStringLiteral("BCA BCA"), shell::kCommand, true);
  r.separator(true);
  r.federal("HFO", true);
  return r.take();
}

void LuCantonLayer::MakeMenuFormulare() {
  // The print-only row below is not part of luMenuRows(), so a caller of that function alone does
  // not get it.
  makeFormsMenu(luMenuRows());
  // The print-only data sheet in German: in the catalogue, never in the menu.
  addFormsMenuRow({core::GetSprachText(kDatenblatt, 1), QStringLiteral("B1A B1A"), shell::kCommand, false, false, {}});
}

}  // namespace canton::lu
