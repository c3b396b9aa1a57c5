/*
 * Carries the contents of schedules, single inputs and question answers into the field arrays of
 * the forms, then stores the rows concerned. RecalcFormSchedules drives a whole page;
 * RecalcScheduleTotals does one schedule, writing its lines cell by cell while they fit and
 * otherwise a note and column totals in place of the reserved rows. Cell codes from the layout and
 * calculation codes from Kalk are turned into field addresses, and a field that cannot be reached
 * is skipped. The definitions, the page-changed flags of the value store and a pending switch are
 * shared state: while the switch is on, unforced transfers fill the fields but keep Changed set
 * and save nothing. AddScheduleLinkedFields separately registers which fields lead back to which
 * schedule.
 */
#include "schedules/ScheduleTransfer.h"

#include "schedules/PrintListState.h"
#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include "core/ActionLog.h"
#include "core/CantonLayer.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"

#include <vector>

namespace schedules {
namespace {

const QChar kItem(0xA6);

// Handed out by reference so that KeepPendingTransfers can set it and put it back.
bool& keepPending() {
  static bool keep = false;
  return keep;
}

void internalLog(const QString& text, const QString& description) {
  if (!core::runState().gInternalMode) return;
  try {
    core::LogAction(text, QStringLiteral("0"), description);
  } catch (const core::Error&) {
    // Only a developer's note; the transfer goes on.
  }
}

// How a canton's schedules reach their forms beyond the common rule: Zug counts the parts of
// a schedule's lists in 32 bits (schedules of more than 32,767 cells) and skips a cell whose
// field lies beyond its page's counts, noting it in the action log, while the other cells, the
// note, the totals and the save go on.
struct TransferRule {
  bool longParts = false;
  bool withinCounts = false;
};

TransferRule transferRule() {
  const bool zg = core::gProjekt().Kanton() == QLatin1String("ZG");
  return {zg, zg};
}

// Whether the field lies within the counts of its page in the catalogue (the page of the
// schedule's group and form code); a page the catalogue lacks holds no field.
bool withinPageCounts(const Aufstellung& schedule, const CellField& field) {
  // The range is tested first because the page number becomes a letter in the key below.
  if (field.page < 0 || field.page >= core::kPageRows) return false;
  // For schedule WHVWHCVA000 and page 1 this gives "WHV WHB": the group, a blank, the form code
  // and the page letter.
  const QString key = schedule.key.left(3) + QLatin1Char(' ') + schedule.key.mid(3, 2) + QChar(u'A' + field.page);
  const core::TaxForm* page = core::gTaxForms().Item(key);
  if (!page) return false;
  const QChar kind = field.kind.toUpper();
  const int last = kind == QLatin1Char('A')   ? page->AnzVA
                   : kind == QLatin1Char('N') ? page->AnzVN
                   : kind == QLatin1Char('R') ? page->AnzVR
                                              : page->AnzVD;
  // The count is itself the last valid index, so equality is allowed.
  return field.index <= last;
}

void logSkippedField(const Aufstellung& schedule, const CellField& field) {
  try {
    core::LogAction(QStringLiteral("ZusatzblaetterZG ") + schedule.key, QStringLiteral("0"),
                    QStringLiteral("Feld ausserhalb der Seite: ") + field.kind + QString::number(field.index) +
                        QStringLiteral(" Seite ") + QString::number(field.page));
  } catch (const core::Error&) {
    // The log is a note only; the transfer goes on.
  }
}

// The value of a field the schedule writes, or nothing for a field outside the arrays or,
// under the rule, outside its page's counts.
QString* scheduleField(const Aufstellung& schedule, const CellField& field, const TransferRule& rule) {
  if (rule.withinCounts && !withinPageCounts(schedule, field)) {
    logSkippedField(schedule, field);
    return nullptr;
  }
  return fieldValue(schedule.GH, field);
}

// Writes a value into the field a cell code names; a field outside the arrays is skipped.
void writeField(const Aufstellung& schedule, const QString& code, int page, const QString& value,
                const TransferRule& rule = {}) {
  const auto field = cellField(code, page);
  // A code that names no field is passed over without a note.
  if (!field) return;
  // Under the Zug rule scheduleField has already logged a field beyond its page's counts, so the
  // internal note is written only for the other cantons.
  if (QString* target = scheduleField(schedule, *field, rule))
    *target = value;
  else if (!rule.withinCounts)
    internalLog(QStringLiteral("RecalcScheduleTotals ") + schedule.key, QStringLiteral("Feld ausserhalb: ") + code);
}

// The target of a calculation code: kind (character 3), index (4 to 6) and page (from 8 on).
struct CodeTarget {
  // 'T' marks a column that is totalled, 'A' the field that takes the note.
  QChar role;
  QChar kind;
  // -1 means that the code names no field; users must test for it before addressing one.
  int index = -1;
  int page = 0;
};

// "T-N030-2" gives role T, kind N, index 30 and page 2. A code shorter than eight characters, or
// one whose page is no number, keeps the page passed in.
CodeTarget codeTarget(const QString& code, int page) {
  CodeTarget target;
  target.role = code.isEmpty() ? QChar() : code.at(0).toUpper();
  target.kind = code.size() >= 3 ? code.at(2).toUpper() : QChar();
  target.page = page;
  bool ok = false;
  const int index = code.mid(3, 3).toInt(&ok);
  // All three characters must be there: "T-N30" leaves the index at -1.
  if (ok && code.mid(3, 3).size() == 3) target.index = index;
  if (code.size() >= 8) {
    bool pageOk = false;
    const int p = code.mid(7).trimmed().toInt(&pageOk);
    if (pageOk) target.page = p;
  }
  return target;
}

QString* targetField(const Aufstellung& schedule, const CodeTarget& target, const TransferRule& rule) {
  if (target.index < 0) return nullptr;
  return scheduleField(schedule, {target.kind, target.index, target.page}, rule);
}

// The flag tells the form whether the schedule has overflowed its rows. It can be null, so callers
// test it before writing.
QString* stateFlag(const Aufstellung& schedule, int page) {
  return fieldValue(schedule.GH, {QLatin1Char('D'), schedule.IndexOfVD, page});
}

bool isZgTotalsSchedule(const QString& key) {
  static const QStringList keys = {QStringLiteral("WHVWHCVA000"), QStringLiteral("WHVWHCVA048"), QStringLiteral("WHVWHCVA096"),
                                   QStringLiteral("WHVWHCVA102"), QStringLiteral("D1AD1CVN030"), QStringLiteral("D1AD1CVN070"),
                                   QStringLiteral("D1AD1CVN020"), QStringLiteral("D1AD1CVN060")};
  return keys.contains(key);
}

// Writes a question's answer into the field of a 3-character index at `position` of the key.
void writeAnswer(const QString& fieldKey, int indexPosition, bool answer) {
  // In WHVWHCVA000 with position 8 the page letter is C (page 2), the kind is A and the index 0. A
  // key that ends before the position yields no index and nothing is written.
  const QString indexText = fieldKey.mid(indexPosition, 3).trimmed();
  if (indexText.isEmpty() || fieldKey.size() < 8) return;
  bool ok = false;
  const int index = indexText.toInt(&ok);
  if (!ok) return;
  const QChar kind = fieldKey.at(7).toUpper();
  QString text;
  // A D field takes "1" or "0", an A field a tick or nothing; other kinds are left alone.
  if (kind == QLatin1Char('D'))
    text = answer ? QStringLiteral("1") : QStringLiteral("0");
  else if (kind == QLatin1Char('A'))
    text = answer ? QStringLiteral("ü") : QString();
  else
    return;
  const int page = fieldKey.at(5).toUpper().unicode() - u'A';
  const bool gh = fieldKey.startsWith(QLatin1String("GH"), Qt::CaseInsensitive);
  if (QString* target = fieldValue(gh, {kind, index, page})) *target = text;
}

}  // namespace

// The earlier value is kept and restored, so guards may be nested: an inner one that ends does not
// release the outer one's hold.
KeepPendingTransfers::KeepPendingTransfers() : previous_(keepPending()) { keepPending() = true; }
KeepPendingTransfers::~KeepPendingTransfers() { keepPending() = previous_; }

void RecalcFormSchedules(core::TaxForm& page, bool force) {
  ScheduleState& state = scheduleState();
  for (const QString& key : questionKeys(page.ZifferFragen))
    if (state.gZifferFragen.Contains(key)) FigureQuestionToForm(key);
  for (const QString& key : questionKeys(page.AufFragen))
    if (state.gAufFragen.Contains(key)) ScheduleQuestionToForm(key);
  // On the page's first run AssistentGelesen is still false, so each schedule is loaded from its
  // row; later runs work on the content in memory.
  for (const QString& key : pageKeys(page.Aufstellungen)) {
    Aufstellung* schedule = state.gAufstellungen.Item(key);
    if (!schedule) continue;
    RecalcScheduleTotals(key, page.AssistentGelesen, force);
    const TableLayout layout = tableLayout(*schedule);
    // Set after the recalculation, so that for a type-flag schedule this "1" is the value that
    // stays.
    if (layout.typeFlag)
      if (QString* flag = stateFlag(*schedule, layout.page)) *flag = QStringLiteral("1");
  }
  for (const QString& key : pageKeys(page.Eingaben)) {
    const Aufstellung* input = state.gEingabeDefs.Item(key);
    // The added ¦ closes the text so that its first item can be read even when it is the only one.
    // Inputs with a 4 there are not transferred.
    if (!input || itemNumber(input->Ehefrau + kItem, 1) == 4) continue;
    InputToForm(key, page.AssistentGelesen);
  }
  // Set only at the end because the loops above pass the old value on as their sign to load.
  page.AssistentGelesen = true;
}

// Loads the content if needed, settles the layout, writes either the lines or note and totals, and
// at last saves the row. An unknown key does nothing.
void RecalcScheduleTotals(const QString& key, bool pageRead, bool force) {
  ScheduleState& state = scheduleState();
  Aufstellung* found = state.gAufstellungen.Item(key);
  if (!found) return;
  Aufstellung& schedule = *found;
  Aufstellung* linked = schedule.LinkedTo.isEmpty() ? nullptr : state.gAufstellungen.Item(schedule.LinkedTo);
  // Either condition is enough to reload. Loading also takes Changed from the row, so a caller
  // that sets Changed in memory must set Gelesen too and pass pageRead as true.
  if (!pageRead || !schedule.Gelesen) {
    LoadScheduleContent(schedule);
    if (linked) LoadScheduleContent(*linked);
  }
  const QString& kanton = core::gProjekt().Kanton();
  TableLayout layout = tableLayout(schedule);
  QString kalk = schedule.Kalk;
  const bool zh = kanton == QLatin1String("ZH");
  if (zh) {
    // Zurich counts the lines its forms hold on every run: its tax-credit lists go on beyond
    // the layout's rows onto the form's other pages, so a longer list still fills page B. A
    // forced run takes the type and the calculation codes from the layer as well.
    core::CantonLayer& layer = core::cantonLayer();
    layout.rows = layer.AufstellungDatenZahl(key, schedule.Data);
    if (force) {
      layout.typeFlag = layer.AufstellungTypZahl(key, schedule.Typ) == 1;
      kalk = layer.AufstellungKalkText(key, schedule.Kalk);
    }
    // These two follow from the new row count: 20 rows with a block of 5 leave 15 lines on the
    // form and the block starts at row 16; without a type flag it is 20 and row 1.
    layout.onForm = layout.typeFlag ? layout.rows - layout.block : layout.rows;
    layout.firstReserved = layout.typeFlag ? layout.onForm + 1 : 1;
  }
  // A linked schedule supplies the lines and their changed state, while the fields, the layout and
  // the flag stay those of this schedule.
  Aufstellung& holder = linked ? *linked : schedule;
  const TransferRule rule = transferRule();
  if (kanton == QLatin1String("GE") && linked) holder.Changed = true;
  bool& printLanguage = gPrintLanguageChanged();
  // A switch of the print language also forces a rewrite, since the note is written in the chosen
  // language.
  if (!schedule.Changed && !holder.Changed && !force && !printLanguage) return;

  const ScheduleContent content = ScheduleContent::parse(holder.Inhalt);
  const int lines = content.count;
  const int columns = layout.columns;
  const int page = layout.page;
  QString* flag = stateFlag(schedule, page);
  const LayoutCells layoutCells(schedule);
  std::vector<CodeTarget> codes;
  codes.reserve(static_cast<std::size_t>(columns));
  {
    // The piece after the last ¦ is not taken as a code, so each code needs its closing ¦. Columns
    // without one get an empty code, which keeps the list as long as the column count and lets it
    // be indexed by column below.
    const QStringList items = kalk.split(kItem);
    for (int c = 1; c <= columns; ++c)
      codes.push_back(codeTarget(c < items.size() ? items.at(c - 1).trimmed() : QString(), page));
  }
  // A cell missing from its line is written as empty text, so the field does not keep an older
  // value.
  auto writeRows = [&](int last) {
    for (int r = 1; r <= last; ++r) {
      const QStringList cells = content.line(r).split(QLatin1Char('\t'));
      for (int c = 1; c <= columns; ++c) {
        const QString cell = c <= cells.size() ? cells.at(c - 1) : QString();
        // Only leading blanks are cut off; the rest of the cell is kept as typed.
        qsizetype lead = 0;
        while (lead < cell.size() && cell.at(lead) == QLatin1Char(' ')) ++lead;
        writeField(schedule, layoutCells.at(layout, r, c), page, cell.mid(lead), rule);
      }
    }
  };

  // The content fits while it does not reach into the reserved block: with 20 rows and a block of
  // 5, 15 lines still fit and 16 do not.
  if (lines <= layout.onForm) {
    if (layout.firstReserved == 1 && flag) *flag = QStringLiteral("0");
    writeRows(layout.onForm);
    if (layout.typeFlag) {
      // The total and note fields are emptied, as an earlier run with more lines may have filled
      // them.
      for (const CodeTarget& code : codes) {
        const bool total = code.role == QLatin1Char('T') &&
                           (code.kind == QLatin1Char('N') || code.kind == QLatin1Char('D') || code.kind == QLatin1Char('R'));
        const bool note = code.role == QLatin1Char('A') && (code.kind == QLatin1Char('A') || code.kind == QLatin1Char('D'));
        if (!total && !note) continue;
        if (QString* target = targetField(schedule, code, rule)) target->clear();
      }
    }
  } else {
    if (flag) *flag = QStringLiteral("1");
    // With a type flag the rows ahead of the block still show their own lines; without one this
    // writes no row, and the whole schedule is replaced by note and totals.
    writeRows(layout.firstReserved - 1);
    int last = std::max(itemNumber(holder.Data, 1), lines);
    if (zh) last = std::max(last, core::cantonLayer().AufstellungDatenZahl(key, schedule.Data));
    std::vector<core::Currency> totals(static_cast<std::size_t>(columns));
    std::vector<bool> whole(static_cast<std::size_t>(columns));
    for (int c = 1; c <= columns; ++c) {
      const QString length =
          rule.longParts ? core::POD166_long(schedule.MaxLength, c) : core::POD166(schedule.MaxLength, static_cast<std::int16_t>(c));
      // A column whose length has no decimal point is added in whole units.
      whole[static_cast<std::size_t>(c - 1)] = !length.contains(QLatin1Char('.'));
    }
    for (int k = layout.firstReserved; k <= last && k <= content.lines.size(); ++k) {
      const QStringList cells = content.lines.at(k - 1).split(QLatin1Char('\t'));
      for (int c = 1; c <= columns && c <= cells.size(); ++c) {
        const auto i = static_cast<std::size_t>(c - 1);
        if (codes[i].role == QLatin1Char('T')) totals[i] += cellAmount(cells.at(c - 1).trimmed(), whole[i]);
      }
    }
    int noteIndex = -1;
    // The note refers to the schedule as a whole when nothing of it is shown on the form,
    // otherwise to the extra sheets that hold the rest.
    const QString note =
        core::GetSprachText(layout.firstReserved == 1 ? QStringLiteral("siehe Aufstellung") : QStringLiteral("Zusatzblätter"));
    for (const CodeTarget& code : codes) {
      if (code.role != QLatin1Char('A') || (code.kind != QLatin1Char('A') && code.kind != QLatin1Char('D')) || code.index < 0)
        continue;
      // The note goes to the layout's page, whatever page the code itself names. Its index is
      // remembered so that the loop below does not empty it.
      if (QString* target = scheduleField(schedule, {code.kind, code.index, page}, rule)) *target = note;
      noteIndex = code.index;
    }
    // The Zug totals always go to the arrays of the forms other than the main return.
    if (kanton == QLatin1String("ZG") && isZgTotalsSchedule(key))
      for (int c = 0; c < columns; ++c)
        if (codes[static_cast<std::size_t>(c)].role == QLatin1Char('T'))
          if (QString* target = fieldValue(false, {QLatin1Char('N'), codes[static_cast<std::size_t>(c)].index, page}))
            *target = totals[static_cast<std::size_t>(c)].toString();
    // Each field of the reserved rows is either given its column's total or emptied. If a column's
    // code has index 30, only its cell with index 30 receives the total and the others are
    // cleared.
    for (int r = layout.firstReserved; r <= layout.rows; ++r) {
      for (int c = 1; c <= columns; ++c) {
        const auto field = cellField(layoutCells.at(layout, r, c), page);
        if (!field) continue;
        QString* target = scheduleField(schedule, *field, rule);
        if (!target) continue;
        const auto i = static_cast<std::size_t>(c - 1);
        // Text fields are cleared except the one with the note; a D field with the note's index is
        // spared in the last branch too. A total of zero leaves its field empty.
        if (field->kind == QLatin1Char('A')) {
          if (field->index != noteIndex) target->clear();
        } else if (totals[i] != core::Currency() && codes[i].role == QLatin1Char('T') && field->index == codes[i].index) {
          *target = totals[i].toString();
        } else if (!(field->kind == QLatin1Char('D') && field->index == noteIndex)) {
          target->clear();
        }
      }
    }
  }

  // A forced run marks the schedule as changed and goes on to the save even while transfers are
  // kept pending; the page-changed flags are not touched.
  if (force) {
    schedule.Changed = true;
  } else {
    core::ValueStore& store = core::valueStore();
    store.gPageChanged = true;
    if (schedule.GH) store.gMainFormChanged = true;
    // Leaving here keeps Changed set, so a later run transfers the schedule again and saves it.
    if (keepPending()) return;
    // After a switch of the print language a schedule with lines stays marked; otherwise the mark
    // is cleared before the row is written.
    schedule.Changed = printLanguage && contentLineCount(schedule.Inhalt) >= 1;
  }
  // Showing an empty schedule on its page adds no row for it.
  if (HoldsNothingUnstored(schedule)) return;
  // Starting with true keeps the save from writing page and sheet states; the 0 in the call stands
  // for the open return.
  bool unchanged = true;
  AufstellungSpeichern(schedule, 0, unchanged, false);
}

void InputToForm(const QString& key, bool pageRead) {
  Aufstellung* input = scheduleState().gEingabeDefs.Item(key);
  if (!input) return;
  // Unlike a schedule, an input that has been read once is not loaded again on the page's first
  // run.
  if (!pageRead && !input->Gelesen) LoadScheduleContentRaw(*input);
  if (!input->Changed) return;
  const int columns = itemNumber(input->Data, 2);
  const int page = tableLayout(*input).page;
  // Item 2 of Data is the number of values and the cell codes start at item 4, so value 1 goes to
  // the field in item 4 and value 2 to that in item 5. No count rule is passed, so pages are not
  // checked against the catalogue here.
  for (int i = 1; i <= columns; ++i)
    writeField(*input, core::POD166(input->Data, static_cast<std::int16_t>(i + 3)), page,
               core::POD166(input->Inhalt, static_cast<std::int16_t>(i)));
  core::ValueStore& store = core::valueStore();
  store.gPageChanged = true;
  if (input->GH) store.gMainFormChanged = true;
  // While pending, the input keeps its mark and its row is not written.
  if (keepPending()) return;
  input->Changed = false;
  SaveInputContent(key, 0, true);
}

void FigureQuestionToForm(const QString& key) {
  const core::Frage& question = scheduleState().gZifferFragen.Item(key);
  // Changed is not reset here, so each later run writes the answer again. Without a related field
  // there is nowhere to write it.
  if (!question.Changed || question.RelatedVD.isEmpty()) return;
  writeAnswer(question.RelatedVD, 8, question.Value != 0);
  core::valueStore().gPageChanged = true;
}

void ScheduleQuestionToForm(const QString& key) {
  const core::Frage& question = scheduleState().gAufFragen.Item(key);
  if (!question.Changed) return;
  writeAnswer(question.key, 8, question.Value != 0);
  // The second answer uses the index at position 13 with the same kind and page; a key without
  // that part leaves it unwritten.
  writeAnswer(question.key, 13, question.ValueEF != 0);
  core::valueStore().gPageChanged = true;
}

void AddScheduleLinkedFields(const QString& pageCode) {
  const QString group = core::gTaxForm().DBField;
  const bool ge = core::gProjekt().Kanton() == QLatin1String("GE");
  core::LinkedFields& links = core::gLinkedFields();
  for (const Aufstellung& schedule : scheduleState().gAufstellungen) {
    // Only schedules of the current form's group are linked; an empty group would match every key
    // and is therefore ruled out first.
    if (group.isEmpty() || !schedule.key.startsWith(group)) continue;
    if (ge && (schedule.Kalk == QLatin1String("H00HCAVX000") || schedule.key.mid(3) == QLatin1String("B3AVX000"))) break;
    const TableLayout layout = tableLayout(schedule);
    const LayoutCells cells(schedule);
    // A type-flag schedule links only its reserved rows, the others all their rows.
    const int first = layout.typeFlag ? layout.rows - layout.block + 1 : 1;
    for (int r = std::max(1, first); r <= layout.rows; ++r) {
      for (int c = 1; c <= layout.columns; ++c) {
        const QString code = cells.at(layout, r, c);
        if (code.isEmpty() || QStringLiteral("CXYTGBR").contains(code.at(0).toUpper())) continue;
        int fieldPage = layout.page;
        QString cellPage = schedule.key.mid(3, 3);
        // Characters from the sixth on can name another page: "N030 1" on a WH form points to page
        // 1, hence "WHB". Otherwise the cell belongs to the schedule's own page.
        if (code.size() > 5) {
          bool ok = false;
          const int index = code.mid(5).toInt(&ok);
          if (ok) {
            fieldPage = index;
            cellPage = schedule.key.mid(3, 2) + QChar(u'A' + index);
          }
        }
        if (cellPage.compare(pageCode, Qt::CaseInsensitive) != 0) continue;
        // The link key is the kind and the three-digit index, such as "N030". The first cell to
        // claim a key keeps it; later ones are only noted.
        const QString linkKey = code.left(4);
        if (links.Contains(linkKey)) {
          internalLog(QStringLiteral("AddScheduleLinkedFields ") + schedule.key, QStringLiteral("Feld schon verknüpft: ") + linkKey);
          continue;
        }
        // The page is passed counted from 1, whereas fieldPage counts from 0.
        links.Add(linkKey, QStringLiteral("AUFSTELLUNG") + schedule.RelatedForm, schedule.key, schedule.IndexOfVD, 1, true,
                  static_cast<std::int16_t>(fieldPage + 1), 0, false, 0);
      }
    }
  }
}

}  // namespace schedules
