/*
 * Settles a save conflict for one page by parsing the stored text into a scratch set of arrays and
 * comparing it with the live values. The differences are collected as text first, because the
 * later parse into the live arrays overwrites what was typed. Only then are the open page
 * refreshed, the log written and the user told.
 */
#include "core/PageConflict.h"

#include "core/ActionLog.h"
#include "core/Blanks.h"
#include "core/CantonServices.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "platform/DbError.h"
#include "platform/Dialogs.h"

#include <QStringList>

namespace core {
namespace {

constexpr int kExclamation = 48;

// The typed kinds of value, each with the letter of its field codes: text, numeric and
// free-placed texts. Computed and hidden values follow from them.
struct Kind {
  // Pointers to members let one loop read the same array from both the live and the stored set,
  // together with its matching count.
  ValueArray ValueArrays::*array;
  char letter;
  std::int16_t ValueCounts::*count;
};

// Pads the index to three digits: letter N and index 7 give "N007".
QString fieldCode(char letter, int index) { return QLatin1Char(letter) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

}  // namespace

void KeepOtherProgramsPage(const TaxForm& entry, int pageIndex) {
  const QChar letter(u'A' + pageIndex);
  const QString group = entry.DBField;
  if (platform::Database* db = formDataDatabase()) {
    if (auto& cache = formRecordsets().gFormulareRs[static_cast<std::size_t>(pageIndex)]) (void)cache->refresh(*db, group);
  }
  const auto read = ReadRecForm(letter, group, QStringLiteral("FORMULARE"));
  const QString stored = read.ok() ? read.value() : QString();

  ValueArrays& live = valueArrays(entry.IsGH);
  ValueArrays theirs = live;
  theirs.clear();
  const ValueCounts counts = valueCounts(entry);
  ValueStore& store = valueStore();
  // Parse is given a page number starting at 1, while the array rows are addressed by pageIndex
  // starting at 0.
  Parse(stored, store.gFieldSep, static_cast<std::int16_t>(pageIndex + 1), counts, theirs);

  static const Kind kinds[] = {{&ValueArrays::VA, 'A', &ValueCounts::AnzVA},
                               {&ValueArrays::VN, 'N', &ValueCounts::AnzVN},
                               {&ValueArrays::FPF, 'F', &ValueCounts::AnzFPF}};
  QStringList lines;
  for (const Kind& kind : kinds) {
    const ValueArray& mine = live.*kind.array;
    const ValueArray& other = theirs.*kind.array;
    for (int i = 0; i <= counts.*kind.count && i <= mine.lastIndex(); ++i) {
      const QString here = trimRightBlanks(mine(pageIndex, i));
      const QString there = trimRightBlanks(other(pageIndex, i));
      // Trailing blanks were cut on both sides, so "abc" and "abc  " count as the same value.
      if (here == there) continue;
      // The arguments are the field code, the stored value, then the typed one. Passing them in
      // one call fills all places in a single pass, so a "%1" inside a value stays plain text.
      lines << GetSprachText(QStringLiteral("msgSeiteGeaendertWert")).arg(fieldCode(kind.letter, i), there, here);
    }
  }

  // The page's values here become the stored ones; the other pages of the form stay.
  for (ValueArray ValueArrays::*array : {&ValueArrays::VA, &ValueArrays::VN, &ValueArrays::VR, &ValueArrays::VD, &ValueArrays::FPF})
    for (QString& value : (live.*array).row(pageIndex)) value.clear();
  // The row was emptied above first, so a value the stored text does not supply ends up empty
  // instead of keeping what was typed.
  Parse(stored, store.gFieldSep, static_cast<std::int16_t>(pageIndex + 1), counts, live);
  // An open page of the form shows them.
  if (gTaxForm().DBField == entry.DBField && gTaxForm().FormStyle < 2) cantonServices().RefreshOpenPage(false, false);

  const QString page = entry.DBField + QLatin1Char(' ') + entry.Name + letter;
  try {
    LogAction(QStringLiteral("Speichern ") + page, QString::number(platform::dberr::kChangedByOther), lines.join(QStringLiteral("; ")));
  } catch (const Error&) {
    // The message below still shows the values.
  }
  QString caption = trimBlanks(entry.Caption);
  if (!trimBlanks(entry.Caption2).isEmpty()) caption += QLatin1Char(' ') + trimBlanks(entry.Caption2);
  const QString name = caption.isEmpty() ? page : caption + QStringLiteral(" (") + page + QLatin1Char(')');
  // Shown even when no value differs; the list in the text is then empty.
  platform::dialogs().msgBoxVLM(GetSprachText(QStringLiteral("msgSeiteGeaendert")).arg(name, lines.join(QLatin1Char('\n'))),
                                kExclamation, gProjekt().Caption);
}

}  // namespace core
