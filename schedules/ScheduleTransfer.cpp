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
#include "core/Texts.h"
#include "core/ValueStore.h"

#include <vector>

namespace schedules {
namespace {

const QChar kItem(0xA6);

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

// Writes a value into the field a cell code names; a field outside the arrays is skipped.
void writeField(const Aufstellung& schedule, const QString& code, int page, const QString& value) {
  const auto field = cellField(code, page);
  if (!field) return;
  if (QString* target = fieldValue(schedule.GH, *field))
    *target = value;
  else
    internalLog(QStringLiteral("RecalcScheduleTotals ") + schedule.key, QStringLiteral("Feld ausserhalb: ") + code);
}

// The target of a calculation code: kind (character 3), index (4 to 6) and page (from 8 on).
struct CodeTarget {
  QChar role;
  QChar kind;
  int index = -1;
  int page = 0;
};

CodeTarget codeTarget(const QString& code, int page) {
  CodeTarget target;
  target.role = code.isEmpty() ? QChar() : code.at(0).toUpper();
  target.kind = code.size() >= 3 ? code.at(2).toUpper() : QChar();
  target.page = page;
  bool ok = false;
  const int index = code.mid(3, 3).toInt(&ok);
  if (ok && code.mid(3, 3).size() == 3) target.index = index;
  if (code.size() >= 8) {
    bool pageOk = false;
    const int p = code.mid(7).trimmed().toInt(&pageOk);
    if (pageOk) target.page = p;
  }
  return target;
}

QString* targetField(bool gh, const CodeTarget& target) {
  if (target.index < 0) return nullptr;
  return fieldValue(gh, {target.kind, target.index, target.page});
}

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
  const QString indexText = fieldKey.mid(indexPosition, 3).trimmed();
  if (indexText.isEmpty() || fieldKey.size() < 8) return;
  bool ok = false;
  const int index = indexText.toInt(&ok);
  if (!ok) return;
  const QChar kind = fieldKey.at(7).toUpper();
  QString text;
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

KeepPendingTransfers::KeepPendingTransfers() : previous_(keepPending()) { keepPending() = true; }
KeepPendingTransfers::~KeepPendingTransfers() { keepPending() = previous_; }

void RecalcFormSchedules(core::TaxForm& page, bool force) {
  ScheduleState& state = scheduleState();
  for (const QString& key : questionKeys(page.ZifferFragen))
    if (state.gZifferFragen.Contains(key)) FigureQuestionToForm(key);
  for (const QString& key : questionKeys(page.AufFragen))
    if (state.gAufFragen.Contains(key)) ScheduleQuestionToForm(key);
  for (const QString& key : pageKeys(page.Aufstellungen)) {
    Aufstellung* schedule = state.gAufstellungen.Item(key);
    if (!schedule) continue;
    RecalcScheduleTotals(key, page.AssistentGelesen, force);
    const TableLayout layout = tableLayout(*schedule);
    if (layout.typeFlag)
      if (QString* flag = stateFlag(*schedule, layout.page)) *flag = QStringLiteral("1");
  }
  for (const QString& key : pageKeys(page.Eingaben)) {
    const Aufstellung* input = state.gEingabeDefs.Item(key);
    if (!input || itemNumber(input->Ehefrau + kItem, 1) == 4) continue;
    InputToForm(key, page.AssistentGelesen);
  }
  page.AssistentGelesen = true;
}

void RecalcScheduleTotals(const QString& key, bool pageRead, bool force) {
  ScheduleState& state = scheduleState();
  Aufstellung* found = state.gAufstellungen.Item(key);
  if (!found) return;
  Aufstellung& schedule = *found;
  Aufstellung* linked = schedule.LinkedTo.isEmpty() ? nullptr : state.gAufstellungen.Item(schedule.LinkedTo);
  if (!pageRead || !schedule.Gelesen) {
    LoadScheduleContent(schedule);
    if (linked) LoadScheduleContent(*linked);
  }
  const QString& kanton = core::gProjekt().Kanton();
  TableLayout layout = tableLayout(schedule);
  QString kalk = schedule.Kalk;
  const bool zh = kanton == QLatin1String("ZH");
  if (zh && force) {
    core::CantonLayer& layer = core::cantonLayer();
    layout.rows = layer.AufstellungDatenZahl(key, schedule.Data);
    layout.typeFlag = layer.AufstellungTypZahl(key, schedule.Typ) == 1;
    kalk = layer.AufstellungKalkText(key, schedule.Kalk);
    layout.onForm = layout.typeFlag ? layout.rows - layout.block : layout.rows;
    layout.firstReserved = layout.typeFlag ? layout.onForm + 1 : 1;
  }
  Aufstellung& holder = linked ? *linked : schedule;
  if (kanton == QLatin1String("GE") && linked) holder.Changed = true;
  bool& printLanguage = gPrintLanguageChanged();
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
    const QStringList items = kalk.split(kItem);
    for (int c = 1; c <= columns; ++c)
      codes.push_back(codeTarget(c < items.size() ? items.at(c - 1).trimmed() : QString(), page));
  }
  auto writeRows = [&](int last) {
    for (int r = 1; r <= last; ++r) {
      const QStringList cells = content.line(r).split(QLatin1Char('\t'));
      for (int c = 1; c <= columns; ++c) {
        const QString cell = c <= cells.size() ? cells.at(c - 1) : QString();
        qsizetype lead = 0;
        while (lead < cell.size() && cell.at(lead) == QLatin1Char(' ')) ++lead;
        writeField(schedule, layoutCells.at(layout, r, c), page, cell.mid(lead));
      }
    }
  };

