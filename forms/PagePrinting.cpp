/*
 * Prints one page of a tax form into the current printer's document. PrintPage settles paper, turn
 * and shifts from the orientations of printer and page, runs the calibration step, works out the
 * scale and then either hands the page to PrintServices for data-only printing or draws it through
 * ContentPrint. ContentPrint copies scale and shifts onto the elements before the painter draws
 * them. The two share the state in printRun(), so picture letter and turn must be set before
 * ContentPrint runs. A text or field that fails breaks off the page and makes PrintPage return
 * false.
 */
#include "forms/PagePrinting.h"

#include "core/CantonLayer.h"
#include "core/Drucker.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/Barcodes.h"
#include "forms/DecimalValue.h"
#include "forms/Eingaben.h"
#include "forms/Linie.h"
#include "forms/Oval.h"
#include "forms/PageContent.h"
#include "forms/PrintRun.h"
#include "forms/PrintScale.h"
#include "forms/Rotate.h"
#include "forms/ScreenDrawing.h"
#include "forms/Texte.h"
#include "forms/WinColor.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Printer.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <utility>

namespace forms {
namespace {

// Empty until setPrintServices installs something; PrintPage checks for that first.
std::unique_ptr<PrintServices>& installed() {
  static std::unique_ptr<PrintServices> services;
  return services;
}

// Thrown when a text or field could not be drawn, to leave the nested loops at once. PrintPage
// catches it and returns false.
struct ElementFailed {};

bool isOneOf(const QString& value, std::initializer_list<const char*> codes) {
  for (const char* code : codes)
    if (value == QLatin1String(code)) return true;
  return false;
}

// The page content of a full drawing (magnification s, shifts before scaling offX and offY).
class ContentPrint {
 public:
  // Printer and run state are read once, here, so paper, orientation and turn must be settled
  // before the object is built.
  ContentPrint(PageContent& content, const ScreenDrawState& state, ElementPainter& painter, DrawSurface& surface, double s,
               double offX, double offY, double pw, double ph, bool rotate, bool clockWise)
      : content_(content), state_(state), painter_(painter), surface_(surface), s_(s), offX_(offX), offY_(offY), pw_(pw), ph_(ph) {
    platform::Printer& printer = platform::currentPrinter();
    device_.painter = printer.painter();
    device_.dpiY = printer.capability(platform::DeviceCap::LogPixelsY);
    device_.onScreen = false;
    device_.bolRotate = rotate;
    device_.bolClockWise = clockWise;
    device_.turn = currentPageTurn();
    device_.innerSide = printRun().gTurn180 && printRun().gPageTurned180;
    device_.colorMode = printRun().gColorMode;
    device_.printFieldSize = core::gProjekt().Kanton() == QLatin1String("BS") ? 9 : 10;
  }

  // The order is also the paint order: what comes later lies over what came before, with the copy
  // mark last. Failing texts and fields end the run; the results of lines and ovals are not looked
  // at.
  void run() {
    if (!device_.painter) throw ElementFailed();
    for (Texte& text : content_.colTexte) texte(text, "colTexte");
    lines(content_.colLinien, "colLinien");
    for (Oval& oval : content_.colOvale) {
      prepare(oval);
      if (oval.Printable != 3) painter_.printOval(oval, device_, "colOvale");
      KeepMaxCurrentY(0);
    }
    printRun().gFootMark = 0;
    lines(content_.colLinien2, "colLinien2");
    for (Texte& text : content_.colTexte2) {
      // Changes the element in the collection itself, not a copy, so the new font stays after the
      // print.
      if (text.FontName == QLatin1String("OCR A Std")) text.FontName = QStringLiteral("OCR-B-10 BT");
      if (text.Printable != 3) texte(text, "colTexte2");
    }
    const core::Projekt& p = core::gProjekt();
    const core::TaxForm& form = core::gTaxForm();
    for (Eingaben& field : content_.colVA) {
      field.FontName = QStringLiteral("Arial");
      // In Arial, character 252 is the letter ü. A "#C" field holding just that character
      // therefore gets an "x" as its value before it is drawn.
      if (field.Defaults.startsWith(QLatin1String("#C")) && field.Value().trimmed() == QString(QChar(252))) field.setValue(QStringLiteral("x"));
      // PrintWithForm wins over both ways of suppressing a field: one with Printable 3 is still
      // printed when PrintWithForm is set.
      if ((field.Printable == 3 || field.NotPrintOnForm) && !field.PrintWithForm) continue;
      float size = 0;
      // Field 8 on page A of these two forms is printed bold at size 15; the other VA fields pass
      // size 0.
      if (isOneOf(form.Name, {"VS", "PG"}) && form.page == QLatin1String("A") && field.Index == 8) {
        field.FontBold = -1;
        field.HAlign = 2;
        size = 15;
      }
      eingaben(field, "colVA", size);
    }
    for (Eingaben& field : content_.colVN) {
      // Runs before the Printable test, so the text of a field that is not printed is changed as
      // well.
      applyTextRules(field, p.Kanton(), form.Name);
      if (field.Printable != 3) eingaben(field, "colVN", 0);
    }
    for (Eingaben& field : content_.colVR) {
      applyTextRules(field, p.Kanton(), form.Name);
      if (field.Printable != 3 && field.Defaults != QLatin1String("#NOPRINT")) eingaben(field, "colVR", 0);
    }
    pictures();
    freeTexts();
    if (p.WatermarkCOPY) copyMark();
  }

