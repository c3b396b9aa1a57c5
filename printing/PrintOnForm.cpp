/*
 * Prints the values of the open page at the places given by a position file, for paper on which
 * the form is already printed. PrintOnForm gets the file's bytes, from memory if the file is
 * unchanged, and hands them to PagePrint. That class takes one record per field in the fixed order
 * VA, VN, VR and passes each printable value to PrintOut. While doing so it works out how far the
 * screen layout is shifted against the paper, which the free texts at the end need. Core and
 * printer errors end in a message box instead of reaching the caller.
 */
#include "printing/PrintOnForm.h"

#include "core/CantonLayer.h"
#include "core/DateText.h"
#include "core/Drucker.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/DecimalValue.h"
#include "forms/PageContent.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"
#include "forms/PrintFlags.h"
#include "forms/PrintRun.h"
#include "forms/ScreenDrawing.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Printer.h"
#include "printing/DRInit.h"
#include "printing/DataFont.h"
#include "printing/PosFile.h"
#include "printing/PrintOut.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <sys/stat.h>

namespace printing {
namespace {

constexpr QChar kCheckMark(252);

template <typename T>
T flagAt(const std::vector<T>& flags, int index) {
  // An index beyond the flags gives the type's zero value, so a flag that was never supplied
  // counts as not set.
  return index >= 0 && static_cast<std::size_t>(index) < flags.size() ? flags[static_cast<std::size_t>(index)] : T{};
}

QString index3(int i) {
  if (i < 0 || i > 999) return QString::number(i).rightJustified(3, QLatin1Char('0'));
  // The short way for the usual range: 7 gives "007". Field keys on the page are looked up in this
  // form.
  const QChar digits[3] = {QChar(u'0' + i / 100), QChar(u'0' + i / 10 % 10), QChar(u'0' + i % 10)};
  return QString(digits, 3);
}

// "mm.yyyy" with a month 1 to 12 and a four-digit year.
bool isMonthYear(const QString& text) {
  if (text.size() != 7 || text[2] != QLatin1Char('.')) return false;
  bool monthOk = false;
  bool yearOk = false;
  const int month = text.left(2).toInt(&monthOk);
  text.mid(3).toInt(&yearOk);
  return monthOk && yearOk && month >= 1 && month <= 12 && text.mid(3).size() == 4;
}

// A text value spread over comb cells: dates and the old social-insurance number lose their
// points, then every character but the last is followed by a blank.
QString textComb(const QString& raw, const QString& numFormat, int index) {
  QString v = raw.trimmed();
  // Positions count from 1 here, while the string is indexed from 0.
  auto pointAt = [&](int position) { return v.size() >= position && v[position - 1] == QLatin1Char('.'); };
  if (core::readDate(v) || isMonthYear(v)) {
    // Examples of the three cases: "05.2024" becomes "052024", "05.24" becomes "0524" and
    // "01.02.2024" becomes "01022024".
    if (v.size() == 7 && pointAt(3)) {
      v = v.left(2) + v.mid(3, 4);
    } else if ((v.size() == 5 || v.size() == 6) && pointAt(3)) {
      v = v.left(2) + v.mid(3, 2);
    } else if ((v.size() == 8 || v.size() == 10) && pointAt(3) && pointAt(6)) {
      v = v.left(2) + v.mid(3, 2) + v.mid(6);
    }
  }
  if (v.size() == 14 && pointAt(4) && pointAt(7) && pointAt(11)) v.remove(QLatin1Char('.'));
  QString spread;
  for (qsizetype k = 0; k < v.size(); ++k) {
    spread += v[k];
    if (k + 1 < v.size()) spread += QLatin1Char(' ');
  }
  const core::Projekt& p = core::gProjekt();
  if (p.Kanton() == QLatin1String("VD")) {
    // A blank in the text has become three after spreading; these two fields shrink such runs to
    // one again. The loop repeats because one pass over three blanks still leaves two.
    if (p.NatJur == QLatin1String("N") && (index == 33 || index == 40)) {
      while (spread.contains(QStringLiteral("  "))) spread.replace(QStringLiteral("  "), QStringLiteral(" "));
    } else {
      // The whole part of NumFormat is the width in characters, blanks included. A negative width
      // is raised to 0 and empties the text.
      const auto w = static_cast<qsizetype>(std::trunc(forms::DecimalValue(numFormat)));
      if (spread.size() > w) spread.truncate(std::max<qsizetype>(w, 0));
    }
  }
  return spread;
}

// The size follows the two comb signs: "##12" gives 12 points, while "##" alone or a size below 1
// gives 10. It changes the shared printer, so it has to come after ApplyDataFont for the field.
void combFont(const PosRecord& r) {
  platform::Printer& printer = platform::currentPrinter();
  printer.setFontName(QStringLiteral("Courier New"));
  printer.setFontBold(true);
  printer.setFontItalic(false);
  const double size = forms::DecimalValue(r.Comb.mid(2));
  printer.setFontSize(r.Comb.mid(2).trimmed().isEmpty() || size < 1 ? 10 : size);
}

// The number comb: a "#" per cell pair, "0" in the last ones, each after the separator.
QString numberComb(const QString& value, const QString& numFormat, QString mask) {
  const QString s = PadForWidth(value, numFormat);
  const auto w = static_cast<int>(std::trunc(forms::DecimalValue(numFormat)));
  // Each step covers two characters of width, a cell and its gap. Width 7 gives four cells, the
  // last two with "0"; width 8 also gives four, but only the last has "0".
  for (int k = 1; k <= w; k += 2) mask += s + (k < w - 2 ? QStringLiteral("#") : QStringLiteral("0"));
  return mask;
}

// Prints one page and keeps what its fields share. It holds references to the content and state,
// so both must outlive it, and the printer object in gDrucker must exist when it is built.
class PagePrint {
 public:
  PagePrint(forms::PageContent& content, const forms::ScreenDrawState& state, double offsetX, double offsetY)
      : content_(content), state_(state) {
    core::Drucker& d = *core::gDrucker();
    base_.RandLinks = d.RandLinks;
    base_.RandOben = d.RandOben;
    leftMargin_ = d.LeftMargin();
    const double top = d.TopMargin();
    const double width = d.PrintableWidth();
    const double height = d.PrintableHeight();
    // On a rotated page, width and height change places for the printing limits.
    const bool turned = forms::printRun().gRotationSet;
    base_.MaxX = turned ? height : width;
    base_.MaxY = turned ? width : height;
    base_.OffsetX = offsetX;
    base_.OffsetY = offsetY;
    base_.SheetA = -leftMargin_;
    base_.SheetB = -top;
    // A KurzBez of "AUSDRUCK", in upper or lower case, switches on a test print: PrintOut is told
    // to use the labels, and fields without a value are printed too.
    base_.UseText2 = test_ = core::feldTextIn(core::gFelder(), QStringLiteral("KurzBez")).trimmed().toUpper() == QLatin1String("AUSDRUCK");
    // The NoPrint flags take effect only while UnterDR is not zero.
    suppress_ = core::gProjekt().UnterDR != 0;
  }

