/*
 * Writes a page's fields back into schedules, inputs and question answers, and keeps schedules and
 * figure sheets in step. SavePageSchedules runs the whole save in one transaction. Data flows both
 * ways: a changed table goes cell by cell through ScheduleRowToFigureSheet and FigureCellToSource
 * to the sources of its figures, while a changed input makes RebuildScheduleFromFigures fetch the
 * linked schedule's cells through figureValue. All of them work on the definitions in
 * scheduleState(), whose contents are text with "¦" between items and TABs between cells.
 */
#include "schedules/PageScheduleSave.h"

#include "schedules/QuestionAnswers.h"
#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include "core/DelimitedFields.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "platform/Clock.h"

#include <vector>

namespace schedules {
namespace {

const QChar kItem(0xA6);
const QChar kSub(0xFF);

QString todayStamp() { return QStringLiteral("E ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")); }

// The value of the field a cell code names, or nothing when it names none.
std::optional<QString> fieldText(bool gh, const QString& code, int page) {
  const auto field = cellField(code, page);
  if (!field) return std::nullopt;
  const QString* value = fieldValue(gh, *field);
  return value ? std::optional<QString>(*value) : std::nullopt;
}

// Blanks, TABs and "¦" are only the frame of a line, so a line made of them alone counts as empty.
bool hasContent(const QString& text) {
  for (const QChar c : text)
    if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != kItem) return true;
  return false;
}

QString withoutSeparators(QString text) { return text.remove(QLatin1Char('\t')).remove(kItem).trimmed(); }

// True when the new content differs from the old; a blank old content is compared with the
// new body without TABs and "¦".
bool differs(const QString& oldContent, const QString& newContent, const QString& newBody) {
  if (oldContent.trimmed().isEmpty()) return !withoutSeparators(newBody).isEmpty();
  return oldContent != newContent;
}

// The schedule's table back into its holder's content.
void saveTable(Aufstellung& schedule, const core::TaxForm& page, std::int32_t returnId, bool& unchanged) {
  ScheduleState& state = scheduleState();
  Aufstellung* linked = schedule.LinkedTo.isEmpty() ? nullptr : state.gAufstellungen.Item(schedule.LinkedTo);
  // A linked schedule has no content of its own here: the table on the page is written to the
  // schedule it is linked to.
  Aufstellung& holder = linked ? *linked : schedule;
  const TableLayout layout = tableLayout(schedule);
  const ScheduleContent old = ScheduleContent::parse(holder.Inhalt);
  const int lines = old.count;
  const QString* flag = fieldValue(schedule.GH, {QLatin1Char('D'), schedule.IndexOfVD, layout.page});
  const bool linkedState = flag && *flag == QLatin1String("1");
  // The fields are read back only if they stand for the table: all its lines fit on the form and
  // the linked flag is not set, or the layout has the type flag and columns. Otherwise the stored
  // content stays untouched.
  if (!((lines <= layout.onForm && !linkedState) || (layout.typeFlag && layout.columns > 0))) return;

  const LayoutCells layoutCells(schedule);
  QStringList rows;
  for (int r = 1; r <= layout.onForm; ++r) {
    QStringList cells;
    for (int c = 1; c <= layout.columns; ++c) {
      // A cell without a field on the page keeps its stored value instead of being blanked.
      const auto value = fieldText(schedule.GH, layoutCells.at(layout, r, c), layout.page);
      cells << (value ? *value : old.cell(r, c));
    }
    rows << cells.join(QLatin1Char('\t'));
  }
  // Lines beyond the form cannot be edited on this page and are carried over. In that case the
  // form's empty lines stay too, so the later lines keep their positions.
  QStringList kept;
  for (int k = layout.onForm + 1; k <= lines && k <= old.lines.size(); ++k) kept << old.lines.at(k - 1);
  ScheduleContent fresh;
  if (!kept.isEmpty()) {
    fresh.lines = rows + kept;
  } else {
    const int block = std::max(1, itemNumber(holder.Data, 3));
    int count = 0;
    for (int b = layout.onForm; b >= 1 && count == 0; b -= block)
      for (int r = std::max(1, b - block + 1); r <= b; ++r)
        if (hasContent(rows.at(r - 1))) count = b;
    fresh.lines = rows.mid(0, count);
  }
  const QString content = fresh.text();
  // The part after the first "¦¦", without the line count in front. It lets an empty table compare
  // as equal to blank old content.
  const QString body = content.mid(content.indexOf(QString(kItem) + kItem) + 2);
  const bool otherGroup = holder.key.left(3) != page.DBField;
  if (!differs(holder.Inhalt, content, body)) {
    // A holder whose key belongs to another group than the page is saved even when its content is
    // the same.
    if (otherGroup) AufstellungSpeichern(holder, returnId, unchanged, false);
    return;
  }
  holder.Inhalt = content;
  if (otherGroup) holder.Changed = true;
  holder.Zustand = todayStamp();
  AufstellungSpeichern(holder, returnId, unchanged, false);
  if (core::POD166(holder.Typ, 1) == QLatin1String("L")) ScheduleToFigureSheets(holder, returnId, unchanged);
  // Other schedules that show the same data, linked to the holder or to this schedule, are marked
  // as edited as well.
  for (Aufstellung& other : state.gAufstellungen)
    if (&other != &holder && (other.LinkedTo == holder.key || other.LinkedTo == schedule.key))
      MarkScheduleEdited(other, returnId, unchanged);
}