 private:
  // Must run before an element is drawn, because the painter gets scale and shifts from the
  // element. The shifts are held unscaled and multiplied here: offX 2 at s 0.95 becomes ShiftX
  // 1.9. The printable size is rounded to whole numbers, 203.6 to 204.
  template <typename Element>
  void prepare(Element& element) {
    element.setMagnification_Printer(core::Currency::fromDouble(s_));
    element.ClientX = static_cast<std::int32_t>(std::lround(pw_));
    element.ClientY = static_cast<std::int32_t>(std::lround(ph_));
    element.ShiftX = static_cast<float>(offX_ * s_);
    element.ShiftY = static_cast<float>(offY_ * s_);
  }

  void texte(Texte& text, const char* collection) {
    prepare(text);
    text.PrintOnScreen = false;
    if (!painter_.texte(text, device_, collection)) throw ElementFailed();
  }

  void eingaben(Eingaben& field, const char* collection, float size) {
    prepare(field);
    field.PrintOnScreen = false;
    if (!painter_.printField(field, device_, collection, size, QStringLiteral("PRINTER"))) throw ElementFailed();
  }

  // KeepMaxCurrentY is called for a skipped line too, not just for a printed one.
  void lines(std::vector<Linie>& collection, const char* name) {
    for (Linie& line : collection) {
      prepare(line);
      if (line.Printable != 3) painter_.printLinie(line, device_, name);
      KeepMaxCurrentY(0);
    }
  }

  // Replaces the apostrophes that group thousands: "1'234" becomes "1 234" for BS and SZ and
  // "1234" for LU. The LA rule comes last, so for LU it finds no apostrophe left.
  static void applyTextRules(Eingaben& field, const QString& kanton, const QString& form) {
    QString text = field.Text;
    if (kanton == QLatin1String("BS") || kanton == QLatin1String("SZ")) text.replace(QLatin1Char('\''), QLatin1Char(' '));
    if (kanton == QLatin1String("LU")) text.remove(QLatin1Char('\''));
    if (form == QLatin1String("LA")) text.replace(QLatin1Char('\''), QLatin1Char(' '));
    field.Text = text;
  }

  // The rectangle in sheet millimetres at magnification m; the shifts are scaled by shiftScale.
  DeviceRectF mapped(double x1, double y1, double x2, double y2, double m, double shiftScale) const {
    RotateInput in;
    in.X = x1;
    in.Y = y1;
    in.X2 = x2;
    in.Y2 = y2;
    in.bolRotate = device_.bolRotate;
    in.bolClockWise = device_.bolClockWise;
    in.m = m;
    // The shifts have their own scale because the copy mark is placed at magnification 1 while its
    // shifts still follow the page scale.
    in.shiftX = offX_ * shiftScale;
    in.shiftY = offY_ * shiftScale;
    in.k = 1;
    return RotateBild(in, device_.turn);
  }

