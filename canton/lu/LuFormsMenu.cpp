#include "canton/lu/LuCantonLayer.h"

#include "core/CantonServices.h"
#include "core/FederalForms.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

namespace canton::lu {
namespace {

constexpr std::int16_t kForms = shell::kGroupForms;

class Rows {
 public:
  void add(const QString& caption, const QString& key, std::int16_t kind, bool shown, bool mainForm = false) {
    rows_.push_back({caption, key, kind, shown, mainForm, {}});
  }
  void form(const QString& caption, const QString& key, bool shown) { add(caption, key, shell::kSubMenu, shown); }
  void page(const QString& caption, const QString& key, bool shown, bool mainForm = false) {
    add(caption, key, shell::kSubCommand, shown, mainForm);
  }
  // A main return of four pages; its first page is the start page when it is shown.
  void mainReturn(const QString& caption, const char* group, const char* code, bool shown) {
    const QString prefix = QLatin1String(group) + QLatin1Char(' ') + QLatin1String(code);
    form(caption, QLatin1String(group), shown);
    page(QStringLiteral("Seite &1"), prefix + QLatin1Char('A'), shown, shown);
    page(QStringLiteral("Seite &2"), prefix + QLatin1Char('B'), shown);
    page(QStringLiteral("Seite &3"), prefix + QLatin1Char('C'), shown);
    page(QStringLiteral("Seite &4"), prefix + QLatin1Char('D'), shown);
  }
  void separator(bool shown) { add(QStringLiteral("-"), QStringLiteral("Trenner"), shell::kCommand, shown); }
  void federal(const char* code, bool shown) { rows_.push_back({{}, {}, 0, shown, false, QLatin1String(code)}); }
  // "Blatt &1" … "Blatt &10", keyed "<letter><two-digit sheet> <page>".
  void sheets(const char* letter, const char* page, bool shown) {
    for (int sheet = 0; sheet < 10; ++sheet)
      this->page(QStringLiteral("Blatt &") + QString::number(sheet + 1),
                 QStringLiteral("%1%2 %3").arg(QLatin1String(letter)).arg(sheet, 2, 10, QLatin1Char('0')).arg(QLatin1String(page)),
                 shown);
  }
  std::vector<LuMenuRow> take() { return std::move(rows_); }

 private:
  std::vector<LuMenuRow> rows_;
};

void addRow(const LuMenuRow& row) {
  const std::int16_t hidden = row.shown ? 0 : -1;
  if (row.federal.isEmpty()) {
    shell::MakeMenu(row.caption, row.key, row.kind, kForms, 0, hidden, row.mainForm ? 1 : 0);
    return;
  }
  std::int16_t forms = kForms;
  core::federalForms().BuildFederalFormsMenu(row.federal, forms, hidden, 0);
}

const QString kDatenblatt = QStringLiteral("Datenblatt Kant.Steuerverwaltung");

}  // namespace

std::vector<LuMenuRow> luMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool korporation = p.Korporation;
  const bool kollektiv = p.Kollektiv;
  const bool notKollektiv = !kollektiv;
  const QString beteiligungen = core::GetSprachText(QStringLiteral("Angaben über Beteiligungen"));
  const QString seite = core::GetSprachText(QStringLiteral("Seite"));

  Rows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.mainReturn(QStringLiteral("&Steuererklärung"), "GHS", "GH", kapital);
  r.mainReturn(QStringLiteral("Steuererklärung für &Vereine, Stiftungen und übrige"), "VJS", "VJ", p.Verein);
  r.mainReturn(QStringLiteral("Steuererklärung für &Korporationsgemeinden"), "KGS", "KG", korporation);
  r.mainReturn(QStringLiteral("Fragebogen für Kollektiv- und Kommanditgesellschaften"), "KLS", "KL", kollektiv);
  r.separator(kollektiv);
  r.federal("BU", kollektiv);
  r.federal("MA", kollektiv);
  r.separator(true);
  r.federal("SJ", notKollektiv);
  r.separator(notKollektiv);
  r.form(QStringLiteral("&Angaben über Abschreibungen"), QStringLiteral("AA"), true);
  r.sheets("A", "AAA", true);
  r.form(QStringLiteral("S&teuerausscheidung"), QStringLiteral("AS"), true);
  r.sheets("S", "ASA", true);
  r.separator(true);
  r.form(QStringLiteral("&") + beteiligungen, QStringLiteral("AB"), kapital);
  r.page(beteiligungen, QStringLiteral("ABA ABA"), kapital);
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
  std::int16_t group = 0;
  core::cantonServices().MakeMenuStd(group, 1);
  for (const LuMenuRow& row : luMenuRows()) addRow(row);
  core::cantonServices().MakeMenuStd(group, 2);
  // The print-only data sheet in German: in the catalogue, never in the menu.
  addRow({core::GetSprachText(kDatenblatt, 1), QStringLiteral("B1A B1A"), shell::kCommand, false, false, {}});
}

}  // namespace canton::lu
