#pragma once

#include "core/Menus.h"
#include "core/TaxForms.h"
#include "federal/FederalCatalogue.h"
#include "forms/PageContent.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"
#include "forms/PageWindowState.h"
#include "schedules/AssistentLesen.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleTransfer.h"
#include "shell/MenuModel.h"
#include "tests/canton/Builds.h"
#include "tests/support/CoreFixture.h"
#include "tools/gelayouts/KindCatalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace canton_testing {

// The build of the parameter with its layer, the federal forms, the schedule definitions and
// the compiled pages of the program folder, its titles in its own language.
class EveryBuildFixture : public testing_support::CoreFixture, public testing::WithParamInterface<BuildRow> {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    const QString kanton = QLatin1String(GetParam().kanton);
    p.setKanton(kanton);
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.Sprachwahl = GetParam().sprachwahl;
    p.PDF417 = true;
    p.setMMFPfad(QStringLiteral(FISKARO_PROGRAM_DIR) + kanton + QStringLiteral("/BMP15_jur/"));
    core::setCantonLayer(GetParam().layer());
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    forms::setPageSchedules(std::make_unique<schedules::DefinitionPageSchedules>());
    forms::resetPageGlobals();
    forms::resetPageWindowState();
    shell::resetMenuState();
  }
  void TearDown() override {
    forms::setPageSchedules(nullptr);
    schedules::resetScheduleState();
    forms::resetPageGlobals();
    forms::resetPageWindowState();
    shell::resetMenuState();
    CoreFixture::TearDown();
  }

  // Reads every page of the catalogue under each return kind of the build as the page window
  // reads it, with its links and schedule links, and hands it on; the number of pages read.
  static int forEveryPage(const std::function<void(const core::TaxForm&, const forms::PageContent&)>& visit) {
    core::Projekt& p = core::gProjekt();
    int pages = 0;
    for (const gelayouts::ReturnKind& kind : gelayouts::returnKinds(p.Kanton())) {
      const core::TaxForms& forms = gelayouts::catalogueOfKind(kind);
      for (int i = 1; i <= forms.Count(); ++i) {
        const core::TaxForm form = forms.Item(i);
        const QString code = form.Name + form.page;
        // The notes and enclosures open in the supplementary-sheet window, never as a page.
        if (code == QLatin1String("BBA") || code == QLatin1String("NOA")) continue;
        SCOPED_TRACE((p.Kanton() + QLatin1Char(' ') + form.DBField + QLatin1Char(' ') + code).toStdString());
        core::gTaxForm() = form;
        core::gTaxForm().curDBField = form.DBField;
        core::cantonLayer().MakeLinkedFields(code, form.IsGH);
        schedules::AddScheduleLinkedFields(code);
        forms::PageContent page;
        const forms::ReadMMFResult read = page.ReadMMF();
        EXPECT_FALSE(read.error) << read.error->toStdString();
        if (read.error) continue;
        ++pages;
        visit(form, page);
      }
    }
    return pages;
  }
};

}  // namespace canton_testing
