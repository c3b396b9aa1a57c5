// The Jura forms menu: the declaration that fits the return (capital companies, corporations
// or associations), the supplementary forms 112 to 129B, the depreciation table and the
// federal forms. A hidden entry still registers its pages; the last declaration whose case
// flag is set gives the start page.
#include "canton/ju/JuCantonLayer.h"

#include "core/Projekt.h"
#include "shell/MenuModel.h"

namespace canton::ju {
namespace {

// The captions hold accented letters such as "é" and have to be decoded as UTF-8; the keys are
// plain ASCII, for which a Latin-1 string is enough.
QString utf8(const char* text) { return QString::fromUtf8(text); }

// Adds to the shared row builder the two shapes this menu repeats: a submenu with numbered pages
// and a single entry that opens one page.
class Rows : public FormsMenuRows {
 public:
  // A submenu of its pages "Page &1" … keyed "<group> <code><letter>".
  void paged(const char* caption, const char* key, const char* group, const char* code, int count, bool shown = true,
             bool mainForm = false) {
    // The submenu row has to come before its pages. For "F6A", "F6" and 2 pages the keys are "F6A
    // F6A" and "F6A F6B".
    form(utf8(caption), QLatin1String(key), shown);
    labelledPages(QStringLiteral("Page &"), QLatin1String(group) + QLatin1Char(' ') + QLatin1String(code), count, shown,
                  mainForm);
  }
  void single(const char* caption, const char* key) { item(utf8(caption), QLatin1String(key), true); }
};

}  // namespace

// Builds the rows from top to bottom in the order they appear. The "&" in a caption marks the
// access key, so in "11&6" it is the digit 6.
std::vector<FormsMenuRow> juMenuRows() {
  const core::Projekt& p = core::gProjekt();
  Rows r;
  r.add(QStringLiteral("&Formulaire"), QStringLiteral("Forms"), shell::kTopMenu, true);
  // The case flag is passed twice: once to show the submenu and once to mark its pages as the main
  // form. The separator takes the same flag, so it disappears together with its declaration.
  r.paged("&Déclaration des sociétés capitaux", "GHS", "GHS", "GH", 4, p.Kapital, p.Kapital);
  r.separator(p.Kapital);
  r.paged("&Déclaration des corporations", "GCS", "GCS", "GC", 4, p.Korporation, p.Korporation);
  r.separator(p.Korporation);
  r.paged("&Déclaration des associations", "GAS", "GAS", "GA", 4, p.Verein, p.Verein);
  r.separator(p.Verein);
  r.single("Formulaire intercalaire &112", "HJA HJA");
  r.paged("Formulaire intercalaire 11&6", "F6", "F6A", "F6", 2);
  r.paged("Formulaire intercalaire 11&7", "CA", "CAA", "CA", 2);
  r.separator(true);
  r.paged("Formulaire intercalaire 11&9", "AB", "ABA", "AB", 2);
  r.single("Formulaire intercalaire 119&A", "INA INA");
  r.separator(true);
  // Form 120 is put together by hand because its three sheets share the page type ACA and differ
  // in the first part of the key; paged() would number them ACA, ACB and so on.
  r.form(QStringLiteral("Formulaire intercalaire 12&0"), QStringLiteral("AC"), true);
  r.page(QStringLiteral("Feuille &1"), QStringLiteral("ACA ACA"), true);
  r.page(QStringLiteral("Feuille &2"), QStringLiteral("AC1 ACA"), true);
  r.page(QStringLiteral("Feuille &3"), QStringLiteral("AC2 ACA"), true);
  r.paged("Formulaire intercalaire 1&22", "DD", "DDA", "DD", 2);
  r.paged("Formulaire intercalaire 12&3", "BR", "BRA", "BR", 2);
  r.paged("Formulaire intercalaire 12&4", "FN", "FNA", "FN", 2);
  r.separator(true);
  r.paged("Formulaire intercalaire 12&6", "PA", "PAA", "PA", 2);
  r.single("Formulaire intercalaire 126 (&Raiffeisen)", "P2A P2A");
  r.paged("Formulaire intercalaire 12&8", "RL", "RLA", "RL", 2);
  r.single("Formulaire intercalaire 12&9B", "LRA LRA");
  r.separator(true);
  r.single("&Tableau des amortissements", "AAA AAA");
  r.separator(true);
  // Federal entries are named by their code alone; the separators only divide them into groups.
  for (const char* code : {"BLA", "LA"}) r.federal(code);
  r.separator(true);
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

// The rows are built anew on each call, so the menu follows the case flags as they stand at that
// moment.
void JuCantonLayer::MakeMenuFormulare() { makeFormsMenu(juMenuRows()); }

}  // namespace canton::ju
