/*
 * Fills the dialog's two tables: the printable pages and the schedules for supplementary sheets.
 * RebuildPageList has the print list built, warns about a return with an upload or completion
 * date, puts the barcode page first and lets SetPageRow copy one entry at a time into table_. The
 * schedule side clears schedules_, tests the schedules against the room on their forms and appends
 * the hits. AddTaxCalculationRow adds to that same list without clearing it, so its row survives
 * only when it runs after AddScheduleRows.
 */
#include "printing/PrintDialogModel.h"

#include "core/CantonLayer.h"
#include "core/DelimitedFields.h"
#include "core/FormRecordsets.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "printing/DruckMitFormCantons.h"
#include "printing/PrintList.h"
#include "printing/PrintVariants.h"
#include "printing/ScheduleHasContent.h"
#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleSheets.h"
#include "schedules/ScheduleState.h"

namespace printing {
namespace {

constexpr int kExclamation = 48;

QString nowText() { return platform::clock::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")); }

// The barcode page's key in the build, by the kind of company.
QString barcodeKey() {
  const core::Projekt& p = core::gProjekt();
  if (isCanton("GE")) return p.Kapital ? QStringLiteral("BCA BCA") : QStringLiteral("BCA BVA");
  if (isCanton("GR")) {
    if (p.Verein || p.Korporation) return QStringLiteral("BCA BVA");
    return p.Kollektiv ? QStringLiteral("BCA BKA") : QStringLiteral("BCA BCA");
  }
  if (isCanton("SG")) {
    if (p.Verein) return QStringLiteral("BCA BVA");
    return p.Korporation ? QStringLiteral("BCA BOA") : QStringLiteral("BCA BCA");
  }
  return QStringLiteral("BCA BCA");
}

// The n-th "¦"-field of a text as a whole number (missing or no number: 0).
int field(const QString& text, int n) { return schedules::itemNumber(text, n); }

bool hasState(const QString& pageKey) {
  const core::TaxForm* page = core::gTaxForms().Item(pageKey);
  return page && !page->Zustand.trimmed().isEmpty();
}

const QStringList& linkedKeys() {
  static const QStringList keys = {QStringLiteral("EAAVA074"), QStringLiteral("EAAVA068"), QStringLiteral("VAAVA074"),
                                   QStringLiteral("VAAVA068"), QStringLiteral("EBAVA065"), QStringLiteral("EBAVA063"),
                                   QStringLiteral("VBAVA065"), QStringLiteral("VBAVA063")};
  return keys;
}

// More lines than the form holds (or any line of a schedule listed whatever it holds).
bool overflows(const schedules::Aufstellung& s) {
  // Typ field 3 set to 1 takes one line off the room: with 10 in Data field 1, a tenth line
  // already overflows, while otherwise the eleventh does.
  const int h = field(s.Typ, 3) == 1 ? 1 : 0;
  const int lines = field(s.Inhalt, 1);
  return lines > field(s.Data, 1) - h || (core::POD166(s.Typ, 10) == QLatin1String("1") && lines > 0);
}

// A full table whose first line has content in a shown column that has no field on the form.
bool unplacedColumn(const schedules::Aufstellung& s) {
  // Looks at an exactly full table; more lines, or a full one with Typ field 3 at 1, are already
  // caught by overflows. Column 2, for example, has its content in field 4 of Inhalt, its place on
  // the form in field 5 of Data and its width in field 2 of Breite.
  if (field(s.Typ, 3) == 1 || field(s.Data, 1) != field(s.Inhalt, 1)) return false;
  const QString content = QString(s.Inhalt).replace(QLatin1Char('\t'), QChar(0xA6));
  for (int i = 1; i <= field(s.Data, 2); ++i) {
    if (core::POD166(content, static_cast<std::int16_t>(i + 2)).isEmpty()) continue;
    if (!core::POD166(s.Data, static_cast<std::int16_t>(i + 3)).isEmpty()) continue;
    if (field(s.Breite, i) <= 0) continue;
    return true;
  }
  return false;
}

}  // namespace

void DruckMitFormModel::RebuildPageList() {
  currentRow_ = 0;
  bool dataOnly = false;
  BuildPrintList(dataOnly);
  core::TaxForms& listed = core::gPrintForms();

  clientLine_ = core::GetSprachText(QStringLiteral("Kunde")) + QStringLiteral(": ") + MasterText(QStringLiteral("NameSt")) +
                QStringLiteral(", ") + MasterText(QStringLiteral("PLZ")) + QLatin1Char(' ') + MasterText(QStringLiteral("Ort"));

  // An upload date takes precedence: when both dates are set, the notice about the finished return
  // is not shown.
  const QString upload = MasterText(QStringLiteral("UploadDatum")).trimmed();
  const QString done = MasterText(QStringLiteral("Erledigt")).trimmed();
  if (!upload.isEmpty()) {
    platform::dialogs().beep();
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgUploadWarnung")).replace(QLatin1Char('$'), DottedDate(upload)),
                                  kExclamation, QString());
  } else if (!done.isEmpty()) {
    platform::dialogs().beep();
    platform::RtfMessage notice;
    notice.fileName = QStringLiteral("Ausdrk1.rtf");
    notice.style = kExclamation;
    notice.caption = core::gProjekt().Caption;
    notice.placeholder = DottedDate(done);
    platform::dialogs().showRtfMessage(notice);
  }

