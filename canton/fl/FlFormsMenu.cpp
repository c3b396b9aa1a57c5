// The Liechtenstein forms menu: the main return, the annex forms and the data sheet, every
// entry shown for every return kind, then the federal enclosures.
#include "canton/fl/FlCantonLayer.h"

#include "core/CantonServices.h"
#include "core/FederalForms.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

namespace canton::fl {
namespace {

// Group under which each row of flMenuRows is entered, the top entry and the sub-commands alike.
constexpr std::int16_t kForms = shell::kGroupForms;

// Collects the menu rows in call order. A row holds no link to its parent, so a sub-menu row has
// to come directly before its own page rows; moving one without the others changes what it appears
// to contain.
class Rows {
 public:
  void add(const QString& caption, const QString& key, std::int16_t kind, bool mainForm = false) {
    rows_.push_back({caption, key, kind, mainForm});
  }
  void form(const QString& caption, const QString& key) { add(caption, key, shell::kSubMenu); }
  void page(const QString& caption, const QString& key, bool mainForm = false) {
    add(caption, key, shell::kSubCommand, mainForm);
  }
  void item(const QString& caption, const QString& key) { add(caption, key, shell::kCommand); }
  // A sub-menu "Seite &1" … over the pages A, B … of a form ("GHS GH").
  void pages(const QString& caption, const QString& group, const QString& formKey, int count, bool mainForm = false) {
    form(caption, group);
    // The page letter is appended to the form key: count 2 with "H00 HH" gives "Seite &1" on "H00
    // HHA" and "Seite &2" on "H00 HHB". Only the first page can carry the main-form mark, whatever
    // the count.
    for (int i = 0; i < count; ++i)
      page(QStringLiteral("Seite &") + QString::number(i + 1), formKey + QChar(u'A' + i), mainForm && i == 0);
  }
  // A sub-menu over the commercial-law and the tax-law sheet of one form.
  void sheets(const QString& caption, const QString& key, const QString& commercial, const QString& taxLaw) {
    // The sub-menu has a key of its own, apart from its two sheets: "HCM" opens onto "HCH HCA" and
    // "HCS HCA", where the page code is the same and only the group tells the sheets apart.
    form(caption, key);
    page(QStringLiteral("&Handelsrechtlich"), commercial);
    page(QStringLiteral("&Steuerrechtlich"), taxLaw);
  }
  // Moves the rows out, so this must be the last call on the object.
  std::vector<FlMenuRow> take() { return std::move(rows_); }

 private:
  std::vector<FlMenuRow> rows_;
};

}  // namespace

std::vector<FlMenuRow> flMenuRows() {
  Rows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu);
  // The one form added with the main-form flag, which ends up on "GHS GHA" alone; "GHS GHB" to
  // "GHS GHD" are plain pages.
  r.pages(QStringLiteral("&Steuererklärung"), QStringLiteral("GHS"), QStringLiteral("GHS GH"), 4, true);
  r.pages(QStringLiteral("Datenerfassungsformular zur Steuererklärung"), QStringLiteral("DFL"), QStringLiteral("DFL DF"), 2);
  r.sheets(QStringLiteral("&A - Anlagespiegel"), QStringLiteral("HAM"), QStringLiteral("HAH HAA"), QStringLiteral("HAS HAA"));
  r.item(QStringLiteral("B - Modifiziertes Eigenkapital"), QStringLiteral("HBL HBA"));
  r.sheets(QStringLiteral("&C - Beteiligungspapiere"), QStringLiteral("HCM"), QStringLiteral("HCH HCA"),
           QStringLiteral("HCS HCA"));
  // The two pages of this form are separate direct entries, not a sub-menu, so each needs its full
  // key here.
  r.item(QStringLiteral("D - Steuerausscheidung"), QStringLiteral("HDL HDA"));
  r.item(QStringLiteral("D - Steuerausscheidung, Seite 2"), QStringLiteral("HDL HDB"));
  r.item(QStringLiteral("Formular E"), QStringLiteral("HEL HEA"));
  r.item(QStringLiteral("Formular F"), QStringLiteral("HFL HFA"));
  r.item(QStringLiteral("Formular G"), QStringLiteral("HGL HGA"));
  r.pages(QStringLiteral("H - Kollektive Kapitalanlagen - vereinfacht"), QStringLiteral("H00"), QStringLiteral("H00 HH"), 2);
  r.pages(QStringLiteral("I - Kollektive Kapitalanlagen"), QStringLiteral("I00"), QStringLiteral("I00 HI"), 2);
  r.item(QStringLiteral("Formular U"), QStringLiteral("HUL HUA"));
  r.item(QStringLiteral("Formular AE"), QStringLiteral("AEL AEA"));
  r.pages(QStringLiteral("Antrag auf stellvertretende Vermögensbesteuerung (Optimierung)"), QStringLiteral("OPL"),
          QStringLiteral("OPL OP"), 2);
  r.pages(QStringLiteral("Antrag auf Gewährung des Status als Privatvermögensstruktur"), QStringLiteral("GPL"),
          QStringLiteral("GPL GP"), 4);
  r.pages(QStringLiteral("Angaben zur ausländischen Beteiligungsgesellschaft"), QStringLiteral("BGL"),
          QStringLiteral("BGL BG"), 4);
  r.pages(QStringLiteral("Ansässigkeitsbestätigung / Certificate of Residence"), QStringLiteral("ASL"),
          QStringLiteral("ASL AS"), 2);
  r.item(QStringLiteral("Formular AL"), QStringLiteral("ALL ALA"));
  r.item(QStringLiteral("Formular MM"), QStringLiteral("MML MMA"));
  r.item(QStringLiteral("Formular WR"), QStringLiteral("WRL WRA"));
  // The one caption looked up through GetSprachText, at the moment the rows are built; the others
  // are fixed German literals.
  r.item(core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung")), QStringLiteral("BCA BCA"));
  return r.take();
}

// Enters the rows between the two MakeMenuStd calls, which share the local group variable. The
// federal enclosures are added after the build's own rows and before the second call, so the order
// of these statements is the order of the menu.
void FlCantonLayer::MakeMenuFormulare() {
  std::int16_t group = 0;
  core::cantonServices().MakeMenuStd(group, 1);
  for (const FlMenuRow& row : flMenuRows())
    shell::MakeMenu(row.caption, row.key, row.kind, kForms, 0, 0, row.mainForm ? 1 : 0);
  // A modifiable copy, because kForms itself is constant.
  std::int16_t forms = kForms;
  core::federalForms().BuildFederalFormsMenu(QStringLiteral("HFO"), forms, 0, 0);
  core::cantonServices().MakeMenuStd(group, 2);
}

}  // namespace canton::fl
