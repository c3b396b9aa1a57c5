/*
 * Places one value on the current printer's sheet: the text is formatted and measured, its
 * position built in millimetres, turned with the page, checked against the printable area and
 * converted to device pixels for TextAt. PrintOut does this in a fixed order, because each stage
 * rewrites the x, y or angle that the next one reads. The later stages run through Steps, which
 * turns printer and core errors into a Retry/Cancel question and ends the output on Cancel. The
 * page turn and the silenced margin warning live in the shared PrintRun, so they carry over from
 * one value to the next.
 */
#include "printing/PrintOut.h"

#include "core/Currency.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/NumberPattern.h"
#include "core/Projekt.h"
#include "forms/DecimalValue.h"
#include "forms/PrintRun.h"
#include "forms/PrintScale.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/DataFont.h"
#include "shell/ShellHelpers.h"

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

namespace printing {
namespace {

constexpr int kYesNoExclamationNo = 4 + 48 + 256;
constexpr int kRetryCancelInformationCancel = 5 + 64 + 256;
constexpr int kYes = 6;
constexpr int kRetry = 4;

// Language 2 is French and 3 Italian; any other number gets the German text, as in the other text
// functions here.
QString titleText(std::int16_t language) {
  switch (language) {
    case 2: return QStringLiteral("Impression formulaire");
    case 3: return QStringLiteral("Stampa modulo");
    default: return QStringLiteral("Formular-Ausdruck");
  }
}

QString marginQuestion(std::int16_t language, const QString& value) {
  const QString crlf = QStringLiteral("\r\n");
  switch (language) {
    case 2:
      return QStringLiteral("Le champ dont le contenu est ( ") + value +
             QStringLiteral(" ) se trouve en dehors de la zone d'impression et ne peut par conséquent pas être imprimé.") + crlf +
             QStringLiteral("Choisissez la méthode d'impression N°3 dans le menu Options / Options & Paramètres ou sélectionnez la "
                            "dimension de page 'Legal' dans le menu Fichier / Configuration de l'impression...") +
             crlf +
             QStringLiteral("Désirez-vous que les autres champs qui se trouvent pareillement en dehors de la zone d'impression vous "
                            "soient indiqués?");
    case 3:
      return QStringLiteral(" Il campo contenente ( ") + value +
             QStringLiteral(" ) si trova fuori dello spazio stampabile e perciò non può essere stampato.") + crlf +
             QStringLiteral(" PF scegliere metodo di stampa 3 nel menu Opzioni/Opzioni & impostazioni oppure cambiare nel menu "
                            "File / Impostazione stampante il formato della pagina in LEGAL.");
    default:
      return QStringLiteral("Das Feld mit dem Inhalt ( ") + value +
             QStringLiteral(" ) liegt nicht mehr im druckbaren Bereich Ihres Druckers und kann deshalb nicht ausgedruckt werden.") +
             crlf +
             QStringLiteral("Verwenden Sie Druckmethode 3 in Menu Extras/Optionen & Einstellungen oder setzen Sie in Menu "
                            "Datei/Druckereinrichtung das Papierformat auf Legal.") +
             crlf + QStringLiteral("Wollen Sie, dass weitere Felder ausserhalb des druckbaren Bereichs ebenfalls gemeldet werden?");
  }
}

// The bracket stays open on purpose: Steps::fail adds the number and the closing ") ".
QString errorPrefix(std::int16_t language) {
  switch (language) {
    case 2: return QStringLiteral("Erreur d'impression (Erreur N°: ");
    case 3: return QStringLiteral("Errore di stampa (Errore No.: ");
    default: return QStringLiteral("Fehler beim Ausdruck (Error Nr.: ");
  }
}

// The integer pattern for n integer places.
QString integerPattern(int n) {
  // PrintOut passes w - d, so layout "12.2" asks for 10 places. Zero, negative and more than 15
  // places all fall through to the widest pattern.
  if (n >= 1 && n <= 3) return QStringLiteral("##0");
  if (n == 4) return QStringLiteral("###0");
  if (n == 5 || n == 6) return QStringLiteral("###,##0");
  if (n >= 7 && n <= 9) return QStringLiteral("####,###,##0");
  if (n >= 10 && n <= 12) return QStringLiteral("###,###,###,##0");
  return QStringLiteral("###,###,###,###,##0");
}

// The value written with the pattern, scaled by 10^scale first; a text that is no number
// stands as it is.
QString formatted(const QString& value, const QString& pattern, int scale) {
  // Trimming serves the parse only; a text that is no number comes back with its blanks.
  std::optional<core::Currency> number = core::Currency::parse(value.trimmed());
  if (!number) return value;
  // For a mask the decimals move into the integer part: 12.5 with scale 2 becomes 1250.
  std::int64_t factor = 1;
  for (int i = 0; i < scale; ++i) factor *= 10;
  return core::formatPattern(*number * factor, pattern);
}

// Runs the steps in order; a failing step asks Retry (go on with the next step) or Cancel
// (leave). False when the user cancelled.
class Steps {
 public:
  explicit Steps(const QString& value) : value_(value) {}
  // Retry does not repeat the failed step: run returns true and the caller goes on with whatever
  // that step had set. Once cancelled, later steps are not run at all. Exceptions of other types
  // pass through to the caller.
  bool run(const std::function<void()>& step) {
    if (cancelled_) return false;
    try {
      step();
    } catch (const platform::PrinterError& e) {
      fail(e.number, QString::fromUtf8(e.what()));
    } catch (const core::Error& e) {
      fail(e.number(), e.description());
    }
    return !cancelled_;
  }

