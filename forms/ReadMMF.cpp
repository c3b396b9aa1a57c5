/*
 * Reads the page description of the current tax form into the page's collections. ReadMMF sets the
 * globals that the record readers use, splits the file into records and passes each one to
 * readRecord, which picks the element by type code. Only after the last record come the steps that
 * need the whole page: the subtitle, the link icons and the arrays of drawn values. The result
 * carries either an error text or the warnings gathered on the way.
 */
#include "core/Blanks.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/CodeOrientation.h"
#include "forms/MmfFile.h"
#include "forms/PageContent.h"
#include "forms/PageGlobals.h"
#include "forms/PagePaths.h"
#include "forms/PageReading.h"
#include "forms/PrintRun.h"
#include "forms/RecordNumber.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"

#include <QFile>

namespace forms {
namespace {

// The hourglass while the page is read.
class BusyPointer {
 public:
  BusyPointer() { platform::dialogs().setBusy(true); }
  ~BusyPointer() { platform::dialogs().setBusy(false); }
  // A copy's destructor would switch the busy state off while the page is still being read.
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// Warnings gathered before the damage are dropped; the elements of earlier records stay in the
// page.
ReadMMFResult damaged(const QString& path, qsizetype record, const QString& reason) {
  return {QStringLiteral("The page description %1 is damaged: record %2, %3").arg(path).arg(record).arg(reason), {}};
}

// One record by its type code; the reason when it is damaged.
std::optional<QString> readRecord(PageContent& page, const QString& text, const QString& columns,
                                  reading::ReadingState& state) {
  // Two characters yield at most 99 and at least -9, so the optional always holds a value. A blank
  // or non-numeric code reads as 0 and thus as a text. Codes outside the ranges below, such as 50,
  // are skipped without an error.
  const auto type = static_cast<std::int16_t>(*RecordNumber::read(QStringView(text).left(2)).rounded(-99, 99));
  if (type == 0 || (type >= 40 && type <= 49)) {
    Texte element;
    if (auto reason = element.Coordinates(columns)) return reason;
    (type == 0 ? page.colTexte : page.colTexte2).push_back(std::move(element));
  } else if ((type >= 10 && type <= 29) || type == 90 || type == 91) {
    Linie element;
    element.Coordinates(columns);
    (type <= 19 ? page.colLinien : page.colLinien2).push_back(element);
  } else if (type >= 30 && type <= 35) {
    Oval element;
    element.Coordinates(columns);
    page.colOvale.push_back(element);
  } else if (type >= 36 && type <= 39) {
    reading::readPicture(page, columns, state);
  } else if (type >= 80 && type <= 82) {
    reading::readField(page, type, columns, QStringView(columns).mid(3, 3).toString(), state);
  }
  return std::nullopt;
}

// A layout that the sheets of a series share carries the subtitle of the series' first sheet
// ("Feuille 1"); every other sheet shows its own.
void ownSubtitle(PageContent& page, const core::TaxForm& form) {
  // A sheet without a subtitle keeps the one in the layout.
  if (form.Caption2.trimmed().isEmpty()) return;
  const core::TaxForms& forms = core::gTaxForms();
  for (int i = 1; i <= forms.Count(); ++i) {
    const core::TaxForm& first = forms.Item(i);
    // Only the first form with this name and page counts, as the loop returns after it. The
    // replacement needs an exact match of the text.
    if (first.Name != form.Name || first.page != form.page) continue;
    if (first.Caption2.trimmed().isEmpty() || first.Caption2 == form.Caption2) return;
    for (Texte& text : page.colTexte)
      if (text.Text == first.Caption2) text.Text = form.Caption2;
    return;
  }
}

}  // namespace

ReadMMFResult PageContent::ReadMMF() {
  const core::TaxForm& form = core::gTaxForm();
  const core::Projekt& p = core::gProjekt();
  reading::ReadingState state;
  state.pageCode = form.Name + form.page;

  diff_X_VD = 0;
  diff_Y_VD = 0;
  PrintRun& run = printRun();
  // Must be set before the records are read, because readPicture puts the variant into file names:
  // "X.WMF" is first sought as "XG.WMF".
  if (p.FB && p.Kanton() == QLatin1String("GE") && state.pageCode == QLatin1String("HCB") && run.gA3SheetMode)
    run.gPictureVariant = QStringLiteral("G");
  pageGlobals().gCodeOrientation = CodeOrientation(p.Kanton(), state.pageCode, run);

  const BusyPointer busy;
  const QString path = MMFPath();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {QStringLiteral("The page description %1 is missing or cannot be read").arg(path), {}};
  const QByteArray bytes = file.readAll();
  // readAll returns whatever it got when reading fails, so the error state has to be asked for
  // separately.
  if (file.error() != QFileDevice::NoError)
    return {QStringLiteral("The page description %1 is missing or cannot be read").arg(path), {}};

  const mmf::Records read = mmf::readRecords(bytes);
  qsizetype number = 0;
  bool ended = false;
  for (const mmf::Record& record : read.records) {
    ++number;
    const QString text = platform::win1252::decode(record.text);
    // The type code takes two characters and the third is passed over. The first record with blank
    // columns ends the description, and whatever follows it is ignored.
    const QString columns = text.mid(3);
    if (core::isBlank(columns)) {
      ended = true;
      break;
    }
    try {
      if (const auto reason = readRecord(*this, text, columns, state)) return damaged(path, number, *reason);
    } catch (const core::Error& error) {
      return damaged(path, number, error.description());
    }
  }
  // A cut-off tail matters only when no end record came before it. The damaged record is the one
  // after the last counted, hence the plus 1.
  if (!ended && read.truncatedAt) return damaged(path, number + 1, QStringLiteral("the file ends inside the record"));
  ownSubtitle(*this, form);
  reading::placeLinkIconsBesideFields(*this);

  // One more than the highest index, so that the index itself is valid: 12 gives entries 0 to 12.
  arrDrawnVA.assign(static_cast<std::size_t>(HighestVA) + 1, QString());
  arrDrawnVN.assign(static_cast<std::size_t>(HighestVN) + 1, QString());
  arrDrawnVR.assign(static_cast<std::size_t>(HighestVR) + 1, QString());
  return {std::nullopt, state.warnings};
}

}  // namespace forms
