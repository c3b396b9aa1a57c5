#pragma once

#include "core/Currency.h"
#include "core/TaxForms.h"
#include "forms/Formular.h"

#include <QApplication>
#include <QSize>

#include <memory>

#include <gtest/gtest.h>

namespace canton_tests {

// The page of the key made the open one at 100 % and read into the window, which is shown at
// the size first, as the main window places it; whether the page loaded.
inline bool loadPage(forms::Formular& window, const char* key, QSize size = QSize(1000, 760)) {
  core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key));
  core::gTaxForm().Magnification = core::Currency::fromInt(100);
  window.resize(size);
  window.show();
  QApplication::processEvents();
  return window.Load();
}

// The page of the key in a new window held by `window`, the window before it unloaded; a page
// that does not load fails the test.
inline forms::Formular& openPageWindow(std::unique_ptr<forms::Formular>& window, const char* key,
                                       QSize size = QSize(1000, 760)) {
  if (window) window->Unload();
  window = std::make_unique<forms::Formular>();
  EXPECT_TRUE(loadPage(*window, key, size)) << key;
  QApplication::processEvents();
  return *window;
}

}  // namespace canton_tests