 private:
  void fail(int number, const QString& text) {
    platform::Dialogs& d = platform::dialogs();
    d.beep();
    const std::int16_t language = core::gProjekt().Sprachwahl;
    const QString message = errorPrefix(language) + QString::number(number) + QStringLiteral(") ") + text + QStringLiteral("\r\n") + value_;
    if (d.msgBoxVLM(message, kRetryCancelInformationCancel, titleText(language)) != kRetry) cancelled_ = true;
  }
  // A reference, so an error message shows the value as it stands at that moment, formatted or
  // not. The string must outlive this object.
  const QString& value_;
  bool cancelled_ = false;
};

}  // namespace

void PrintOut(const PrintOutArgs& a) {
  core::enterProc(QStringLiteral("PrintOut"));
  platform::Printer& printer = platform::currentPrinter();
  forms::PrintRun& run = forms::printRun();
  const core::RunState& state = core::runState();
  QString value = a.UseText2 ? a.Text2 : a.Text1;
  Steps steps(value);

  // Step 1: the number in its layout, right-aligned in cells of 2.12 mm.
  double shift = 0;
  // The width of the value as measured for the layout; the font stays until it is drawn.
  std::optional<double> width;
  // A layout of 0 skips the whole block: the text stays unformatted, starts at X itself and has no
  // measured width.
  const double v = forms::DecimalValue(a.SizeText);
  if (v != 0) {
    const auto w = static_cast<int>(std::trunc(v));
    // The first decimal digit of the layout is the number of decimals: "12.2" gives w = 12 and d =
    // 2. Rounding v * 10 keeps a binary fraction just below 122 from turning into 1.
    const int d = static_cast<int>(std::llround(v * 10)) - 10 * w;
    const QString decimals = d < 1 ? QString() : QStringLiteral(".") + QString(d, QLatin1Char('0'));
    if (!a.Format.isEmpty()) {
      value = formatted(value, a.Format, d >= 1 && d <= 3 ? d : 0).trimmed();
    } else {
      ApplyDataFont();
      value = formatted(value, integerPattern(w - d) + decimals, 0).trimmed();
    }
    width = printer.TextWidth(value);
    // Moves the start so that the text ends at the right edge of its cells: 12 cells are 25.44 mm,
    // so a text 20 mm wide starts 5.44 mm further right. A text wider than its cells gives a
    // negative shift and grows to the left.
    shift = 2.12 * w - *width;
  }

  double x = 0;
  double y = 0;
  // A factor of 1.28 prints at scale 1.
  const double scaleX = state.gDrMultX / 1.28;
  const double scaleY = state.gDrMultY / 1.28;
  if (!steps.run([&] {
        // Only the position and the alignment shift are scaled; margins and offsets are added in
        // unscaled millimetres.
        x = forms::Amount4(a.RandLinks) + forms::Amount4(a.OffsetX) + forms::Amount4((a.X + shift) * scaleX);
        y = forms::Amount4(a.RandOben) + forms::Amount4(a.OffsetY) + forms::Amount4(a.Y * scaleY);
      }))
    return;

  // Step 3: the turn of the page on the sheet.
  const double sa = a.SheetA;
  const double sb = a.SheetB;
  // Copies from before the turn, since most cases swap the axes and would otherwise read a
  // coordinate already overwritten. In case 1 with sa = 0, the point (50, 100) becomes (100, 247).
  // Rotation cases not listed keep the position.
  const double x0 = x;
  const double y0 = y;
  switch (run.gRotationCase) {
    case 1: x = y0; y = 2 * sa + 297 - x0; break;
    case 2: x = 2 * sb + 210 - y0; y = x0; break;
    case 3: x = 2 * sb + 297 - y0; y = x0; break;
    case 5: x = -sb + 210 + y0; y = sa + 297 - (x0 - 210); break;
    case 6: x = y0; y = sb + 210 - x0; break;
    case 8: x = y0 - 210; y = 2 * sb + 420 - x0; break;
    default: break;
  }

  // Step 4: the printable area.
  if (!steps.run([&] {
        if (run.gNoMarginWarning || a.NoCheck) return;
        // The width from the layout is reused where there is one; otherwise the printer judges the
        // text itself. The height comes from a fixed letter, so it does not depend on the value.
        const bool inside = width ? x + *width < a.MaxX : printer.TextEndsBefore(value, x, a.MaxX);
        if (inside && y + printer.TextHeight(QStringLiteral("Ö")) < a.MaxY) return;
        platform::Dialogs& d = platform::dialogs();
        d.beep();
        if (value.trimmed().isEmpty()) return;
        const std::int16_t language = core::gProjekt().Sprachwahl;
        // Any answer but Yes silences the warning for the following values of the run too. The
        // answer does not end this output: the steps below still run.
        if (d.msgBoxVLM(marginQuestion(language, value), kYesNoExclamationNo, titleText(language)) != kYes) run.gNoMarginWarning = true;
      }))
    return;

  // Step 5: inner sides turned by 180 degrees.
  std::int32_t angle = run.gEscapement;
  if (!steps.run([&] {
        // NoCheck switches off this turn as well as the margin check. The check above has already
        // used the position before the turn.
        if (!(run.gTurn180 && run.gPageTurned180) || a.NoCheck) return;
        // The angle counts in tenths of a degree.
        angle += 1800;
        // Both coordinates are mirrored within the sheet: with sb and sa 0, (50, 30) becomes (247,
        // 180). On upright A3 only the half holding the page is mirrored, so in the lower half y =
        // 300 becomes 330 and stays between 210 and 420.
        if (printer.PaperSize() != platform::PaperA3) {
          x = 2 * sb + 297 - x;
          y = 2 * sa + 210 - y;
        } else if (printer.Orientation() != 2) {
          x = 2 * sb + 297 - x;
          y = 2 * sa + (run.gA3SheetPos == 2 ? 210 : 630) - y;
        } else {
          x = 2 * sb + 420 - x;
          y = 2 * sa + 297 - y;
        }
      }))
    return;

  // Steps 6 to 8: millimetres to twips to device pixels, the text at the rounded pixel.
  double px = 0;
  double py = 0;
  if (!steps.run([&] {
        const std::optional<double> tx = shell::TwipsPerPixel(88);
        const std::optional<double> ty = shell::TwipsPerPixel(90);
        // A missing resolution is raised as a printer error, so it reaches the user through the
        // same Retry/Cancel question.
        if (!tx || !ty) throw platform::PrinterError(11, QStringLiteral("Division by zero"));
        // 567 twips make a centimetre, hence the 10: 100 mm at 15 twips per pixel gives 378
        // pixels.
        px = 567 * x / (10 * *tx);
        py = 567 * y / (10 * *ty);
      }))
    return;
  steps.run([&] { printer.TextAt(QPointF(std::round(px), std::round(py)), angle, value); });
}

// The point takes no cell, so it is removed before counting. With layout "12.2", "1234.56" has six
// digits, and 12.2 / 2 = 6.1 leaves room for them; a seventh digit gives "".
QString PadForWidth(QString value, const QString& sizeText) {
  const qsizetype point = sizeText.indexOf(QLatin1Char('.'));
  // A layout with explicit zero decimals, such as "12.0", drops the value's decimals before the
  // digits are counted.
  if (point >= 0 && forms::DecimalValue(sizeText.mid(point + 1)) == 0) {
    const qsizetype valuePoint = value.indexOf(QLatin1Char('.'));
    if (valuePoint >= 0) value.truncate(valuePoint);
  }
  value.remove(QLatin1Char('.'));
  return forms::DecimalValue(sizeText) / 2 >= value.trimmed().size() ? QStringLiteral(" ") : QString();
}

}  // namespace printing