  QStringList keys;
  QString barcode;
  if (isCanton({"BL", "BS", "GE", "GR", "LU", "NE", "SG", "SH", "SZ", "TI", "VD", "ZG", "ZH"})) {
    // The barcode page is taken just when the print list holds it, which is also what lets entry
    // be dereferenced below.
    if (gHasBarcodePage() && listed.Item(barcodeKey())) {
      barcode = barcodeKey();
      keys << barcode;
      core::TaxForm* page = core::gTaxForms().Item(barcode);
      // A blank state gets "E " and the current time; a blank list entry then copies the form's
      // state, so both show the same stamp.
      if (page && page->Zustand.trimmed().isEmpty()) page->Zustand = QStringLiteral("E ") + nowText();
      core::TaxForm* entry = listed.Item(barcode);
      if (entry->Zustand.trimmed().isEmpty()) entry->Zustand = page ? page->Zustand : QStringLiteral("E ") + nowText();
    }
  }
  for (int i = 1; i <= listed.Count(); ++i) {
    // The list counts from 1. The barcode page was already put in front, so it is left out here to
    // avoid a second row.
    const QString& key = listed.Item(i).key;
    if (barcode.isEmpty() || key.compare(barcode, Qt::CaseInsensitive) != 0) keys << key;
  }