// The page's inputs back into their values; the LinkedTo of the first changed input with one.
QString saveInputs(const core::TaxForm& page, std::int32_t returnId, bool force) {
  QString linkedKey;
  for (const QString& key : pageKeys(page.Eingaben)) {
    Aufstellung* input = scheduleState().gEingabeDefs.Item(key);
    if (!input) continue;
    const bool spouse = itemNumber(input->Ehefrau + kItem, 1) == 4;
    // A forced save is restricted to the inputs marked with 4 in Ehefrau; these are also written
    // below when nothing changed.
    if (force && !spouse) continue;
    const QString old = input->Inhalt.trimmed();
    const int columns = itemNumber(input->Data, 2);
    const int inputPage = tableLayout(*input).page;
    QString fresh;
    for (int i = 1; i <= columns; ++i) {
      // Items 4 onwards of Data hold the cell codes of the input's columns. A column without a
      // field gives an empty item, so the positions stay fixed.
      const auto value = fieldText(input->GH, core::POD166(input->Data, static_cast<std::int16_t>(i + 3)), inputPage);
      fresh += (value ? value->trimmed() : QString()) + kItem;
    }
    const bool changed = old.isEmpty() ? !withoutSeparators(fresh).isEmpty() : old != fresh;
    if (!changed && !spouse) continue;
    input->Inhalt = fresh;
    SaveInputContent(key, returnId, false);
    if (!input->LinkedTo.isEmpty() && linkedKey.isEmpty()) linkedKey = input->LinkedTo;
  }
  return linkedKey;
}

// Reads an answer from the field of the 3-character index at `position` of the key.
void readAnswer(const QString& fieldKey, int position, std::int16_t& answer) {
  // The key is read by position: the page letter at 5, the kind at 7, and the index where the
  // caller says. With "C", "D" and " 12" it is field D, index 12, page 2. A key that cannot be
  // read leaves the answer as it was.
  if (fieldKey.size() < 8) return;
  const QString indexText = fieldKey.mid(position, 3).trimmed();
  if (indexText.isEmpty()) return;
  bool ok = false;
  const int index = indexText.toInt(&ok);
  if (!ok) return;
  const QChar kind = fieldKey.at(7).toUpper();
  QString ticked;
  if (kind == QLatin1Char('A'))
    ticked = QStringLiteral("ü");
  else if (kind == QLatin1Char('D'))
    ticked = QStringLiteral("1");
  else
    return;
  const int page = fieldKey.at(5).toUpper().unicode() - u'A';
  const bool gh = fieldKey.startsWith(QLatin1String("GH"), Qt::CaseInsensitive);
  const QString* value = fieldValue(gh, {kind, index, page});
  // -1 stands for yes and 0 for no; a field that does not exist counts as no.
  answer = value && *value == ticked ? -1 : 0;
}

