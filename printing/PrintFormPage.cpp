/*
 * Prints one form page from its key: PrintFormPage rewrites the key, opens the page in the
 * installed PrintPageWindow, creates a core::Drucker for it, sets paper, bin, orientation and
 * duplex, lets the window draw and closes it again. The settings travel through shared state,
 * chiefly printRun(), gProjekt(), gDrucker() and the current printer, so the numbered steps depend
 * on their order. DrInitShow works on the Drucker of the page being printed and returns false once
 * WhereToPrint is 0, which PrintFormPage also reads as not printed. BarcodePDF417 reports through
 * barcodeFailed, which PrintFormPage checks after drawing.
 */
#include "printing/PrintFormPage.h"

#include "core/ActionLog.h"
#include "core/CantonLayer.h"
#include "core/Drucker.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/Barcodes.h"
#include "forms/Formular.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/DRInit.h"
#include "printing/Drucker.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"
#include "printing/PrintList.h"
#include "shell/Beiblaetter.h"
#include "shell/CommandTargets.h"
#include "shell/PageLifecycle.h"

namespace printing {
namespace {

// The shell's page window.
class ShellPageWindow final : public PrintPageWindow {
 public:
  bool load(const QString& key) override {
    // Kept before anything can fail, because sheetList() decides from it which window the later
    // draw and unload deal with.
    loaded_ = key;
    shell::LoadToobarForms(key);
    if (!core::gTaxForms().Item(key)) return false;
    return sheetList() ? shell::beiblaetterWindow() != nullptr : shell::pageWindow() != nullptr;
  }
  bool drawToPrinter(bool noEndDoc, bool& rotate, bool& clockWise, bool& a3) override {
    // The list of supplementary sheets prints as a list through its own window.
    if (sheetList()) {
      // The list takes only the A3 flag; noEndDoc and the two turning flags have no effect on it.
      shell::Beiblaetter* sheets = shell::beiblaetterWindow();
      return sheets && sheets->PrintList(a3);
    }
    forms::Formular* window = shell::pageWindow();
    if (!window) return false;
    // The fields show the page's values, which an opened window takes only when its input moves.
    window->Ctrl_Refresh(true);
    return window->Draw_Form(QStringLiteral("PRINTER"), false, noEndDoc, &rotate, &clockWise, &a3);
  }
  void unload() override {
    if (shell::pageWindow()) shell::CloseMainForm(false);
    // The list of supplementary sheets opens in a window of its own; it is closed as well.
    if (sheetList() && shell::beiblaetterWindow()) shell::UnloadBeiblaetter();
  }

 private:
  bool sheetList() const { return loaded_ == QLatin1String("BBA BBA") || loaded_ == QLatin1String("NOA NOA"); }

  QString loaded_;
};

std::unique_ptr<PrintPageWindow>& installedWindow() {
  static std::unique_ptr<PrintPageWindow> window;
  return window;
}

bool isOneOf(const QString& value, std::initializer_list<const char*> codes) {
  for (const char* code : codes)
    if (value == QLatin1String(code)) return true;
  return false;
}

void logError(const QString& procedure, int number, const QString& description) {
  // Runs while another error is being handled, so a core::Error from the log itself is dropped
  // instead of ending the page.
  try {
    core::LogAction(procedure, QString::number(number), description);
  } catch (const core::Error&) {
  }
}

// The steps of a page print: each runs on its own; an error is passed over and logged, except
// error 380 while the run prints duplex or on A3, which ends the page (outside internal mode).
class Steps {
 public:
  explicit Steps(bool stopOn380) : stopOn380_(stopOn380) {}
  // Unrelated to the error types caught in operator(), so it passes out of the step and is caught
  // at the end of PrintFormPage.
  struct Stopped {};

  template <typename Step>
  void operator()(Step step) {
    try {
      step();
    } catch (const platform::PrinterError& e) {
      passOver(e.number, QString::fromStdString(e.what()));
    } catch (const core::Error& e) {
      passOver(e.number(), e.description());
    }
  }
  // After the printer settings dialog of print method 3 no error stops the page.
  void ignoreAll() { ignoreAll_ = true; }