  void run(const QByteArray& bytes) {
    PosFile file(bytes);
    const core::TaxForm& form = core::gTaxForm();
    const core::ValueArrays& values = core::valueArrays(state_.bolIsGH);
    const forms::PrintFlags& flags = forms::printFlags();
    const int row = state_.iPage;
    // A cell the array does not have reads as empty text.
    auto value = [&](const core::ValueArray& array, int i) { return array.contains(row, i) ? array(row, i) : QString(); };
    const QString pageCode = form.Name + form.page;
    const QString fieldKeyStart = form.DBField + pageCode + QStringLiteral("VA");

    for (int i = 0; i <= form.AnzVA; ++i) {
      // The record is taken before any test can skip the field. Records are matched to fields by
      // order alone, so skipping this read would give all later fields the wrong position.
      const std::optional<PosRecord> r = nextRecord(file, QStringLiteral("VA"), i);
      if (!r) return;
      // The test print overrides both reasons to skip, but not a PrintIt of 0 further down.
      if ((flagAt(flags.VAPrintable, i) == 3 || (suppress_ && flagAt(flags.VANoPrint, i))) && !test_) continue;
      if (!kindMatches(*r, QStringLiteral("VA"), i)) continue;
      QString v = value(values.VA, i);
      ApplyDataFont();
      if (r->PrintIt == 0 || (v.trimmed().isEmpty() && !test_)) continue;
      QString mask;
      if (r->Comb.startsWith(QLatin1String("##"))) {
        v = textComb(v, r->NumFormat, i);
        mask = QStringLiteral("##");
        combFont(*r);
      }
      core::cantonLayer().OptionCheck(pageCode, QStringLiteral("VA"), static_cast<std::int16_t>(i));
      forms::pageSchedules().ScheduleFieldAttribute(fieldKeyStart + index3(i));
      // gFieldAttribute is read after the two calls above, which are made for this field; read
      // earlier, it would still hold what was there before. The comparison also works after
      // textComb, which leaves a single character as it is.
      if (forms::pageGlobals().gFieldAttribute.startsWith(QLatin1String("#C")) && !test_ && v == QString(kCheckMark)) v = QStringLiteral("x");
      // Blanked only here, so the field still takes part in the shift and is still passed on, with
      // empty text.
      if (form.Name == QLatin1String("RV") && i == 77) v.clear();
      shift(content_.colVA, *r, i);
      if (r->Align == 2) {
        print(*r, r->NumFormat, v, r->FieldRef.trimmed(), mask);
      } else if (r->Align == 1) {
        // Align 1 builds the number comb even for a record without comb signs; the mask then
        // merely lacks the leading "##".
        print(*r, r->NumFormat, v, QString::number(i), numberComb(v, r->NumFormat, mask));
      } else {
        print(*r, QStringLiteral("0"), v, r->FieldRef.trimmed(), mask);
      }
    }

    for (int i = 0; i <= form.AnzVN; ++i) {
      const std::optional<PosRecord> r = nextRecord(file, QStringLiteral("VN"), i);
      if (!r) return;
      if ((flagAt(flags.VNPrintable, i) == 3 || (suppress_ && flagAt(flags.VNNoPrint, i))) && !test_) continue;
      if (!kindMatches(*r, QStringLiteral("VN"), i)) continue;
      const QString v = value(values.VN, i);
      ApplyDataFont();
      // An empty value is still printed if its VNNullPrint flag is set.
      if (r->PrintIt == 0 || !(!v.trimmed().isEmpty() || flagAt(flags.VNNullPrint, i) || test_)) continue;
      shift(content_.colVN, *r, i);
      numeric(*r, v, QString::number(i));
    }

    for (int i = 0; i <= form.AnzVR; ++i) {
      const std::optional<PosRecord> r = nextRecord(file, QStringLiteral("VR"), i);
      if (!r) return;
      if (!kindMatches(*r, QStringLiteral("VR"), i)) continue;
      // Unlike the VA and VN loops, this holds in a test print as well.
      if ((suppress_ && flagAt(flags.VRNoPrint, i)) || r->PrintIt == 0) continue;
      const QString v = value(values.VR, i);
      ApplyDataFont();
      if (!(test_ || ((flagAt(flags.VRNullPrint, i) || !v.trimmed().isEmpty()) && flagAt(flags.VRPrintable, i) != 3))) continue;
      shift(content_.colVR, *r, i);
      // The offset keeps these labels apart from those of VN: field 5 is "5" there and "1005"
      // here.
      numeric(*r, v, QString::number(i + 1000));
    }

    // The calibration dialog loaded for the data font closes, storing its values.
    UnloadDRInit();
    // Has to follow the three loops, because they determine the shift that is subtracted from the
    // free texts.
    freeTexts(values.FPF, row, form.AnzFPF);
  }

