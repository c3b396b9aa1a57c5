#pragma once

#include "core/TaxForms.h"
#include "exchange/BarcodeSheet.h"
#include "forms/PageContent.h"

#include <map>
#include <memory>
#include <optional>

namespace forms {
class Formular;
}

namespace exchange {

// The barcode sheet on the print run: the printer object's head and foot lines, the job's
// sheet counter and the current printer. The continuation form is drawn in place when it is
// the page being printed; another form is opened in a window of its own, which is released
// only after its drawing has returned, and the page being printed stays current.
class PrintedSheetPages final : public SheetPages {
 public:
  PrintedSheetPages();
  ~PrintedSheetPages() override;

  void Footline() override;
  void Headline() override;
  void nextSheet() override;
  void advanceProgress() override;
  void load(const QString& formKey, const QString& pages) override;
  void open(const QString& pageKey) override;
  void setPicture(int slot, const QString& file) override;
  int pictureSlot(const QString& tag) override;
  void draw() override;
  double printableWidth() override;
  double printableHeight() override;
  void endRun() override;

 private:
  void closeOpened();

  forms::Formular* target_ = nullptr;
  std::unique_ptr<forms::Formular> opened_;
  std::optional<core::TaxForm> printedForm_;
  forms::Formular* printedWindow_ = nullptr;
  // The pictures of the page being printed as they were before its continuation sheets.
  std::map<int, forms::ImageSlot> originalSlots_;
  forms::Formular* slotsOwner_ = nullptr;
};

}  // namespace exchange