void saveQuestions(const core::TaxForm& page, std::int32_t returnId) {
  ScheduleState& state = scheduleState();
  std::int32_t id = returnId;
  for (const QString& key : questionKeys(page.AufFragen)) {
    if (!state.gAufFragen.Contains(key)) continue;
    core::Frage& question = state.gAufFragen.Item(key);
    readAnswer(question.key, 8, question.Value);
    readAnswer(question.key, 13, question.ValueEF);
    SaveScheduleQuestionAnswer(question.key, id);
    for (core::Frage& mirror : state.gAufFragen) {
      if (&mirror == &question) continue;
      // Questions can be tied in either direction: the other one names this question as its
      // Beilage, or this one names the other. Both then carry the same answer and are saved
      // together.
      if (mirror.Beilage != question.key && (question.Beilage.isEmpty() || mirror.key != question.Beilage)) continue;
      mirror.Value = question.Value;
      mirror.Changed = true;
      SaveScheduleQuestionAnswer(mirror.key, id);
    }
  }
  for (const QString& key : questionKeys(page.ZifferFragen)) {
    if (!state.gZifferFragen.Contains(key)) continue;
    core::Frage& question = state.gZifferFragen.Item(key);
    // Without an index in RelatedVD there is no field to read, and the question is saved with the
    // answer it already has.
    if (!question.RelatedVD.isEmpty() && !question.RelatedVD.mid(8, 4).trimmed().isEmpty())
      readAnswer(question.RelatedVD, 8, question.Value);
    SaveFigureQuestionAnswer(question.key, id);
  }
}

// The parts of a source reference: item g, value h and the key suffix.
struct FigureSource {
  int item = 0;
  int value = 0;
  QString suffix;
};

FigureSource figureSource(const QString& reference) {
  const QStringList parts = reference.split(kSub);
  // A missing part counts as 0. The parts 2 and 3 alone mean item 2, value 3 and no suffix, hence
  // the figure's own definition.
  auto number = [&](int i) { return i < parts.size() ? static_cast<int>(core::numericValue(parts.at(i).left(9))) : 0; };
  return {number(0), number(1), parts.size() > 2 ? parts.at(2).trimmed() : QString()};
}

// The value a reference names in the figure definitions: an input's value or a schedule column's
// rounded sum.
QString figureValue(const Aufstellung& figure, const QString& reference) {
  const FigureSource source = figureSource(reference);
  const Aufstellung* definition = &figure;
  // A suffix leads to another figure definition with the same first three characters in its key.
  if (!source.suffix.isEmpty()) definition = scheduleState().gZifferDefs.Item(figure.key.left(3) + source.suffix);
  if (!definition) return {};
  // Each item takes two places in Data, the kind and then the target key: item 1 is found at 5 and
  // 6. Kind A names a schedule, any other kind an input.
  const QString kind = core::POD166(definition->Data, static_cast<std::int16_t>(2 * source.item + 3));
  const QString target = core::POD166(definition->Data, static_cast<std::int16_t>(2 * source.item + 4));
  if (kind != QLatin1String("A")) {
    Aufstellung* input = scheduleState().gEingabeDefs.Item(target);
    if (!input) return {};
    if (!input->Gelesen) LoadScheduleContentRaw(*input);
    return core::POD166(input->Inhalt, static_cast<std::int16_t>(source.value));
  }
  Aufstellung* schedule = scheduleState().gAufstellungen.Item(target);
  if (!schedule) return {};
  if (!schedule->Gelesen) LoadScheduleContent(*schedule);
  const ScheduleContent content = ScheduleContent::parse(schedule->Inhalt);
  // A schedule may have several lines while the figure takes one value, so the column is summed
  // over all of them.
  QStringList amounts;
  for (int k = 1; k <= content.lines.size(); ++k) amounts << content.cell(k, source.value);
  return core::FnAdd(amounts);
}

}  // namespace