 private:
  std::optional<PosRecord> nextRecord(PosFile& file, const QString& kind, int i) {
    if (file.atEnd()) {
      platform::dialogs().msgBoxVLM(QStringLiteral(".Pos File is EOF ! (") + kind + index3(i) + QStringLiteral(")"), 0, QString());
      return std::nullopt;
    }
    return file.next();
  }

  // False when the record's position is no number: reported like a wrong kind, not printed.
  static bool kindMatches(const PosRecord& r, const QString& kind, int i) {
    // A wrong kind alone only brings the message; the field is still printed at the record's
    // position.
    if (QStringView(r.FieldRef).left(2).trimmed().compare(kind, Qt::CaseInsensitive) != 0 || r.badPosition)
      platform::dialogs().msgBoxVLM(QStringLiteral("Fehler in .Pos Rekord: (") + kind + index3(i) + QStringLiteral(")"), 0, QString());
    return !r.badPosition;
  }

  void numeric(const PosRecord& r, const QString& v, const QString& label) {
    if (!r.Comb.startsWith(QLatin1String("##"))) {
      print(r, r.NumFormat, v, label, QString());
      return;
    }
    combFont(r);
    print(r, r.NumFormat, v, label, numberComb(v, r.NumFormat, QString()));
  }

  void shift(const core::KeyedCollection<forms::Eingaben>& fields, const PosRecord& r, int i) {
    const forms::Eingaben* field = fields.find(index3(i));
    // The exception leaves run and is reported by PrintOnForm, so the remaining fields of the page
    // are not printed.
    if (!field) throw core::Error(core::errc::kSubscriptOutOfRange, QStringLiteral("No field ") + index3(i) + QStringLiteral(" on the page"));
    if (field->NotPrintOnForm) return;
    // Zero means not yet known, so the first field with a positive difference decides: X2 of 500,
    // X of 450 and RefX of 20 give 30. X and Y are settled separately and may come from different
    // fields.
    if (shiftX_ == 0) shiftX_ = std::max(0.0, static_cast<double>(field->X2) - r.X - r.RefX);
    if (shiftY_ == 0) shiftY_ = std::max(0.0, static_cast<double>(field->Y2) - r.Y - r.RefY);
  }