  if (lines <= layout.onForm) {
    if (layout.firstReserved == 1 && flag) *flag = QStringLiteral("0");
    writeRows(layout.onForm);
    if (layout.typeFlag) {
      for (const CodeTarget& code : codes) {
        const bool total = code.role == QLatin1Char('T') &&
                           (code.kind == QLatin1Char('N') || code.kind == QLatin1Char('D') || code.kind == QLatin1Char('R'));
        const bool note = code.role == QLatin1Char('A') && (code.kind == QLatin1Char('A') || code.kind == QLatin1Char('D'));
        if (!total && !note) continue;
        if (QString* target = targetField(schedule.GH, code)) target->clear();
      }
    }
  } else {
    if (flag) *flag = QStringLiteral("1");
    writeRows(layout.firstReserved - 1);
    int last = std::max(itemNumber(holder.Data, 1), lines);
    if (zh) last = std::max(last, core::cantonLayer().AufstellungDatenZahl(key, schedule.Data));
    std::vector<core::Currency> totals(static_cast<std::size_t>(columns));
    std::vector<bool> whole(static_cast<std::size_t>(columns));
    for (int c = 1; c <= columns; ++c)
      whole[static_cast<std::size_t>(c - 1)] = !core::POD166(schedule.MaxLength, static_cast<std::int16_t>(c)).contains(QLatin1Char('.'));
    for (int k = layout.firstReserved; k <= last && k <= content.lines.size(); ++k) {
      const QStringList cells = content.lines.at(k - 1).split(QLatin1Char('\t'));
      for (int c = 1; c <= columns && c <= cells.size(); ++c) {
        const auto i = static_cast<std::size_t>(c - 1);
        if (codes[i].role == QLatin1Char('T')) totals[i] += cellAmount(cells.at(c - 1).trimmed(), whole[i]);
      }
    }
    int noteIndex = -1;
    const QString note =
        core::GetSprachText(layout.firstReserved == 1 ? QStringLiteral("siehe Aufstellung") : QStringLiteral("Zusatzblätter"));
    for (const CodeTarget& code : codes) {
      if (code.role != QLatin1Char('A') || (code.kind != QLatin1Char('A') && code.kind != QLatin1Char('D')) || code.index < 0)
        continue;
      if (QString* target = fieldValue(schedule.GH, {code.kind, code.index, page})) *target = note;
      noteIndex = code.index;
    }
    if (kanton == QLatin1String("ZG") && isZgTotalsSchedule(key))
      for (int c = 0; c < columns; ++c)
        if (codes[static_cast<std::size_t>(c)].role == QLatin1Char('T'))
          if (QString* target = fieldValue(schedule.GH, {QLatin1Char('N'), codes[static_cast<std::size_t>(c)].index, page}))
            *target = totals[static_cast<std::size_t>(c)].toString();
    for (int r = layout.firstReserved; r <= layout.rows; ++r) {
      for (int c = 1; c <= columns; ++c) {
        const auto field = cellField(layoutCells.at(layout, r, c), page);
        if (!field) continue;
        QString* target = fieldValue(schedule.GH, *field);
        if (!target) continue;
        const auto i = static_cast<std::size_t>(c - 1);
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

  if (force) {
    schedule.Changed = true;
  } else {
    core::ValueStore& store = core::valueStore();
    store.gPageChanged = true;
    if (schedule.GH) store.gMainFormChanged = true;
    if (keepPending()) return;
    schedule.Changed = printLanguage && contentLineCount(schedule.Inhalt) >= 1;
  }
  // Showing an empty schedule on its page adds no row for it.
  if (HoldsNothingUnstored(schedule)) return;
  bool unchanged = true;
  AufstellungSpeichern(schedule, 0, unchanged, false);
}

void InputToForm(const QString& key, bool pageRead) {
  Aufstellung* input = scheduleState().gEingabeDefs.Item(key);
  if (!input) return;
  if (!pageRead && !input->Gelesen) LoadScheduleContentRaw(*input);
  if (!input->Changed) return;
  const int columns = itemNumber(input->Data, 2);
  const int page = tableLayout(*input).page;
  for (int i = 1; i <= columns; ++i)
    writeField(*input, core::POD166(input->Data, static_cast<std::int16_t>(i + 3)), page,
               core::POD166(input->Inhalt, static_cast<std::int16_t>(i)));
  core::ValueStore& store = core::valueStore();
  store.gPageChanged = true;
  if (input->GH) store.gMainFormChanged = true;
  if (keepPending()) return;
  input->Changed = false;
  SaveInputContent(key, 0, true);
}

void FigureQuestionToForm(const QString& key) {
  const core::Frage& question = scheduleState().gZifferFragen.Item(key);
  if (!question.Changed || question.RelatedVD.isEmpty()) return;
  writeAnswer(question.RelatedVD, 8, question.Value != 0);
  core::valueStore().gPageChanged = true;
}

void ScheduleQuestionToForm(const QString& key) {
  const core::Frage& question = scheduleState().gAufFragen.Item(key);
  if (!question.Changed) return;
  writeAnswer(question.key, 8, question.Value != 0);
  writeAnswer(question.key, 13, question.ValueEF != 0);
  core::valueStore().gPageChanged = true;
}

void AddScheduleLinkedFields(const QString& pageCode) {
  const QString group = core::gTaxForm().DBField;
  const bool ge = core::gProjekt().Kanton() == QLatin1String("GE");
  core::LinkedFields& links = core::gLinkedFields();
  for (const Aufstellung& schedule : scheduleState().gAufstellungen) {
    if (group.isEmpty() || !schedule.key.startsWith(group)) continue;
    if (ge && (schedule.Kalk == QLatin1String("H00HCAVX000") || schedule.key.mid(3) == QLatin1String("B3AVX000"))) break;
    const TableLayout layout = tableLayout(schedule);
    const LayoutCells cells(schedule);
    const int first = layout.typeFlag ? layout.rows - layout.block + 1 : 1;
    for (int r = std::max(1, first); r <= layout.rows; ++r) {
      for (int c = 1; c <= layout.columns; ++c) {
        const QString code = cells.at(layout, r, c);
        if (code.isEmpty() || QStringLiteral("CXYTGBR").contains(code.at(0).toUpper())) continue;
        int fieldPage = layout.page;
        QString cellPage = schedule.key.mid(3, 3);
        if (code.size() > 5) {
          bool ok = false;
          const int index = code.mid(5).toInt(&ok);
          if (ok) {
            fieldPage = index;
            cellPage = schedule.key.mid(3, 2) + QChar(u'A' + index);
          }
        }
        if (cellPage.compare(pageCode, Qt::CaseInsensitive) != 0) continue;
        const QString linkKey = code.left(4);
        if (links.Contains(linkKey)) {
          internalLog(QStringLiteral("AddScheduleLinkedFields ") + schedule.key, QStringLiteral("Feld schon verknüpft: ") + linkKey);
          continue;
        }
        links.Add(linkKey, QStringLiteral("AUFSTELLUNG") + schedule.RelatedForm, schedule.key, schedule.IndexOfVD, 1, true,
                  static_cast<std::int16_t>(fieldPage + 1), 0, false, 0);
      }
    }
  }
}

}  // namespace schedules
