#pragma once

#include "bench/GenevaPages.h"
#include "printing/PrintFormPage.h"

namespace bench_pages {

// The page print's window over the fixture's pages, which are open already, as the
// baselines have them.
class OpenPages final : public printing::PrintPageWindow {
 public:
  explicit OpenPages(GenevaPages& pages) : pages_(pages) {}
  bool load(const QString& key) override {
    for (std::size_t i = 0; i < pages_.forms.size(); ++i)
      if (pages_.forms[i].key == key) {
        core::gTaxForm() = pages_.forms[i];
        current_ = pages_.windows[i].get();
        return true;
      }
    return false;
  }
  bool drawToPrinter(bool noEndDoc, bool& rotate, bool& clockWise, bool& a3) override {
    return current_->Draw_Form(QStringLiteral("PRINTER"), false, noEndDoc, &rotate, &clockWise, &a3);
  }
  void unload() override {}

 private:
  GenevaPages& pages_;
  forms::Formular* current_ = nullptr;
};

}  // namespace bench_pages
