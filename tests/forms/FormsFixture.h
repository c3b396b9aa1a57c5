#pragma once

#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/Barcodes.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"
#include "forms/PrintFlags.h"
#include "forms/PrintRun.h"
#include "tests/support/CoreFixture.h"

#include <QDir>
#include <QFile>

namespace forms_testing {

inline const QString kSourceDir = QStringLiteral(FISKARO_SOURCE_DIR "/");
inline const QString kFixturePages = QStringLiteral(FISKARO_FIXTURE_PAGES);
inline const QString kProgramDir = QStringLiteral(FISKARO_PROGRAM_DIR);
// The page sources the Geneva layout generator writes, its copies of the sources in data/ among them.
inline const QString kGeneratedPages = QStringLiteral(FISKARO_GENERATED_PAGES);

inline void resetFormsState() {
  forms::resetPrintRun();
  forms::resetPageGlobals();
  forms::resetPrintFlags();
  forms::setPageSchedules(nullptr);
  forms::setBarcodeRoutines(nullptr);
}

// The Geneva build with the language file of the sources, page descriptions read from the
// test folder's "mmf/" and flag files from its "vxs/", and page GHS GHA (210 x 297) current.
class FormsFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    resetFormsState();
    core::Projekt& p = geneva(dir());
    p.Pfad = kSourceDir + QStringLiteral("data/");
    p.setMMFPfad(dir() + QStringLiteral("mmf/"));
    p.VXSPfad = dir() + QStringLiteral("vxs/");
    QDir().mkpath(dir() + QStringLiteral("mmf"));
    QDir().mkpath(dir() + QStringLiteral("vxs"));
    setPage(QStringLiteral("GH"), QStringLiteral("A"));
  }
  void TearDown() override {
    resetFormsState();
    CoreFixture::TearDown();
  }

  static void setPage(const QString& form, const QString& letter, std::int32_t width = 210) {
    core::TaxForm& page = core::gTaxForm();
    page.DBField = QStringLiteral("GHS");
    page.Name = form;
    page.page = letter;
    page.Width = width;
    page.Height = width > 210 ? 210 : 297;
  }

  // Puts a compiled fixture page ("FULL") into the page folder as the description of the
  // current page.
  void usePage(const QString& fixture) const {
    const core::TaxForm& page = core::gTaxForm();
    const QString target = dir() + QStringLiteral("mmf/GE15") + page.Name + page.page + QStringLiteral(".MMF");
    QFile::remove(target);
    if (!QFile::copy(kFixturePages + fixture + QStringLiteral(".MMF"), target))
      ADD_FAILURE() << "no compiled fixture page " << fixture.toStdString();
  }
};

}  // namespace forms_testing
