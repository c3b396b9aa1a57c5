#include "clients/StammLookups.h"
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Names.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/Drucker.h"
#include "printing/PrintFormPage.h"
#include "printing/PrintList.h"
#include "printing/PrintOut.h"

#include <QDateTime>

#include <cmath>
#include <functional>

// The identification head line and the page foot line of a printed form page.
namespace printing {
namespace {

QString feld(const QString& column) { return core::feldTextIn(core::gFelder(), column); }

// Fills the run's print time when it is blank; it then holds for every later page.
const QString& printTimestamp() {
  QString& stamp = forms::printRun().gPrintTimestamp;
  if (stamp.trimmed().isEmpty()) stamp = platform::clock::now().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
  return stamp;
}

bool noLineForm(const QString& form) {
  static const QStringList forms{QStringLiteral("RV"), QStringLiteral("ZI"), QStringLiteral("VT"), QStringLiteral("VS"),
                                 QStringLiteral("PG"), QStringLiteral("M8"), QStringLiteral("G2"), QStringLiteral("EP")};
  return forms.contains(form);
}

// Texts put together from items; "joined" puts ", " in front when the text so far is not
// empty. An item with a blank value is left out.
struct Composer {
  QString text;
  static QString label(const QString& key, const QString& value) {
    return value.trimmed().isEmpty() ? QString() : core::GetSprachText(key) + QStringLiteral(": ") + value;
  }
  void join(const QString& item) {
    if (item.isEmpty()) return;
    if (!text.isEmpty()) text += QStringLiteral(", ");
    text += item;
  }
  void address() {
    text += QStringLiteral(", ") + feld(QStringLiteral("NameSt")) + QStringLiteral(", ") + feld(QStringLiteral("PLZ")) + QLatin1Char(' ') +
            feld(QStringLiteral("Ort"));
  }
  void barcode(bool condition) {
    if (condition) text += QStringLiteral(", Barcode :") + core::gProjekt().BarcodeVer;
  }
};

QString headlineText(const QString& timestamp) {
  const core::Projekt& p = core::gProjekt();
  const QString& kanton = p.Kanton();
  const bool barcode = !p.BarcodeVer.trimmed().isEmpty() && core::gTaxForm().DBField == QLatin1String("BCA");
  Composer c;
  const QString pid = feld(QStringLiteral("PID"));
  const QString registerNr = feld(QStringLiteral("RegisterNr"));
  if (kanton == QLatin1String("GE")) {
  } else if (kanton == QLatin1String("GR")) {
    c.join(Composer::label(QStringLiteral("RegNr"), registerNr));
    c.text.prepend(QStringLiteral("Fiskaro "));
    if (barcode)
      c.text += QStringLiteral(", Barcode Version:") + p.BarcodeVer + QStringLiteral(" Fiskaro Version: ") + p.VersionComplete();
    c.text += QStringLiteral(", ") + timestamp.left(10) + QLatin1Char('/') + timestamp.mid(11);
  } else if (kanton == QLatin1String("FL")) {
    c.text = QString(21, QLatin1Char(' ')) + QStringLiteral("Fiskaro ") + p.VersionComplete() + QStringLiteral(", ");
    c.text += Composer::label(QStringLiteral("PID"), pid);
    c.join(Composer::label(QStringLiteral("RegNr"), registerNr));
    c.join(Composer::label(QStringLiteral("AHVNr"), clients::GetAHVNr()));
    c.address();
    c.barcode(barcode);
  } else if (kanton == QLatin1String("SO")) {
    c.text = Composer::label(QStringLiteral("PID"), pid);
    c.address();
    c.barcode(barcode);
  } else if (kanton == QLatin1String("ZG")) {
    if (!pid.trimmed().isEmpty()) c.text = QStringLiteral("Geschäftsfall Nr.: ") + pid;
    if (!registerNr.trimmed().isEmpty()) c.join(QStringLiteral("Personen Nr. : ") + registerNr);
    c.address();
    c.barcode(barcode);
  } else if (kanton == QLatin1String("SG")) {
    c.text = core::cantonLayer().HeadlineText();
  } else {
    c.join(Composer::label(QStringLiteral("PID"), pid));
    c.join(Composer::label(QStringLiteral("RegNr"), registerNr));
    c.join(Composer::label(QStringLiteral("AHVNr"), clients::GetAHVNr()));
    c.address();
    c.barcode(barcode);
  }
  if (kanton == QLatin1String("SZ") || kanton == QLatin1String("LU") || noLineForm(core::gTaxForm().Name)) return QStringLiteral(" ");
  return c.text;
}

// CurrentX of the lines: 215 on A3, else the form's width beyond the printable width.
double lineStartX(platform::Printer& printer, core::Drucker& drucker) {
  if (printer.PaperSize() == platform::PaperA3) return 215;
  return std::floor(core::gTaxForm().Width - drucker.PrintableWidth());
}

}  // namespace

void Drucker::Headline() {
  platform::Printer& device = printer();
  try {
    device.setFontName(QStringLiteral("Arial"));
    device.setFontSize(8);
    device.setFontBold(false);
    device.setFontItalic(false);
    device.CurrentY = 0;
    QString text;
    if (!core::gProjekt().NoHeader) {
      const QString& timestamp = printTimestamp();
      device.CurrentX = lineStartX(device, *this);
      text = headlineText(timestamp);
    }
    forms::PrintRun& run = forms::printRun();
    if (run.gTurn180 && run.gPageTurned180) {
      const std::int16_t rotationCase = run.gRotationCase;
      const std::int32_t escapement = run.gEscapement;
      run.gRotationCase = 4;
      run.gEscapement = 1800;
      PrintOutArgs args;
      args.X = device.CurrentX - 20;
      args.Y = PrintableHeight() + 2;
      args.SizeText = QStringLiteral("0");
      args.Text1 = text;
      args.NoCheck = true;
      PrintOut(args);
      run.gRotationCase = rotationCase;
      run.gEscapement = escapement;
    } else {
      device.Print(text);
      device.Print(QStringLiteral(" "));
    }
  } catch (const platform::PrinterError& e) {
    if (e.number != 482)
      platform::dialogs().msgBoxVLM(QString::fromUtf8(e.what()) + QStringLiteral(" Nr. ") + QString::number(e.number) + QStringLiteral(" Drucker/Headline"), 0,
                                    QString());
  } catch (const core::Error& e) {
    if (e.number() != 482)
      platform::dialogs().msgBoxVLM(e.description() + QStringLiteral(" Nr. ") + QString::number(e.number()) + QStringLiteral(" Drucker/Headline"), 0,
                                    QString());
  }
}

void Drucker::Footline() {
  platform::Printer& device = printer();
  // Every item on its own: a failing one is left out.
  auto item = [](const std::function<void()>& step) {
    try {
      step();
    } catch (const platform::PrinterError&) {
    } catch (const core::Error&) {
    }
  };
  auto textAt = [&](double x, double y, const QString& text) {
    item([&] {
      device.CurrentX = x;
      device.CurrentY = y;
      device.Print(text);
    });
  };
  auto rightAligned = [&](double x, double y, const QString& text) { textAt(x - device.TextWidth(text), y, text); };

  item([&] { device.setDrawStyle(0); });
  item([&] {
    device.setFontName(QStringLiteral("Arial"));
    device.setFontSize(8);
    device.setFontBold(false);
    device.setFontItalic(false);
  });
  item([&] {
    device.CurrentX = lineStartX(device, *this) + 6;
    device.CurrentY = PrintableHeight() - 10;
  });
  if (!IsHeadlineWanted()) return;

  const core::Projekt& p = core::gProjekt();
  const core::TaxForm& form = core::gTaxForm();
  double base = form.Height == 210 && p.Kanton() != QLatin1String("TG") ? 205 : 289;
  const QString timestamp = printTimestamp();
  const QString printTime = timestamp.left(10) + QLatin1Char('/') + timestamp.mid(11);
  if (noLineForm(form.Name) || form.Name == QLatin1String("LA")) return;

  const forms::PrintRun& run = forms::printRun();
  const bool numbered = run.gSheetNo >= 1 && run.gSheetCount >= 1;
  if (p.Kanton() == QLatin1String("LU")) {
    item([&] { device.setFontSize(9); });
    base -= device.Orientation() != 2 ? 11 : 4;
    item([&] { device.Line(57, base - 14, 188, base - 14); });
    textAt(57, base - 12, feld(QStringLiteral("PID")));
    textAt(110, base - 12,
           numbered ? QStringLiteral("Seite ") + QString::number(run.gSheetNo) + QStringLiteral(" von ") + QString::number(run.gSheetCount)
                    : QStringLiteral("unverbindlicher Einzelblattdruck"));
    textAt(155, base - 12, printTime);
  } else if (p.Kanton() == QLatin1String("GE") && run.gSimplexRun && !run.gA3Paper) {
    const double bottom = std::round(PrintableHeight());
    const double right = PrintableWidth() - 13;
    const double h = device.TextHeight(QStringLiteral("W"));
    const double row1 = bottom - 2.7 * h;
    const double row2 = bottom - 1.7 * h;
    QString who;
    item([&] { who = core::NameVorname(false); });
    textAt(13, row1, who + QStringLiteral(", ") + feld(QStringLiteral("RegisterNr")));
    if (numbered && !IsPageOutsideNumbering(form.DBField))
      rightAligned(right, row1, QStringLiteral("Page ") + QString::number(run.gSheetNo) + QLatin1Char('/') + QString::number(run.gSheetCount));
    textAt(13, row2, QStringLiteral("Fiskaro version ") + p.VersionComplete());
    rightAligned(right, row2, timestamp);
  }
}

}  // namespace printing