  void print(const PosRecord& r, const QString& layout, const QString& v, const QString& label, const QString& mask) {
    // Works on a copy, so nothing set for one field carries over to the next.
    PrintOutArgs a = base_;
    a.X = r.X;
    a.Y = r.Y;
    a.SizeText = layout;
    a.Text1 = v;
    a.Text2 = label;
    a.Format = mask;
    PrintOut(a);
  }

  void freeTexts(const core::ValueArray& fpf, int row, int count) {
    auto cell = [&](int index) { return fpf.contains(row, index) ? fpf(row, index) : QString(); };
    // Each text takes three cells: X, Y and the text itself. Cells 3 to 5 are therefore the second
    // text, labelled "FPF1".
    for (int t = 0; t <= count; t += 3) {
      QString text = cell(t + 2);
      // The placeholder may have been stored in any of the three languages, so each is removed and
      // only the user's own words remain.
      for (std::int16_t language = 1; language <= 3; ++language) {
        const QString placeholder = core::GetSprachText(QStringLiteral("Frei platzierbare Textfelder"), language);
        if (!placeholder.isEmpty()) text.remove(placeholder);
      }
      PrintOutArgs a = base_;
      a.X = forms::DecimalValue(cell(t)) - shiftX_ - leftMargin_;
      a.Y = forms::DecimalValue(cell(t + 1)) - shiftY_;
      a.SizeText = QStringLiteral("0");
      a.Text1 = text;
      a.Text2 = QStringLiteral("FPF") + QString::number(t / 3);
      PrintOut(a);
    }
  }