  // Reset before the loop because SetPageRow sets it on meeting a key that ends in BCA; without
  // such a row it stays -1 and MarkPrintRow does nothing.
  barcodeRow_ = -1;
  table_.resize(static_cast<std::int16_t>(keys.size()), kPageColumns);
  for (int r = 0; r < keys.size(); ++r) SetPageRow(r, keys.at(r));
  grid_.refresh();
}

void DruckMitFormModel::SetPageRow(int r, const QString& key) {
  const core::TaxForm* entry = core::gPrintForms().Item(key);
  auto& row = table_.Cells[static_cast<std::size_t>(r)];
  // Marks are cleared before the missing-entry check, so a key without an entry still leaves a row
  // with valid marks.
  for (int j = 0; j < 4; ++j) row[static_cast<std::size_t>(kMark1 + j)] = QStringLiteral("0");
  if (!entry) return;
  const core::TaxForm* source = entry;
  // Keys ending in IAA borrow caption, page letters, group and key from "IAS IAA" when that form
  // exists; the state and the second caption stay those of the entry.
  if (key.endsWith(QLatin1String("IAA"), Qt::CaseInsensitive)) {
    if (const core::TaxForm* ias = core::gTaxForms().Item(QStringLiteral("IAS IAA"))) source = ias;
  }
  QString caption = source->Caption;
  if (isCanton("GE") && caption == QLatin1String("Feuille A (Revenus)")) caption = QStringLiteral("Feuille A, B + 2 suppl. B (Revenus)");
  QString pageCaption = entry->Caption2;
  if (pageCaption == QLatin1String("(S. 1)") || pageCaption == QLatin1String("(P. 1)") ||
      pageCaption == core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(" 1"))
    pageCaption.clear();
  const ShownState state = StateForList(entry->Zustand);
  row[kFormCaption] = caption;
  row[kPageCaption] = pageCaption;
  row[kStateText] = state.text;
  row[kStateDate] = state.date;
  row[kPageLetters] = source->Pages;
  row[kGroup] = source == entry ? entry->DBField : source->DBField;
  row[kFormKey] = source == entry ? entry->key : source->key;
  if (CellText(row[kFormKey]).endsWith(QLatin1String("BCA"), Qt::CaseInsensitive)) barcodeRow_ = r;
}

bool DruckMitFormModel::LinkedScheduleHasContent(const QString& key) const {
  const schedules::Aufstellung* s = schedules::scheduleState().gAufstellungen.Item(key);
  if (!s || s->LinkedTo.isEmpty() || !linkedKeys().contains(key.mid(3))) return false;
  const schedules::Aufstellung* linked = schedules::scheduleState().gAufstellungen.Item(s->LinkedTo);
  // The linked schedule needs at least one line, and the page needs a state. For a key ending in
  // EAAVA074, that page is the key's first three letters, a blank and EAA.
  return linked && field(linked->Inhalt, 1) > 0 && hasState(key.left(3) + QLatin1Char(' ') + key.mid(3, 3));
}

bool DruckMitFormModel::ScheduleListed(const QString& key) const {
  const schedules::Aufstellungen& all = schedules::scheduleState().gAufstellungen;
  const schedules::Aufstellung* s = all.Item(key);
  if (!s || !schedules::ScheduleSheetWanted(key, schedules::PrintDialog::DruckMitForm)) return false;
  const bool linked = !s->LinkedTo.isEmpty();
  if (isCanton("GR")) return AufstellungHatInhalt(*s);
  if (printVariants().linkedSchedules && LinkedScheduleHasContent(key)) return true;
  // An unlinked schedule whose Typ starts with L is listed for overflow in GE alone, as GR has
  // returned above; content in a column without a field still lists it elsewhere.
  const bool property = core::POD166(s->Typ, 1) == QLatin1String("L");
  if (!linked && overflows(*s) && !(property && !isCanton({"GE", "GR"}))) return true;
  return !linked && unplacedColumn(*s);
}

void DruckMitFormModel::AddScheduleRows() {
  schedules_.clear();
  schedules::ScheduleStateRows rows;
  const schedules::Aufstellungen& all = schedules::scheduleState().gAufstellungen;
  static const QStringList zurichKeys = {QStringLiteral("GHSGHAVA048"), QStringLiteral("GHSGHAVA081"), QStringLiteral("GHSGHBVN037"),
                                         QStringLiteral("GKSGKAVA048"), QStringLiteral("GKSGKAVA081"), QStringLiteral("GKSGKBVN037")};
  for (const schedules::Aufstellung& s : all) {
    if (s.key.startsWith(QLatin1String("TD"), Qt::CaseInsensitive)) continue;
    if (isCanton("SZ") && s.key == QLatin1String("HCAHCAVX000")) continue;
    if (isCanton("ZH") && zurichKeys.contains(s.key)) {
      core::Projekt& p = core::gProjekt();
      // FD is switched off just for this read and put back right after, so the code below sees the
      // project's own value. The read comes before the VN values are looked up.
      const bool fd = p.FD;
      p.FD = false;
      core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
      p.FD = fd;
      // GHSGHBVN037 is listed as soon as it has one line, even when that line fits on the form.
      if (ScheduleListed(s.key) || (s.key == QLatin1String("GHSGHBVN037") && field(s.Inhalt, 1) > 0))
        schedules::AddScheduleStateRow(s.Zustand, s.Titel, s.key, rows);
      const core::ValueArray& numbers = core::valueStore().pages.VN;
      auto value = [&](int page, int index) { return numbers.contains(page, index) ? numbers(page, index) : QString(); };
      // An extra sheet takes the state of the schedule being handled, but the special title stored
      // under its own key, or an empty title if that key is missing.
      auto extra = [&](const QString& extraKey) {
        const schedules::Aufstellung* added = all.Item(extraKey);
        schedules::AddScheduleStateRow(s.Zustand, added ? added->SpezialTitel : QString(), extraKey, rows);
      };
      // These extra rows depend on a single value being filled, not on whether the main schedule
      // was listed above.
      if (s.key == QLatin1String("GHSGHAVA081") && !value(2, 4).isEmpty()) extra(QStringLiteral("GHSGHCVN004"));
      if (s.key == QLatin1String("GHSGHAVA048") && !value(1, 23).isEmpty()) extra(QStringLiteral("GHSGHBVN023"));
      if (s.key == QLatin1String("GKSGKAVA081") && !core::POD(QStringLiteral("GKS"), 2, 6).isEmpty()) extra(QStringLiteral("GKSGKCVN004"));
      if (s.key == QLatin1String("GKSGKAVA048") && !core::POD(QStringLiteral("GKS"), 1, 8).isEmpty()) extra(QStringLiteral("GKSGKBVN023"));
      continue;
    }
    if (ScheduleListed(s.key)) schedules::AddScheduleStateRow(s.Zustand, s.Titel, s.key, rows);
  }
  for (const schedules::ScheduleStateRow& row : rows) schedules_.add({row.title, row.key, row.stateText, row.date, false});
}

void DruckMitFormModel::AddTaxCalculationRow() {
  const core::Projekt& p = core::gProjekt();
  if (p.Kollektiv || isCanton({"FL", "GE"})) return;
  QString state;
  // Without a database, or when the query fails or finds nothing, state stays empty and the
  // fallback below supplies one. A taxpayer ID of 123 is looked up as A123.
  if (platform::Database* db = core::formDataDatabase()) {
    const auto rows = db->select(QStringLiteral("SELECT Wert FROM ZUSTAND WHERE Kunde_Nr = ? AND DBField = ?"),
                                 {QStringLiteral("A") + MasterText(QStringLiteral("SteuerPfVlID")).trimmed(), QStringLiteral("STB")});
    if (rows.ok() && !rows.value().rows.empty()) state = core::fnEnDeCr(rows.value().rows.front().at(0).toString());
  }
  if (state.trimmed().isEmpty()) state = QStringLiteral("E") + platform::clock::now().toString(QStringLiteral("dd.MM.yyyy"));
  schedules::ScheduleStateRows rows;
  schedules::AddScheduleStateRow(state, core::PullAmpersand(core::GetSprachText(QStringLiteral("btnSteuerberechnung"))),
                                 QStringLiteral("STB"), rows);
  for (const schedules::ScheduleStateRow& row : rows) schedules_.add({row.title, row.key, row.stateText, row.date, false});
}

}  // namespace printing
