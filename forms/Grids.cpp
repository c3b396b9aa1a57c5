/*
 * Copies, pastes, deletes and inserts whole lines of a table on a form page. A table has no cells
 * of its own: it is described by index ranges in the flat value arrays, and a line is a slice of
 * each range. CopyLine finds the line of the current field through FindLineNr, which first
 * refreshes the counts per line, and then treats all slices alike. The shared description comes
 * from pageGrids and the copied line waits in lineClipboard. If a schedule mirrors the table,
 * deleting a line, or inserting one while the last is filled, acts on the schedule instead of the
 * arrays.
 */
#include "forms/Grids.h"

#include "core/CalculationEvent.h"
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/Eingaben.h"
#include "forms/PageCurrentField.h"
#include "forms/PageSchedules.h"
#include "platform/Dialogs.h"

#include <array>

namespace forms {
namespace {

// One run of a table: its bounds, values per line and the array it lives in.
struct Run {
  // Both bounds are inclusive. The values are held by reference, so writing through a run changes
  // the stored page directly.
  std::int16_t first;
  std::int16_t last;
  std::int16_t perLine;
  core::ValueArray& values;
};

// A cell outside the array reads as empty, and setValueAt drops a write to one, so the loops of
// CopyLine need no checks for runs a table does not use.
QString valueAt(const core::ValueArray& values, int page, int index) {
  return values.contains(page, index) ? values(page, index) : QString();
}

void setValueAt(core::ValueArray& values, int page, int index, const QString& value) {
  if (values.contains(page, index)) values(page, index) = value;
}

// Page A is row 0 and C is row 2; an empty or unusable letter falls back to row 0.
int pageNumber() {
  const QString page = core::gTaxForm().page;
  if (page.isEmpty()) return 0;
  const int number = page.at(0).toUpper().unicode() - 'A';
  return number >= 0 && number < core::kPageRows ? number : 0;
}

// Indexes 10 to 39 on 10 lines give 3 values per line; a remainder is dropped. The number of lines
// must not be zero, which PerLinesFind ensures.
std::int16_t perLine(std::int16_t first, std::int16_t last, std::int16_t lines) {
  return static_cast<std::int16_t>((last - first + 1) / lines);
}

std::int16_t lineOf(std::int16_t index, std::int16_t first, std::int16_t count) {
  return count == 0 ? index : static_cast<std::int16_t>((index - first) / count);
}

bool inside(std::int16_t index, std::int16_t first, std::int16_t last) { return index >= first && index <= last; }

void recalculate() {
  core::KantonKalkShown(false, true, QStringLiteral("MakeGrids"));
}

// A field index as the schedule layouts write it: three digits.
QString threeDigits(int value) {
  // The sign stands before the padded digits: 7 gives 007 and -1 gives -001.
  const QString digits = QStringLiteral("%1").arg(value < 0 ? -value : value, 3, 10, QLatin1Char('0'));
  return value < 0 ? QLatin1Char('-') + digits : digits;
}

// The schedule this table mirrors: the first key of the form's schedules whose layout names
// the table's last numeric or text value; nothing when none does.
std::optional<QString> mirroredSchedule(const Grids& grids, int page) {
  const QString keys = core::gTaxForm().Aufstellungen;
  const QString sep = QStringLiteral("\u00A6");
  // A layout may name the page behind the index. For a last number of 39 on row 1, both N039 and
  // N039_1 are searched, each closed by the separator so that a longer entry does not match by its
  // beginning.
  const QString suffix = QLatin1Char('_') + QString::number(page) + sep;
  const QStringList needles{QLatin1Char('N') + threeDigits(grids.VNsLast) + sep,
                            QLatin1Char('N') + threeDigits(grids.VNsLast) + suffix,
                            QLatin1Char('A') + threeDigits(grids.VAsLast) + sep,
                            QLatin1Char('A') + threeDigits(grids.VAsLast) + suffix,
                            QLatin1Char('N') + threeDigits(grids.VNsLast - 1) + sep};
  PageSchedules& schedules = pageSchedules();
  // The keys stand one after another without a separator, 11 characters each; an incomplete rest
  // at the end is not read.
  for (qsizetype at = 0; at + 11 <= keys.size(); at += 11) {
    const QString key = keys.mid(at, 11);
    // Schedules with X as the eighth character of their key are left out, and so are those whose
    // type begins with L, even if the layout names the table.
    if (key.at(7) == QLatin1Char('X')) continue;
    const std::optional<QString> data = schedules.Data(key);
    const std::optional<QString> typ = schedules.AufstellungTyp(key);
    if (!data || !typ) continue;
    bool named = false;
    for (const QString& needle : needles) named = named || data->contains(needle);
    if (!named || typ->startsWith(QLatin1Char('L'))) continue;
    return key;
  }
  return std::nullopt;
}

QString clientCanton() {
  try {
    return core::feldText(QStringLiteral("Kanton"));
  } catch (const core::Error&) {
    return {};
  }
}

// Deletes or inserts the schedule entry of line n, counting the lines of the schedule's
// pages before this one.
void actOnSchedule(Grids& grids, const QString& key, int page, std::int16_t n, bool remove) {
  // MakeGrids refills the shared description for every page counted below, so the open table is
  // copied here and put back at the end.
  const Grids saved = grids;
  const core::TaxForm& form = core::gTaxForm();
  const QString data = pageSchedules().Data(key).value_or(QString());
  std::array<int, core::kPageRows> lines{};
  bool found = false;
  for (int p = 0; p < core::kPageRows; ++p) {
    const QChar letter(QLatin1Char(static_cast<char>('A' + p)));
    // A page belongs to the schedule if its letter is the sixth character of the key or the layout
    // carries its row number as a suffix. Other pages keep a count of 0.
    if (key.at(5) != letter && !data.contains(QLatin1Char('_') + QString::number(p) + QStringLiteral("\u00A6"))) continue;
    core::cantonLayer().MakeGrids(form.Name + letter);
    lines[static_cast<std::size_t>(p)] = pageGrids().NoOfLines;
    found = true;
  }
  static const QStringList sharedCantons{QStringLiteral("SZ"), QStringLiteral("GR"), QStringLiteral("BL"), QStringLiteral("SH")};
  int offset = 0;
  if (found && (!key.startsWith(QStringLiteral("WH")) || !sharedCantons.contains(clientCanton()))) {
    for (int p = 0; p < page; ++p) offset += lines[static_cast<std::size_t>(p)];
  }
  if (remove) {
    pageSchedules().DeleteScheduleEntry(key, n + offset + 1);
  } else {
    pageSchedules().InsertScheduleEntry(key, n + offset);
    const QString typ = pageSchedules().AufstellungTyp(key).value_or(QString());
    // The schedule is opened after an insertion unless the third part of its type is 1; a missing
    // type opens it too.
    if (typ.split(QStringLiteral("\u00A6")).value(2) != QStringLiteral("1")) {
      bool first = false;
      bool second = false;
      bool third = false;
      pageSchedules().OpenSchedule(key, first, second, third);
    }
  }
  pageGrids() = saved;
}

bool schedulesApply() {
  return !(core::gProjekt().Kanton() == QStringLiteral("VS") && core::gTaxForm().Name == QStringLiteral("HC"));
}

QString insertQuestion() {
  switch (core::gProjekt().Sprachwahl) {
    case 2: return QStringLiteral("En insérant la nouvelle ligne, les données de la dernière seront perdues. Continuer?");
    case 3: return QStringLiteral("Inserendo la riga nuova quella precedente verrà rimpiazzata. Continuare?");
    default:
      return QStringLiteral(
          "Durch einfügen der neuen Zeile werden die  erfassten Eingaben auf der letzten Zeile gelöscht, trotzdem weiter?");
  }
}

}  // namespace

void Grids::PerLinesFind() {
  // Without lines the earlier counts stay as they are.
  if (NoOfLines <= 0) return;
  VAsPerLine = perLine(VAsFirst, VAsLast, NoOfLines);
  VNsPerLine = perLine(VNsFirst, VNsLast, NoOfLines);
  VDsPerLine = perLine(VDsFirst, VDsLast, NoOfLines);
  ArtsPerLine = perLine(ArtsFirst, ArtsLast, NoOfLines);
}

std::int16_t Grids::FindLineNr() {
  PerLinesFind();
  const Eingaben* field = currentField();
  if (field == nullptr) return 0;
  if (field->Name == QStringLiteral("VA")) {
    // The kinds share the text array and the name VA with the ordinary text values, so their range
    // is tested first.
    if (inside(field->Index, ArtsFirst, ArtsLast)) return lineOf(field->Index, ArtsFirst, ArtsPerLine);
    return lineOf(field->Index, VAsFirst, VAsPerLine);
  }
  if (field->Name == QStringLiteral("VN")) return lineOf(field->Index, VNsFirst, VNsPerLine);
  return field->Index;
}

void Grids::CopyLine(std::int16_t command) {
  const int page = pageNumber();
  Eingaben* field = currentField();
  if (field == nullptr) return;
  const bool text = field->Name == QStringLiteral("VA");
  const bool number = field->Name == QStringLiteral("VN");
  // A field outside the table's ranges ends the command before anything is read or marked as
  // changed.
  const bool inTable = (text && (inside(field->Index, VAsFirst, VAsLast) || inside(field->Index, ArtsFirst, ArtsLast))) ||
                       (number && inside(field->Index, VNsFirst, VNsLast));
  if (!inTable) return;
  // This must precede the runs below, which copy the counts per line that FindLineNr has just
  // refreshed.
  const std::int16_t n = FindLineNr();

  core::ValueArrays& arrays = core::valueArrays(core::gTaxForm().IsGH);
  std::array<Run, 4> runs{Run{VAsFirst, VAsLast, VAsPerLine, arrays.VA}, Run{VNsFirst, VNsLast, VNsPerLine, arrays.VN},
                          Run{VDsFirst, VDsLast, VDsPerLine, arrays.VD}, Run{ArtsFirst, ArtsLast, ArtsPerLine, arrays.VA}};
  LineClipboard& clip = lineClipboard();
  // The buffers stand in the same order as the runs; one index serves both.
  std::array<QStringList*, 4> buffers{&clip.texts, &clip.numbers, &clip.hidden, &clip.kinds};
  bool& changed = core::valueStore().gPageChanged;

  switch (command) {
    case 8:
      // The widths are kept with the copy so that pasting can refuse a line from a table of
      // another shape.
      clip.VAsPerLine = VAsPerLine;
      clip.VNsPerLine = VNsPerLine;
      for (std::size_t r = 0; r < runs.size(); ++r) {
        QStringList& buffer = *buffers[r];
        buffer.clear();
        for (int i = 0; i < runs[r].perLine; ++i)
          buffer << valueAt(runs[r].values, page, runs[r].first + n * runs[r].perLine + i);
      }
      return;
    case 9:
      changed = true;
      if (clip.VAsPerLine != VAsPerLine || clip.VNsPerLine != VNsPerLine) return;
      for (std::size_t r = 0; r < runs.size(); ++r) {
        const QStringList& buffer = *buffers[r];
        for (int i = 0; i < runs[r].perLine && i < buffer.size(); ++i)
          setValueAt(runs[r].values, page, runs[r].first + n * runs[r].perLine + i, buffer.at(i));
      }
      recalculate();
      return;
    case 10:
      changed = true;
      if (schedulesApply()) {
        // With a mirrored schedule the entry is deleted there and the arrays are not shifted here.
        if (const std::optional<QString> key = mirroredSchedule(*this, page)) {
          actOnSchedule(*this, *key, page, n, true);
          platform::dialogs().setBusy(false);
          return;
        }
      }
      for (const Run& run : runs) {
        for (int i = run.first + n * run.perLine; i <= run.last - run.perLine; ++i)
          setValueAt(run.values, page, i, valueAt(run.values, page, i + run.perLine));
        for (int i = run.last - run.perLine + 1; i <= run.last; ++i) setValueAt(run.values, page, i, QString());
      }
      recalculate();
      return;
    case 11: {
      changed = true;
      // Inserting pushes the last line out of the table, so its contents are gathered over all
      // runs. If it is empty, nothing is lost, and neither the schedule nor the question comes
      // into play.
      QString lastLine;
      for (const Run& run : runs) {
        for (int i = run.last - run.perLine + 1; i <= run.last; ++i) lastLine += valueAt(run.values, page, i).trimmed();
      }
      if (!lastLine.isEmpty() && schedulesApply()) {
        if (const std::optional<QString> key = mirroredSchedule(*this, page)) {
          actOnSchedule(*this, *key, page, n, false);
          return;
        }
      }
      // The answer 7 leaves the table unchanged.
      if (!lastLine.isEmpty() && platform::dialogs().msgBoxVLM(insertQuestion(), 292, core::gProjekt().Caption) == 7) return;
      for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        if (r >= 2 && run.last < 0) continue;
        for (int i = run.last; i >= run.first + (n + 1) * run.perLine; --i)
          setValueAt(run.values, page, i, valueAt(run.values, page, i - run.perLine));
        for (int i = run.first + n * run.perLine; i < run.first + (n + 1) * run.perLine; ++i)
          setValueAt(run.values, page, i, QString());
      }
      // The current field holds a value and a text of its own besides the array, and both must be
      // emptied with the new line.
      field->setValue(QString());
      field->Text.clear();
      recalculate();
      return;
    }
    default: return;
  }
}

Grids& pageGrids() {
  static Grids grids;
  return grids;
}

// The copy outlives a change of page, so a line can be pasted into another table of the same
// widths.
LineClipboard& lineClipboard() {
  static LineClipboard clipboard;
  return clipboard;
}

}  // namespace forms