  // Slot n belongs to picture n, so both are walked together. A picture without an image is named,
  // and the loop goes on with the next one.
  void pictures() {
    const core::Projekt& p = core::gProjekt();
    platform::Printer& printer = platform::currentPrinter();
    const QString letter = printRun().gPictureVariant;
    for (std::size_t i = 0; i < content_.colBilder.size(); ++i) {
      const Bilder& picture = content_.colBilder[i];
      const int number = static_cast<int>(i) + 1;
      // ImageSlots throws on a number beyond its count, so the loop ends at the last slot.
      if (number > content_.imgBilder.count()) break;
      ImageSlot& slot = content_.imgBilder(number);
      const QString kind = picture.Picture.left(7).toUpper();
      const bool barcode = kind == QLatin1String("BARCODE");
      // Code pictures (Zurich's "CODE1283.wmf" among them) are rendered by the page reader from their
      // content; one without content has no picture and is not missing.
      const bool generated = barcode || kind.startsWith(QLatin1String("CODE")) || kind == QLatin1String("NDC.WMF");
      // A PDF417 barcode keeps its own size; the painting below passes no width and height for it.
      slot.stretched = !(barcode && p.PDF417);
      const bool bitmap = printRun().gColorMode != 2 && picture.Picture.toUpper().endsWith(QLatin1String(".BMP"));
      QString name = picture.Picture;
      const QString ending = name.right(4);
      // Puts the variant letter before the extension: with "G", "KOPF.BMP" becomes "KOPFG.BMP".
      // With an empty letter the name stays as it is.
      if (!ending.isEmpty()) name.replace(ending, letter + ending);
      if (!letter.isEmpty()) {
        const QString variant = platform::resolvePath(p.MMFPfad() + name);
        // The variant is optional: when no such file exists, the picture already loaded in the
        // slot is printed. When it exists, it replaces the slot's image and file for later use
        // too.
        if (QFileInfo::exists(variant)) {
          slot.image = QImage(variant);
          slot.file = variant;
        }
      }
      QImage image = slot.image;
      if (image.isNull() && !generated)
        NameMissingPicture(platform::resolvePath(p.MMFPfad() + picture.Picture));
      double y1 = picture.Y;
      double y2 = picture.Y + picture.Height;
      double m = s_;
      // Neuchâtel's code pictures: lower on a turned page, at the plain fit on an upright one.
      if (p.Kanton() == QLatin1String("NE") && name.startsWith(QLatin1String("CODE1281"), Qt::CaseInsensitive)) {
        if (device_.bolRotate) {
          y1 += 10;
          y2 += 10;
        } else {
          // The 1.0 caps the fit, so a small form is never enlarged. A form of 210 x 297 on a
          // printable area of 200 x 290 gives about 0.952, the width being the tighter side.
          m = Amount4(std::min({1.0, pw_ / core::gTaxForm().Width, ph_ / core::gTaxForm().Height}));
        }
      }
      const DeviceRectF r = mapped(picture.X, y1, picture.X + picture.Width, y2, m, m);
      // A turn can swap the corners, so the smaller edge becomes the origin and the size is taken
      // without sign: left 50 and right 20 give origin 20 and width 30.
      const double left = std::min(r.left, r.right);
      const double top = std::min(r.top, r.bottom);
      const double width = std::fabs(r.right - r.left);
      const double height = std::fabs(r.bottom - r.top);
      if (!image.isNull()) {
        if (barcode && p.PDF417) {
          printer.PaintPicture(image, left, top);
        } else {
          // Barcodes are left out of the conversion to grey.
          if (!barcode && bitmap) image = PictureToGrey(image);
          printer.PaintPicture(image, left, top, width, height);
        }
      }
      KeepMaxCurrentY(0);
    }
  }

