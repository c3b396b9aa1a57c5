/*
 * Puts continuation sheets on the printer, either in the window of the page being printed or in a
 * window opened for another form. For one sheet, open() picks the target, setPicture() fills its
 * picture slots and draw() prints it and lets go of it. endRun() comes last and gives the printed
 * page its own pictures back. While a second window is open, the global current form and window
 * belong to it, and closeOpened() returns them.
 */
#include "exchange/PrintedSheetPages.h"

#include "core/Drucker.h"
#include "core/LesenDB.h"
#include "forms/Formular.h"
#include "forms/PageWindowState.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <QImage>

namespace exchange {

PrintedSheetPages::PrintedSheetPages() = default;

// Returns the global form and window if a sheet was opened but not drawn; the pictures are put
// back by endRun() alone.
PrintedSheetPages::~PrintedSheetPages() { closeOpened(); }

void PrintedSheetPages::Footline() {
  if (core::Drucker* drucker = core::gDrucker()) drucker->Footline();
}

void PrintedSheetPages::Headline() {
  if (core::Drucker* drucker = core::gDrucker()) drucker->Headline();
}

void PrintedSheetPages::nextSheet() {
  ++forms::printRun().gSheetNo;
  platform::currentPrinter().NewPage();
}

void PrintedSheetPages::advanceProgress() {
  platform::Dialogs& dialogs = platform::dialogs();
  if (dialogs.progressShown()) dialogs.progressNext(QString());
}

void PrintedSheetPages::load(const QString& formKey, const QString& pages) { core::LesenDB(formKey, pages); }

void PrintedSheetPages::open(const QString& pageKey) {
  closeOpened();
  forms::Formular* printed = forms::pageWindowState().gPageWindow;
  if (printed && core::gTaxForm().key == pageKey) {
    target_ = printed;
    return;
  }
  const core::TaxForm* entry = core::gTaxForms().Item(pageKey);
  // An unknown key leaves no target, and the calls that follow then do nothing.
  if (!entry) {
    target_ = nullptr;
    return;
  }
  // Both are saved before the global form is overwritten and the new window loads, since
  // closeOpened() restores from these copies.
  printedForm_ = core::gTaxForm();
  printedWindow_ = printed;
  core::gTaxForm() = *entry;
  opened_ = std::make_unique<forms::Formular>();
  // After a failed load the window stays in `opened_`, so that closeOpened() still restores the
  // globals.
  target_ = opened_->Load() ? opened_.get() : nullptr;
}

void PrintedSheetPages::setPicture(int slot, const QString& file) {
  if (!target_ || slot > target_->content().imgBilder.count()) return;
  forms::ImageSlot& picture = target_->content().imgBilder(slot);
  if (target_ != opened_.get()) {
    slotsOwner_ = target_;
    // Only the first change of a slot saves its picture; later sheets find the entry and cannot
    // replace the original with a continuation picture. A window of its own needs no saving, as it
    // is thrown away.
    originalSlots_.try_emplace(slot, picture);
  }
  picture.file = file;
  picture.image = file.isEmpty() ? QImage() : QImage(file);
}

// Slots count from 1, so 0 means that no picture has the tag.
int PrintedSheetPages::pictureSlot(const QString& tag) {
  if (!target_) return 0;
  const forms::ImageSlots& pictures = target_->content().imgBilder;
  for (int slot = 1; slot <= pictures.count(); ++slot)
    if (pictures(slot).tag.compare(tag, Qt::CaseInsensitive) == 0) return slot;
  return 0;
}

void PrintedSheetPages::draw() {
  if (target_) {
    target_->Ctrl_Refresh(true);
    bool rotate = false;
    bool clockWise = false;
    bool a3 = false;
    target_->Draw_Form(QStringLiteral("PRINTER"), false, true, &rotate, &clockWise, &a3);
  }
  // Only now, after the drawing has returned, may the window be destroyed.
  closeOpened();
}

double PrintedSheetPages::printableWidth() {
  core::Drucker* drucker = core::gDrucker();
  return drucker ? drucker->PrintableWidth() : 200;
}

double PrintedSheetPages::printableHeight() {
  core::Drucker* drucker = core::gDrucker();
  return drucker ? drucker->PrintableHeight() : 287;
}

void PrintedSheetPages::endRun() {
  // This must come first: it makes the printed window current again, which the comparison below
  // relies on. If another window has taken its place, the saved pictures are dropped without
  // touching the old pointer.
  closeOpened();
  if (slotsOwner_ && slotsOwner_ == forms::pageWindowState().gPageWindow)
    for (auto& [slot, picture] : originalSlots_) slotsOwner_->content().imgBilder(slot) = picture;
  originalSlots_.clear();
  slotsOwner_ = nullptr;
}

// May be called repeatedly: without an opened window it only clears the members and leaves the
// globals alone.
void PrintedSheetPages::closeOpened() {
  if (opened_) {
    opened_->Unload();
    opened_.reset();
    if (printedForm_) core::gTaxForm() = *printedForm_;
    forms::pageWindowState().gPageWindow = printedWindow_;
  }
  printedForm_.reset();
  printedWindow_ = nullptr;
  target_ = nullptr;
}

}  // namespace exchange