// The order matters: the inputs are stored before the linked schedule is rebuilt, because the
// rebuild reads their new contents. With FD set only a forced save goes on, and a lock stops both.
void SavePageSchedules(core::TaxForm& page, std::int32_t returnId, bool& unchanged, bool force) {
  if (core::gProjekt().FD && !force) return;
  if (refusedForLock(QStringLiteral("SavePageSchedules ") + page.key)) return;
  runInTransaction([&] {
    for (const QString& key : pageKeys(page.Aufstellungen))
      if (Aufstellung* schedule = scheduleState().gAufstellungen.Item(key)) saveTable(*schedule, page, returnId, unchanged);
    const QString linkedKey = saveInputs(page, returnId, force);
    if (!linkedKey.isEmpty())
      if (Aufstellung* linked = scheduleState().gAufstellungen.Item(linkedKey))
        RebuildScheduleFromFigures(*linked, page.DBField, returnId, unchanged);
    saveQuestions(page, returnId);
  });
}

void RebuildScheduleFromFigures(Aufstellung& schedule, const QString& group, std::int32_t returnId, bool& unchanged) {
  const int rows = itemNumber(schedule.Typ, 5);
  const int columns = itemNumber(schedule.Data, 2);
  const int block = std::max(1, itemNumber(schedule.Data, 3));
  const ScheduleContent old = ScheduleContent::parse(schedule.Inhalt);
  QStringList lines;
  int last = 0;
  for (int b = block; b <= rows; b += block) {
    const QString code = core::POD166(schedule.Data, static_cast<std::int16_t>(columns * b + 3));
    const Aufstellung* figure =
        code.startsWith(QLatin1Char('X')) ? scheduleState().gZifferDefs.Item(code.mid(1)) : nullptr;
    bool any = false;
    for (int line = 0; line < block; ++line) {
      const int row = b - block + 1 + line;
      QStringList cells;
      if (!figure) {
        cells = QStringList(columns, QString());
      } else if (figure->key.startsWith(group)) {
        for (int i = 1; i <= columns; ++i) {
          // ZifferFormat holds one reference per cell of a block, the same for each block,
          // starting at item 2. With 4 columns, column 3 of the block's second line is item 8. The
          // first two characters are not part of the reference.
          const QString reference =
              core::POD166(schedule.ZifferFormat, static_cast<std::int16_t>(i + columns * line + 1)).mid(2).trimmed();
          cells << (reference.isEmpty() ? old.cell(row, i) : figureValue(*figure, reference));
        }
      } else {
        // A block whose figure belongs to another group keeps its old lines; an empty line gets
        // its TABs so that the number of cells stays right.
        const QString kept = old.line(row);
        cells = QStringList{kept.isEmpty() ? QString(columns - 1, QLatin1Char('\t')) : kept};
      }
      const QString text = cells.join(QLatin1Char('\t'));
      any = any || hasContent(text);
      lines << text;
    }
    // Remembers the last block with content. Empty blocks before it stay, so the lines keep
    // matching their figures, and those after it are cut.
    if (any) last = b;
  }
  ScheduleContent rebuilt;
  rebuilt.lines = lines.mid(0, last);
  schedule.Inhalt = rebuilt.text();
  MarkScheduleEdited(schedule, returnId, unchanged);
}

void ScheduleToFigureSheets(Aufstellung& schedule, std::int32_t returnId, bool& unchanged) {
  // GE does not carry schedule values over to the figure sheets.
  if (core::gProjekt().Kanton() == QLatin1String("GE")) return;
  const TableLayout layout = tableLayout(schedule);
  const LayoutCells cells(schedule);
  const int lines = contentLineCount(schedule.Inhalt);
  for (int i = 1; i <= lines; ++i)
    for (int j = 1; j <= layout.columns; ++j) {
      const QString code = cells.at(layout, i, j);
      if (code.startsWith(QLatin1Char('X'))) ScheduleRowToFigureSheet(code.mid(1), i, schedule, returnId, unchanged);
    }
}