 private:
  // Error 380 in a duplex run throws Stopped before anything is logged. With gInternalMode set,
  // the same error is logged and shown, and the page goes on with its next step.
  void passOver(int number, const QString& description) {
    const bool internal = core::runState().gInternalMode;
    if (!ignoreAll_ && stopOn380_ && number == 380 && !internal) throw Stopped{};
    logError(QStringLiteral("PrintFormPage"), number, description);
    if (internal)
      platform::dialogs().msgBoxVLM(QString::number(number) + QLatin1Char(' ') + description + QStringLiteral(" in Prozedur: PrintFormPage"),
                                    0, QString());
  }
  bool stopOn380_;
  bool ignoreAll_ = false;
};

}  // namespace

PrintPageWindow& printPageWindow() {
  if (!installedWindow()) installedWindow() = std::make_unique<ShellPageWindow>();
  return *installedWindow();
}

std::unique_ptr<PrintPageWindow> setPrintPageWindow(std::unique_ptr<PrintPageWindow> window) {
  // The swap leaves the previous window in the parameter, whose ownership then goes to the caller.
  // After a null argument the next printPageWindow() call creates the shell's window again.
  std::swap(installedWindow(), window);
  return window;
}

void AdjustDataOnlyOrientation(bool a3) {
  core::Drucker* drucker = core::gDrucker();
  // Applies only to pages printed without their form (WhereToPrint 1); a page printed with it
  // keeps the orientation chosen in step 10.
  if (!drucker || drucker->WhereToPrint != 1) return;
  const core::TaxForm& form = core::gTaxForm();
  if (core::gProjekt().Kanton() == QLatin1String("ZH") && form.Name == QLatin1String("D2") && form.page == QLatin1String("B"))
    drucker->setOrientation(a3 ? 2 : 1);
}

bool IsHeadlineWanted() {
  const core::Projekt& p = core::gProjekt();
  const bool wanted = !p.NoHeader;
  // With WatermarkCOPY set, NoHeader alone decides. Without it GE overrides NoHeader: NoHeader
  // true gives a head line for GE and none for ZH.
  if (p.WatermarkCOPY) return wanted;
  return wanted || p.Kanton() == QLatin1String("GE");
}

// lastPagePortrait comes in with the orientation remembered from earlier pages and is updated for
// the next one; a3 goes to the window by reference, so a change made there reaches the caller.
// Errors inside a step are passed over, but one thrown outside a step, for instance by
// PrintFormKey, leaves the function.
bool PrintFormPage(QString key, bool withForm, std::int16_t showDRInit, bool& noEndDoc, bool& lastPagePortrait, bool& a3,
                   bool& noProgress) {
  forms::PrintRun& run = forms::printRun();
  core::Projekt& p = core::gProjekt();
  platform::Printer& printer = platform::currentPrinter();
  const bool duplex = run.gA3SheetMode;
  const std::int16_t pos = run.gA3SheetPos;
  Steps step(duplex || a3);
  try {
    // 1 and 2: the key that is printed; the supplements of the build switches.
    key = PrintFormKey(key);
    run.gSupplementNumber = 0;
    // The two characters after the first are the supplement's number, 0 if they are no number.
    // With the DAA switch on, "D12 DAA" gives supplement 12 and the key "DAA DAA", so all
    // supplements share one form entry and differ only by gSupplementNumber.
    const QString ending = key.trimmed().right(3);
    if ((UseDaaPageHandling() && ending == QLatin1String("DAA")) || (UseDxaPageHandling() && ending == QLatin1String("DXA")) ||
        (UseDmaPageHandling() && ending == QLatin1String("DMA"))) {
      run.gSupplementNumber = static_cast<std::int16_t>(key.mid(1, 2).toInt());
      key = ending + QLatin1Char(' ') + ending;
    } else if (UseWmaPageHandling() && ending == QLatin1String("WMA")) {
      run.gSupplementNumber = static_cast<std::int16_t>(key.mid(1, 2).toInt());
      key = QStringLiteral("WMA WMA");
    } else if (UseWmaPageHandling() && key.mid(4, 2) == QLatin1String("WO")) {
      // Unlike the endings above, the page letter survives: "W03 WOB" gives supplement 3 and the
      // key "WOA WOB".
      run.gSupplementNumber = static_cast<std::int16_t>(key.mid(1, 2).toInt());
      key = QStringLiteral("WOA WO") + key.mid(6, 1);
    }
    // 3: the next PDF part file, before the previous document ends.
    if (run.gPdfRun) step([] { PdfPrinterInit(); });
    // 4: the page's turn by 180 degrees, from the previous page's orientation.
    ++run.gPagesPrinted;
    run.gPageTurned180 = false;
    run.gRotationSet = false;
    run.gPictureVariant.clear();
    // Must come before step 10 changes the printer's orientation. At position 2 of an A3 duplex
    // sheet a landscape printer gives variant K and a portrait one G; on other paper only a
    // landscape printer turns the page, from position 1 on.
    if (run.gTurn180) {
      const bool landscape = printer.Orientation() == 2;
      if (a3 && duplex && pos > 1) {
        run.gPageTurned180 = true;
        run.gPictureVariant = landscape ? QStringLiteral("K") : QStringLiteral("G");
      } else if (pos > 0 && duplex && !a3 && landscape) {
        run.gPageTurned180 = true;
        run.gPictureVariant = QStringLiteral("K");
      }
    }
    // 5 and 6: the page and its printer object.
    PrintPageWindow& window = printPageWindow();
    // Stays false when load throws, since the step passes the error over; a failed load and a
    // missing page window therefore end the page the same way.
    bool open = false;
    step([&] { open = window.load(key); });
    if (!open) {
      // Whatever the load opened instead of a page window is closed again.
      step([&] { window.unload(); });
      run.gPictureVariant.clear();
      return false;
    }
    const core::TaxForm& form = core::gTaxForm();
    core::setDrucker(std::make_unique<Drucker>());
    core::Drucker& drucker = *core::gDrucker();
    // Read before step 9 changes the paper; step 16 compares with it and sets it back.
    const std::int16_t paperAtStart = printer.PaperSize();
    // 7: where the page goes.
    if (core::cantonLayer().NoOriginalForm(key.right(3))) {
      // Without an original form there is nothing to print the bare data onto, so the form is
      // printed too. withForm has to follow, because the choice of bin in step 9 depends on it.
      drucker.WhereToPrint = 2;
      withForm = true;
    } else {
      drucker.WhereToPrint = withForm ? 2 : 1;
    }
    p.ShowDRInit = showDRInit;
    // 8: the start of the sheet side; a right half continues the open document.
    if (!a3 || noEndDoc) {
      step([&] { drucker.setScaleMode(6); });
      if (!duplex) step([&] { drucker.EndDoc(); });
    }
    // 9: paper and bin.
    if (a3) {
      // Only the left half of an A3 sheet sets the paper, and in duplex only at position 0, so
      // paper and bin stay as they are for the rest of the sheet.
      if (noEndDoc && (!duplex || pos == 0)) {
        step([&] { printer.setPaperSize(platform::PaperA3); });
        if (withForm) step([] { SetPaperBin(GetPaperBin2()); });
      }
    } else {
      if (p.DR_Methode == 2) {
        step([&] { printer.setPaperSize(drucker.WhereToPrint == 1 ? platform::PaperLegal : platform::PaperA4); });
      } else if (p.DR_Methode == 3) {
        if (!run.gPdfRun) {
          step([] { shell::printTargets().frmDrucken(); });
          step([] { SelectPrinter(StandardPrinterName()); });
          // Lasts until the end of this page: even error 380 in duplex is then logged and passed
          // over.
          step.ignoreAll();
        }
      } else if (printer.PaperSize() != platform::PaperA4 && !(duplex && pos > 0)) {
        step([&] { printer.setPaperSize(platform::PaperA4); });
      }
      step([&] { SetPaperBin(withForm ? GetPaperBin0() : GetPaperBin1()); });
    }
    // 10: orientation and the turning flags of the page window.
    bool rotate = false;
    bool clockWise = false;
    const bool upright = form.Width < form.Height;
    const QString& kanton = p.Kanton();
    // Taken before the setOrientation calls below, so it still tells how the previous page left
    // the printer.
    const bool landscapePrinter = printer.Orientation() == 2;
    // Equal flags mean a page that sets the orientation itself: a non-A3 page that ends its
    // document (both false) or the left half of an A3 sheet (both true). The right half (a3 true,
    // noEndDoc false) goes to the branch below, which sets no orientation but only turns the page
    // to fit. A non-A3 page with noEndDoc set enters neither branch.
    if (noEndDoc == a3) {
      // These landscape forms are handled like upright ones when only their data is printed at
      // position 2.
      const bool turnedBack =
          pos == 2 && drucker.WhereToPrint == 1 &&
          ((kanton == QLatin1String("ZH") && isOneOf(form.Name, {"WH", "D1", "D3"})) ||
           (kanton == QLatin1String("NE") && form.Name == QLatin1String("WH")) || (kanton == QLatin1String("GE") && form.Name == QLatin1String("HC")));
      const bool laterOnA3Sheet = duplex && pos > 0 && a3;
      if (upright || turnedBack) {
        // Two pages share one side of an A3 sheet, so the printer's orientation is the opposite of
        // the page's: an upright form gets 1 on smaller paper and 2 on A3, a landscape form 2 and
        // 1.
        if (printer.PaperSize() != platform::PaperA3) {
          if (!lastPagePortrait && pos > 0 && duplex) {
            run.gRotationCase = 6;
            run.gEscapement = 900;
            run.gRotationSet = true;
          }
          step([&] { drucker.setOrientation(1); });
        } else {
          if (!lastPagePortrait && pos > 0 && duplex) {
            rotate = true;
            clockWise = true;
            if (!landscapePrinter) {
              run.gRotationSet = true;
              run.gRotationCase = 6;
              run.gEscapement = 900;
            }
          }
          step([&] { drucker.setOrientation(2); });
        }
        // On an A3 duplex sheet only position 0 updates the flag, so later pages are compared with
        // the sheet's first page and not with their direct predecessor.
        if (!laterOnA3Sheet) lastPagePortrait = true;
      } else {
        if (printer.PaperSize() == platform::PaperA3) {
          step([&] { drucker.setOrientation(1); });
          if (kanton == QLatin1String("BS") && pos == 2 && duplex) {
            run.gRotationCase = 4;
            run.gEscapement = 1800;
            run.gRotationSet = true;
          }
        } else {
          // Position 1 of a duplex sheet, landscape form with pages AB--: the canton decides how
          // the page is turned. The tests run in sequence and a later match replaces an earlier
          // one, and a canton not listed leaves the rotation unset.
          if (pos == 1 && form.Pages == QLatin1String("AB--") && duplex) {
            auto set = [&](std::int16_t rotationCase, std::int32_t escapement) {
              run.gRotationCase = rotationCase;
              run.gEscapement = escapement;
              run.gRotationSet = true;
            };
            if (isOneOf(kanton, {"TI", "ZG"}) || (kanton == QLatin1String("NE") && form.Name == QLatin1String("AB"))) {
              if (run.gTurn180) {
                set(2, -900);
                run.gPictureVariant = QStringLiteral("K");
              } else {
                set(1, 900);
              }
            }
            if (isOneOf(kanton, {"VD", "VS", "SO", "SG", "BS"}) && run.gOrientation != 2) set(1, 900);
            if (kanton == QLatin1String("FR")) set(2, -900);
            // Has to follow the general FR line: form HC first gets (2, -900) there and is then
            // changed to (1, 900).
            if (kanton == QLatin1String("FR") && form.Name == QLatin1String("HC")) set(1, 900);
          }
          step([&] { drucker.setOrientation(2); });
        }
        if (!laterOnA3Sheet) lastPagePortrait = false;
      }
      // Handed over after paper, bin and orientation are set, so the Drucker gets the device
      // context that belongs to these settings.
      step([&] { drucker.sethDC(printer.hDC()); });
      step([] { SetPrinterColor(GetPrinterColor()); });
    } else if (a3) {
      if (upright || (drucker.WhereToPrint == 1 && kanton == QLatin1String("GE") && form.Name == QLatin1String("HC"))) {
        // The right half is turned only when it differs from the remembered orientation. After a
        // portrait left half (lastPagePortrait true) an upright page stays as it is, while a
        // landscape page takes the else branch and gets rotate true with clockWise false.
        rotate = !lastPagePortrait;
        clockWise = true;
        if (!landscapePrinter) {
          run.gRotationCase = 8;
          run.gEscapement = 900;
          run.gRotationSet = true;
        }
      } else {
        rotate = lastPagePortrait;
      }
    }
    // 11 and 12.
    p.shouldPrint = true;
    // Replaces a letter set earlier: a landscape page beside a portrait one gets G, an upright
    // page beside a landscape one U. In a run with gTurn180 the letter from step 4 stays from
    // position 2 on.
    if (rotate && (!run.gTurn180 || pos < 2)) run.gPictureVariant = clockWise ? QStringLiteral("U") : QStringLiteral("G");
    step([&] { AdjustDataOnlyOrientation(a3); });
    // 13: duplex on the first page of a sheet.
    if (duplex && pos == 0) {
      // Reads the orientation after steps 10 to 12 have set it. Off A3 a portrait first page gives
      // 2 and a landscape one 3; A3 gives 3 either way. Later positions leave the setting alone.
      step([&] { printer.setDuplex(a3 ? 3 : printer.Orientation() == 1 ? 2 : 3); });
      run.gDuplexPaper = a3 ? 1 : 2;
    }
    // 14: the page draws itself.
    bool drawn = false;
    // If drawing throws, drawn stays false and the page counts as not printed, but the paper is
    // still set back and the window closed.
    step([&] { drawn = window.drawToPrinter(noEndDoc, rotate, clockWise, a3); });
    // 15: the barcode page is a document of its own.
    if (form.Name == QLatin1String("BC") && form.page == QLatin1String("A") && p.PDF417 && !duplex) step([&] { drucker.EndDoc(); });
    // 16: the paper back.
    if (!duplex && printer.PaperSize() != paperAtStart && !noEndDoc) step([&] { printer.setPaperSize(paperAtStart); });
    // 17: printed only when the page was drawn where it was to go, the barcode page (PDF417 or
    // Aztec) only with its symbols.
    const bool barcodePage = (form.DBField == QLatin1String("BCA") || (p.PDF417 && form.DBField == QLatin1String("B1A"))) &&
                             form.page == QLatin1String("A");
    // Worked out before resetDrucker(), because `drucker` refers to the object given up there.
    const bool printed = drawn && drucker.WhereToPrint != 0 && !(barcodePage && run.barcodeFailed);
    core::resetDrucker();
    step([&] { window.unload(); });
    run.gPictureVariant.clear();
    // 18.
    if (run.gPdfRun && !run.gNoPrintProgress && !noProgress) platform::dialogs().progressNext(QString());
    return printed;
  } catch (const Steps::Stopped&) {
    core::resetDrucker();
    return false;
  }
}

bool DrInitShow(bool& headFlag) {
  core::Drucker* drucker = core::gDrucker();
  if (!drucker) return false;
  core::Projekt& p = core::gProjekt();
  const core::TaxForm& form = core::gTaxForm();
  platform::Printer& printer = platform::currentPrinter();
  // Swallows printer and core errors without logging them, so a failed calibration call does not
  // stop the page; the WhereToPrint checks decide that.
  auto ignoring = [](auto action) {
    try {
      action();
    } catch (const platform::PrinterError&) {
    } catch (const core::Error&) {
    }
  };
  auto readShifts = [&] {
    // Local copies go into ReadIniInfos, so nothing it writes to them reaches the form. With
    // VerschGrp 1 the second pair of shifts then replaces the first.
    QString page = form.Name + form.page;
    float x = 3.0f;
    float y = 0.0f;
    bool colored = form.Colored;
    ignoring([&] { drucker->ReadIniInfos(page, x, y, colored); });
    if (p.VerschGrp == 1) {
      drucker->VerschX = drucker->VerschX2;
      drucker->VerschY = drucker->VerschY2();
    }
  };
  auto margins = [&] {
    float vx = p.VXAll;
    float vy = p.VYAll;
    ignoring([&] { drucker->CalcRand(vx, vy); });
  };
  // Value 0 shows the calibration dialog for each page. Value 1 shows none and works from the
  // stored shifts. Other values show it only for data-only pages when gPrintImmediately() is off,
  // then switch to 1, which holds until PrintFormPage sets ShowDRInit for its next page.
  if (p.ShowDRInit == 0) {
    ignoring([] { ShowDRInit(); });
    if (drucker->WhereToPrint == 0) return false;
  } else if (p.ShowDRInit == 1) {
    // Remembered because the calls below work on the same Drucker; the destination is put back at
    // the end whatever they did to it.
    const std::int32_t where = drucker->WhereToPrint;
    ignoring([&] { drucker->sethDC(printer.hDC()); });
    readShifts();
    if (where == 2) {
      const bool onA3 = printer.PaperSize() == platform::PaperA3;
      // headFlag says which paper gets the head line here: true means A3 only, false means other
      // paper only.
      if (onA3 == headFlag) ignoring([&] { drucker->Headline(); });
    } else {
      ignoring([&] { drucker->Initialize(); });
    }
    margins();
    drucker->WhereToPrint = where;
  } else {
    if (drucker->WhereToPrint == 1 && !gPrintImmediately()) ignoring([] { ShowDRInit(); });
    if (drucker->WhereToPrint == 0) return false;
    readShifts();
    margins();
    p.ShowDRInit = 1;
  }
  if (p.UnterDR == 0) {
    drucker->OhneAdrVAs.clear();
    drucker->OhneAdrVNs.clear();
    drucker->OhneAdrVRs.clear();
  }
  return true;
}

void BarcodePDF417() {
  forms::PageGlobals& g = forms::pageGlobals();
  forms::PrintRun& run = forms::printRun();
  const auto show = [&](const core::Error& e) {
    platform::dialogs().msgBoxVLM(QString::number(e.number()) + QLatin1Char(' ') + e.description() + QStringLiteral(" in Prozedur: BarcodePDF417"),
                                  0, QString());
    // Makes PrintFormPage return false for the barcode page even when it was drawn, and keeps
    // later calls from building the content again.
    run.barcodeFailed = true;
  };
  try {
    g.gSymbolOffset = 0;
    // Content that failed earlier in the run is not built again: its failure has been shown.
    if (g.gBarcodeFile.isEmpty() && !run.barcodeFailed) g.gBarcodeFile = core::cantonLayer().WriteBarcodeXml(true);
    // No file name: no barcode.
    if (!g.gBarcodeFile.isEmpty() && !forms::barcodeRoutines().EncodeStart(g.gBarcodeFile)) run.barcodeFailed = true;
    // Data found incomplete still print; the user is told what they lack.
    if (!g.gBarcodeMeldung.isEmpty()) platform::dialogs().msgBoxVLM(g.gBarcodeMeldung, 0, core::gProjekt().Caption);
  } catch (const core::Error& e) {
    show(e);
  }
  // The page's values again, whatever the symbols did: the content writer and the
  // continuation sheets read other values into the arrays.
  core::TaxForm& form = core::gTaxForm();
  try {
    // Emptied first, so that no value of the barcode content remains where KantonLesen supplies
    // none. This block has its own try and therefore runs after a failed encoding too.
    core::valueArrays(false).clear();
    core::cantonLayer().KantonLesen(form.DBField + QLatin1Char(' ') + form.Name, form.Pages);
  } catch (const core::Error& e) {
    show(e);
    // The arrays are not the page's: closing the page must not store them.
    core::valueStore().gPageChanged = false;
    form.curName.clear();
  }
}

}  // namespace printing