  // Each of the 20 texts takes three consecutive slots in the page's row: X, Y and text. Text 2 is
  // read from slots 6, 7 and 8. The fields are collected first and drawn in a second loop.
  void freeTexts() {
    const core::Projekt& p = core::gProjekt();
    platform::Printer& printer = platform::currentPrinter();
    core::ValueArray& fpf = core::valueArrays(state_.bolIsGH).FPF;
    const std::int16_t row = state_.iPage;
    // Asks contains first, so an absent slot reads as an empty string.
    auto slotText = [&](int index) { return fpf.contains(row, index) ? QString(fpf(row, index)) : QString(); };
    std::vector<Eingaben> colFPF;
    for (int i = 0; i < 20; ++i) {
      const QString text = slotText(3 * i + 2).trimmed();
      if (text.isEmpty()) continue;
      Eingaben e;
      e.ClientX = static_cast<std::int32_t>(std::lround(pw_));
      e.ClientY = static_cast<std::int32_t>(std::lround(ph_));
      // Font and size have to be set before TextWidth and TextHeight, which measure with the
      // printer's font.
      printer.setFontName(QStringLiteral("Arial"));
      printer.setFontSize(11);
      e.Text = text;
      e.X = static_cast<float>(DecimalValue(slotText(3 * i)));
      e.Y = static_cast<float>(DecimalValue(slotText(3 * i + 1)));
      e.X2 = static_cast<float>(e.X + printer.TextWidth(e.Text) + 4);
      // The capital with dots gives a line height that leaves room for accents.
      e.Y2 = static_cast<float>(e.Y + printer.TextHeight(QStringLiteral("Ö")));
      // Takes the default caption out in the three languages, whichever one it was entered in. The
      // width was measured before, so the box keeps room for the full text. A text that was just
      // the caption ends up empty and is passed over in the loop below.
      for (std::int16_t language = 1; language <= 3; ++language)
        e.Text.remove(core::GetSprachText(QStringLiteral("Frei platzierbare Textfelder"), language));
      e.setMagnification_Printer(core::Currency::fromDouble(s_));
      e.PrintOnScreen = false;
      e.ShiftX = static_cast<float>(offX_ * s_);
      e.ShiftY = static_cast<float>(offY_ * s_);
      e.FontName = QStringLiteral("Arial");
      e.FontSize = 11;
      e.FontBold = 0;
      e.Visible = -1;
      colFPF.push_back(std::move(e));
    }
    for (Eingaben& e : colFPF) {
      if (e.Text.trimmed().isEmpty()) continue;
      // The right end and the top must lie inside the printable area. With pw_ 200, a text at X
      // 150 that is 60 wide would end at 210, so the user gets a message instead and the remaining
      // texts still follow.
      if (pw_ > e.X + printer.TextWidth(e.Text) && ph_ > e.Y) {
        if (!painter_.printField(e, device_, "colFPF", 0, QString())) throw ElementFailed();
        continue;
      }
      outsideMessage(e.Text, p.Sprachwahl);
    }
  }

  static void outsideMessage(const QString& text, std::int16_t language) {
    QString title;
    QString message;
    switch (language) {
      case 1:
        title = QStringLiteral("Frei plazierbares Feld");
        message = QStringLiteral("Das Feld mit dem Inhalt ( ") + text +
                  QStringLiteral(" ) liegt nicht mehr im druckbaren Bereich Ihres Druckers und kann deshalb nicht ausgedruckt werden.");
        break;
      case 2:
        title = QStringLiteral("Impression formulaire");
        message = QStringLiteral("Le champ dont le contenu est ( ") + text +
                  QStringLiteral(" ) se trouve en dehors de la zone d 'impression et ne peut par conséquent pas être imprimé.");
        break;
      case 3:
        title = QStringLiteral("Stampa modulo");
        message = QStringLiteral(" Il campo contenente ( ") + text +
                  QStringLiteral(" ) si trova fuori dello spazio stampabile e perciò non può essere stampato.");
        break;
      // Another language number shows no message.
      default: return;
    }
    platform::dialogs().msgBoxVLM(message, 0, title);
  }

  // A mark that cannot be loaded is named once and the page still counts as drawn.
  void copyMark() {
    const QImage mark = surface_.copyMarkPicture();
    if (mark.isNull()) {
      NameMissingPicture(CopyMarkFile());
      return;
    }
    platform::Printer& printer = platform::currentPrinter();
    // Converts pixels to millimetres at 96 dpi: 960 pixels give 254 mm, painted below as 254 /
    // 2.56, about 99 mm.
    const double w = mark.width() * 25.4 / 96.0;
    const double h = mark.height() * 25.4 / 96.0;
    const bool landscape = printer.Orientation() == 2;
    // Only the corner of this rectangle is used; the painted size comes from w and h. On a
    // landscape sheet the sides are swapped because the mark sits turned relative to the page.
    const DeviceRectF r = landscape ? mapped(255, 1, 255 + h, 1 + w, 1, s_) : mapped(170, 1, 170 + w, 1 + h, 1, s_);
    printer.PaintPicture(mark, std::min(r.left, r.right), std::min(r.top, r.bottom), w / 2.56, h / 2.56);
  }