  forms::PageContent& content_;
  const forms::ScreenDrawState& state_;
  PrintOutArgs base_;
  double leftMargin_ = 0;
  bool test_ = false;
  bool suppress_ = false;
  double shiftX_ = 0;
  double shiftY_ = 0;
};

QString positionFilePath() {
  const core::Projekt& p = core::gProjekt();
  const core::TaxForm& form = core::gTaxForm();
  // Form WH, page A, with "ZH" and year 5 gives "ZH05WHA.POS". The folder is joined without a
  // separator and must bring its own.
  return p.MMFPfad() + p.KtMMF().left(2) + QString::number(p.YearShort()).rightJustified(2, QLatin1Char('0')) + form.Name + form.page +
         QStringLiteral(".POS");
}

void showError(int number, const QString& text) {
  platform::dialogs().msgBoxVLM(QStringLiteral("POForm: Error-Nr. : ") + QString::number(number) + QStringLiteral(", ") + text, 0, QString());
}

// The last position file read, with what one look at the file tells of its state: the pages of
// a run read the same file again and again, and it is read once more only when it has changed.
// A file changed less than a second before it was read is read every time, as a change in the
// same clock tick would leave its time stamps as they were.
struct ReadPositionFile {
  QString path;
  struct ::stat info {};
  QByteArray bytes;
  bool settled = false;
};

bool settledAt(const struct ::stat& info) {
  const auto modified = std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
  // A time stamp in the future also counts as not settled, so such a file is read each time.
  return modified < std::chrono::system_clock::now() - std::chrono::seconds(1);
}

bool sameFile(const struct ::stat& a, const struct ::stat& b) {
  // Device and inode reveal a file that was replaced by another; the change time reveals one whose
  // modification time was set back.
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The file's bytes; an error number and text when it cannot be opened or read.
std::optional<QByteArray> positionFileBytes(const QString& path, int& error, QString& text) {
  static ReadPositionFile last;
  const QString resolved = platform::resolvePath(path);
  struct ::stat info {};
  // The look comes before the reading. If the file changes in between, the stored stamps are older
  // than the content, and the next call sees a difference and reads again.
  const bool looked = ::stat(QFile::encodeName(resolved).constData(), &info) == 0;
  if (looked && last.settled && last.path == resolved && sameFile(last.info, info)) return last.bytes;
  QFile file(resolved);
  if (!looked || !file.open(QIODevice::ReadOnly)) {
    error = 53;
    text = QStringLiteral("File not found: ") + path;
    return std::nullopt;
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    error = 57;
    text = QStringLiteral("Device I/O error: ") + path;
    return std::nullopt;
  }
  // Replaced only after a complete read, so a failed attempt leaves the earlier file in memory.
  // The resolved path is the key, while messages show the path as it was given.
  last = ReadPositionFile{resolved, info, bytes, settledAt(info)};
  return bytes;
}

}  // namespace

void PrintOnForm(forms::PageContent& content, const forms::ScreenDrawState& state, double offsetX, double offsetY) {
  core::enterProc(QStringLiteral("PrintOnForm"));
  try {
    platform::currentPrinter().Print(QString());
    forms::printRun().gNoMarginWarning = false;
    // Built inside the try block, so errors raised while the margins are fetched are reported like
    // those from printing.
    PagePrint page(content, state, offsetX, offsetY);
    int error = 0;
    QString text;
    const std::optional<QByteArray> bytes = positionFileBytes(positionFilePath(), error, text);
    if (!bytes) {
      showError(error, text);
      return;
    }
    page.run(*bytes);
  } catch (const core::Error& e) {
    showError(e.number(), e.description());
  } catch (const platform::PrinterError& e) {
    showError(e.number, QString::fromUtf8(e.what()));
  }
}

}  // namespace printing