void ScheduleRowToFigureSheet(const QString& figureKey, int line, Aufstellung& schedule, std::int32_t returnId,
                              bool& unchanged) {
  const Aufstellung* figure = scheduleState().gZifferDefs.Item(figureKey);
  if (!figure) return;
  const int columns = itemNumber(schedule.Data, 2);
  const int block = std::max(1, itemNumber(schedule.Data, 3));
  const ScheduleContent content = ScheduleContent::parse(schedule.Inhalt);
  for (int n = 0; n < block; ++n)
    for (int j = 1; j <= columns; ++j) {
      const QString reference = core::POD166(schedule.ZifferFormat, static_cast<std::int16_t>(j + columns * n + 1)).mid(2).trimmed();
      if (!reference.isEmpty()) FigureCellToSource(reference, *figure, content.cell(line + n - block + 1, j), returnId, unchanged);
    }
}

void FigureCellToSource(const QString& reference, const Aufstellung& figure, const QString& value, std::int32_t returnId,
                        bool& unchanged) {
  const FigureSource source = figureSource(reference);
  // Writes only through the figure's own definition; a reference into another definition is left
  // alone.
  if (!source.suffix.isEmpty() && figure.key != figure.key.left(3) + source.suffix) return;
  const QString target = core::POD166(figure.Data, static_cast<std::int16_t>(2 * source.item + 4));
  // Value positions count from 1, and a smaller one would index before the first cell below.
  if (target.isEmpty() || source.value < 1) return;
  auto changed = [](const QString& old, const QString& fresh) {
    if (old.trimmed().isEmpty()) return !QString(fresh).remove(kItem).trimmed().isEmpty();
    return old != fresh;
  };
  if (core::POD166(figure.Data, static_cast<std::int16_t>(2 * source.item + 3)) == QLatin1String("A")) {
    Aufstellung* schedule = scheduleState().gAufstellungen.Item(target);
    if (!schedule) return;
    LoadScheduleContent(*schedule);
    const ScheduleContent content = ScheduleContent::parse(schedule->Inhalt);
    // figureValue reads a column sum, which equals a single cell only when there is at most one
    // line. A schedule with more lines is therefore not overwritten.
    if (content.count > 1) return;
    const int columns = itemNumber(schedule->Data, 2);
    QStringList cells = content.line(1).split(QLatin1Char('\t'));
    while (cells.size() < std::max(columns, source.value)) cells << QString();
    // The cells were filled up to this position first, so the other columns keep their values and
    // their places.
    cells[source.value - 1] = value;
    const QString fresh = QStringLiteral("1") + kItem + kItem + cells.mid(0, std::max(columns, source.value)).join(QLatin1Char('\t')) + kItem;
    if (!changed(schedule->Inhalt, fresh)) return;
    schedule->Inhalt = fresh;
    MarkScheduleEdited(*schedule, returnId, unchanged);
    return;
  }
  Aufstellung* input = scheduleState().gEingabeDefs.Item(target);
  if (!input) return;
  // The content is loaded first because the loop below rebuilds all items and takes every value
  // but one from it.
  LoadScheduleContentRaw(*input);
  const int columns = std::max(itemNumber(input->Data, 2), source.value);
  QString fresh;
  for (int i = 1; i <= columns; ++i)
    fresh += (i == source.value ? value : core::POD166(input->Inhalt, static_cast<std::int16_t>(i))) + kItem;
  // Equal content ends here, so an unchanged value causes no save.
  if (!changed(input->Inhalt, fresh)) return;
  input->Inhalt = fresh;
  input->Changed = true;
  SaveInputContent(target, returnId, false);
}

}  // namespace schedules