  // These are references to the caller's objects, so a ContentPrint must not outlive the PrintPage
  // call that builds it.
  PageContent& content_;
  const ScreenDrawState& state_;
  ElementPainter& painter_;
  DrawSurface& surface_;
  DrawDevice device_;
  double s_;
  double offX_;
  double offY_;
  double pw_;
  double ph_;
};

// The hourglass while the page prints; every way out resets the pointer.
class BusyPointer {
 public:
  BusyPointer() { platform::dialogs().setBusy(true); }
  ~BusyPointer() { platform::dialogs().setBusy(false); }
  // A copy would reset the pointer when it is destroyed, while the page is still printing.
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// Leaves the printer alone when the paper already fits.
void setPaper(platform::Printer& printer, std::int16_t paper) {
  if (printer.PaperSize() != paper) printer.setPaperSize(paper);
}

}  // namespace

QString CopyMarkFile() {
  const core::Projekt& p = core::gProjekt();
  const PrintRun& run = printRun();
  // On a turned inner side in language 3 the name becomes "copyK2.bmp"; an upright page in
  // language 1 uses "copy.bmp".
  const QString stem = run.gTurn180 && run.gPageTurned180 ? QStringLiteral("copyK") : QStringLiteral("copy");
  const QString suffix = p.Sprachwahl == 2 ? QStringLiteral("1") : p.Sprachwahl == 3 ? QStringLiteral("2") : QString();
  return platform::resolvePath(p.BmpsPfad() + stem + suffix + QStringLiteral(".bmp"));
}

void NameMissingPicture(const QString& file) {
  // The list lives in the print run, so the same file on a later page of the run stays silent.
  QStringList& named = printRun().namedMissingPictures;
  if (named.contains(file)) return;
  named << file;
  platform::dialogs().msgBoxVLM(QStringLiteral("Invalid picture 481  Formular_Draw_Form  ") + file, 0, QString());
}

PrintServices* printServices() { return installed().get(); }

std::unique_ptr<PrintServices> setPrintServices(std::unique_ptr<PrintServices> services) {
  // After the swap the parameter holds the previous services, whose ownership goes back to the
  // caller. Passing null uninstalls them.
  std::swap(installed(), services);
  return services;
}

bool PrintPage(PageContent& content, ScreenDrawState& state, DrawSurface& surface, ElementPainter& painter, const PrintArguments& args) {
  PrintServices* services = printServices();
  core::Drucker* drucker = core::gDrucker();
  // Checked before the printer or the run state is touched.
  if (!services || !drucker) return false;
  const BusyPointer busy;
  bool rotateStore = false;
  bool clockStore = false;
  bool a3Store = false;
  // Both flags are references, so the turn chosen below reaches the caller. The local stores take
  // the place of pointers that were not given. The A3 flag is only read.
  bool& bolRotate = args.bolRotate ? *args.bolRotate : rotateStore;
  bool& bolClockWise = args.bolClockWise ? *args.bolClockWise : clockStore;
  const bool a3 = args.bolA3DruckEin ? *args.bolA3DruckEin : a3Store;
  const bool noEndDoc = args.bolNoEndDoc;

  platform::Printer& printer = platform::currentPrinter();
  PrintRun& run = printRun();
  core::Projekt& p = core::gProjekt();
  const core::TaxForm& form = core::gTaxForm();
  const bool manual = p.DR_Methode == 3;

  // Step 1 to 11; with the manual method every error is passed over.
  const std::int16_t paperAtEntry = printer.PaperSize();
  bool headFlag = false;
  double offX = 0, offY = 0, dataX = 0, dataY = 0;
  const bool duplex = run.gA3SheetMode;
  const std::int16_t pos = run.gA3SheetPos;
  // With the manual method a PrinterError ends the current step, skipping the rest of it, and the
  // page goes on. ElementFailed is not caught here and breaks off the page with every method.
  auto guarded = [&](auto step) {
    try {
      step();
    } catch (const platform::PrinterError&) {
      if (!manual) throw;
    }
  };

  bool drawn = true;
  try {
    const std::int16_t O = printer.Orientation();
    const std::int16_t R = run.gOrientation;
    const std::int32_t where = drucker->WhereToPrint;
    // Chooses paper, turn and shifts. dataX and dataY go to the data-only print, offX and offY to
    // the scaling of the full page. The branches are tried in order, so the A3 cases come before
    // the print methods.
    guarded([&] {
      if (a3 && noEndDoc) {
        // In sheet mode, positions after 0 keep the paper already set.
        if (!(duplex && pos != 0)) setPaper(printer, platform::PaperA3);
        // The data-only print is turned through gRotationCase and gEscapement, the full page
        // through the caller's rotate flags.
        if (where == 1) {
          if (O == 2 && R == 1) {
            run.gRotationCase = 1;
            run.gEscapement = 900;
          }
        } else if (R == 1 && O == 2) {
          offX = 0;
          offY = 0;
          bolRotate = true;
          bolClockWise = false;
        }
      } else if (a3 && where == 1 && O == 1) {
        dataY = 210;
        // An upright form at position 1 is turned the other way, and its 210 shift moves from Y to
        // X.
        if (form.Width < form.Height && pos == 1) {
          run.gRotationCase = 3;
          run.gEscapement = -900;
          dataY = 0;
          dataX = 210;
        }
        headFlag = true;
      } else if (a3 && where == 1) {
        dataX = 210;
        if (R == 1) {
          run.gRotationCase = 1;
          run.gEscapement = 900;
          if (pos == 3) {
            dataX = 0;
            dataY = 210;
          }
        }
        headFlag = true;
      } else if (a3) {
        // Moves the page by 210 mm, the short side of A4, along the axis that fits the printer's
        // orientation.
        if (O == 1)
          offY = -210;
        else
          offX = -210;
        headFlag = true;
      } else if (p.DR_Methode == 2) {
        setPaper(printer, where == 1 ? platform::PaperLegal : platform::PaperA4);
      } else if (manual) {
        // A PDF run keeps its printer; otherwise the standard printer is selected.
        if (!run.gPdfRun) {
          services->frmDrucken();
          services->SelectPrinter(services->StandardPrinterName());
        }
      } else {
        if (!(duplex && pos != 0)) setPaper(printer, platform::PaperA4);
        if (where == 2 && duplex) {
          // Page and printer orientation differ in both cases here, so the page is turned
          // counterclockwise.
          if (R == 2 && O == 1) {
            bolClockWise = false;
            offY = -87;
            bolRotate = true;
            headFlag = true;
          }
          if (R == 1 && O == 2) {
            bolClockWise = false;
            bolRotate = true;
            headFlag = true;
          }
        }
      }
    });
    // pictures() later looks for files with this letter, so it is set before the drawing. Without
    // a turn, or with gTurn180, the letter set earlier stays.
    if (!run.gTurn180 && bolRotate) run.gPictureVariant = bolClockWise ? QStringLiteral("U") : QStringLiteral("G");
    core::cantonLayer().DrawFormExtras();

    // With bolNoDialog the calibration step is not called at all. Otherwise it gets headFlag by
    // reference, set above for shifted or turned layouts.
    const bool go = args.bolNoDialog || services->DrInitShow(headFlag, args.blnFromForm);
    if (go) {
      guarded([&] {
        // Read again instead of reusing the earlier value, since the calibration step has run in
        // between.
        const std::int16_t o = printer.Orientation();
        const bool onA3 = printer.PaperSize() == platform::PaperA3;
        // Starting size for PrintScale: A3 is 420 x 297 in landscape and 297 x 420 upright; other
        // paper starts at 297 x 210 either way.
        run.gSheetWidth = onA3 ? (o != 1 ? 420 : 297) : 297;
        run.gSheetHeight = onA3 ? (o != 1 ? 297 : 420) : 210;

        ScaleInput in;
        in.a3 = a3;
        in.PW = drucker->PrintableWidth();
        in.PH = drucker->PrintableHeight();
        in.FW = form.Width;
        in.FH = form.Height;
        in.topMargin = drucker->TopMargin();
        in.leftMargin = drucker->LeftMargin();
        in.O = o;
        in.R = run.gOrientation;
        in.whereToPrint = drucker->WhereToPrint;
        in.duplex = duplex;
        in.turn180 = run.gTurn180 && run.gPageTurned180;
        in.kanton = p.Kanton();
        in.form = form.Name;
        in.page = form.page;
        ScaleResult scale = PrintScale(in, {1, offX, offY, run.gSheetWidth, run.gSheetHeight});
        // PrintScale was given the shifts chosen above, so its results replace them and are not
        // added.
        offX = scale.offX;
        offY = scale.offY;
        run.gSheetWidth = scale.sheetWidth;
        run.gSheetHeight = scale.sheetHeight;
        const double s = scale.s;

        // At most one of the two conditions holds. With gDuplexPaper 1 only position 2 starts a
        // new page, so 0 and 1 share one and 2 and 3 the next; with other values every position
        // after 0 starts its own.
        if (duplex && pos == 2 && run.gDuplexPaper == 1) printer.NewPage();
        if (duplex && pos > 0 && run.gDuplexPaper != 1) printer.NewPage();

        const std::int32_t whereNow = drucker->WhereToPrint;
        if (whereNow == 1) {
          services->PrintOnForm(content, state, dataX, dataY);
        } else if (whereNow != 0 && whereNow >= 0) {
          run.gSheetWidth *= s;
          run.gSheetHeight *= s;
          run.gMaxCurrentY = 0;
          // Added before scaling, so at s 0.95 the page moves by 1.71.
          if (p.Kanton() == QLatin1String("SZ") && form.Name != QLatin1String("RV")) offX = Amount4(offX + 1.8);
          ContentPrint(content, state, painter, surface, s, offX, offY, in.PW, in.PH, bolRotate, bolClockWise).run();
        }
      });
    }
  } catch (const ElementFailed&) {
    drawn = false;
  } catch (const platform::PrinterError&) {
    drawn = false;
  }
  if (!drawn) return false;

  // With bolNoEndDoc the caller goes on in the same document, so nothing below may close it.
  if (!noEndDoc) {
    const bool barcodePage = p.PDF417 && (form.DBField == QLatin1String("BCA") || form.DBField == QLatin1String("B1A")) &&
                             form.page == QLatin1String("A");
    if (barcodePage) services->BarcodePDF417();
    // Without PDF417 the barcode page carries Aztec symbols; the sheets they need after this
    // one follow it.
    const bool aztecPage = !p.PDF417 && form.DBField == QLatin1String("BCA") && form.page == QLatin1String("A");
    if (aztecPage && !run.barcodeFailed) barcodeRoutines().PrintAztecSheets();
    // The foot line has to go in while the document is still open.
    if (drucker->WhereToPrint == 2) drucker->Footline();
    const bool bcPdf = form.DBField == QLatin1String("BCA") && p.PDF417;
    // Without FD only sheet mode keeps the document open; with FD a PDF run and the PDF417 barcode
    // form do so too.
    if (!p.FD) {
      if (!duplex) drucker->EndDoc();
    } else if (!(bcPdf || duplex || run.gPdfRun)) {
      drucker->EndDoc();
    }
    surface.resetPointer();
    // Compares form code and page letter joined, so it means form "BC", page "A"; the tests above
    // look at DBField instead.
    const bool bcaPage = form.Name + form.page == QLatin1String("BCA") && p.PDF417;
    if (manual) {
      if (!run.gPdfRun) {
        services->frmDrucken();
        services->SelectPrinter(services->StandardPrinterName());
      }
    } else if (printer.PaperSize() != paperAtEntry && !duplex && !(p.FD && bcaPage)) {
      // The page is already printed, so a printer that refuses its former paper does not change
      // the result.
      try {
        printer.setPaperSize(paperAtEntry);
      } catch (const platform::PrinterError&) {
      }
    }
    if (!(bcaPage || duplex || run.gPdfRun)) platform::currentPrinter().EndDoc();
  }
  return true;
}

}  // namespace forms
