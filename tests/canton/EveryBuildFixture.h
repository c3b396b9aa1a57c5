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
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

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

  // Which pages the every-page checks visit, and how they read them.
  enum class Visits {
    EveryKind,   // every page under each return kind, each read as the page window reads it
    EveryKey,    // every page once, under the first kind that registers it, read so
    KindsOfKey   // every page under each return kind, its compiled page read once for its fields
  };

  // Hands every page of the catalogue under the return kinds of the build on, with the page as
  // `visits` reads it, the page window's links and schedule links built; the number of visits.
  static int forEveryPage(const std::function<void(const core::TaxForm&, const forms::PageContent&)>& visit,
                          Visits visits = Visits::EveryKind) {
    core::Projekt& p = core::gProjekt();
    std::set<QString> keys;
    std::map<QString, forms::PageContent> read;
    int pages = 0;
    for (const gelayouts::ReturnKind& kind : gelayouts::returnKinds(p.Kanton())) {
      const core::TaxForms& forms = gelayouts::catalogueOfKind(kind);
      for (int i = 1; i <= forms.Count(); ++i) {
        const core::TaxForm form = forms.Item(i);
        const QString code = form.Name + form.page;
        // The notes and enclosures open in the supplementary-sheet window, never as a page.
        if (code == QLatin1String("BBA") || code == QLatin1String("NOA")) continue;
        if (visits == Visits::EveryKey && !keys.insert(form.key).second) continue;
        SCOPED_TRACE((p.Kanton() + QLatin1Char(' ') + form.DBField + QLatin1Char(' ') + code + kindName(kind)).toStdString());
        core::gTaxForm() = form;
        core::gTaxForm().curDBField = form.DBField;
        core::cantonLayer().MakeLinkedFields(code, form.IsGH);
        schedules::AddScheduleLinkedFields(code);
        const forms::PageContent* page = nullptr;
        if (const auto once = read.find(code); visits == Visits::KindsOfKey && once != read.end()) page = &once->second;
        forms::PageContent content;
        if (page == nullptr) {
          const forms::ReadMMFResult result = content.ReadMMF();
          EXPECT_FALSE(result.error) << result.error->toStdString();
          if (result.error) continue;
          page = visits == Visits::KindsOfKey ? &read.emplace(code, std::move(content)).first->second : &content;
        }
        ++pages;
        visit(form, *page);
      }
    }
    return pages;
  }

  // The flags of the kind, for a failure's trace.
  static QString kindName(const gelayouts::ReturnKind& kind) {
    QString name;
    for (const auto& [set, flag] : {std::pair{kind.Kapital, "Kapital"}, std::pair{kind.Verein, "Verein"},
                                    std::pair{kind.Steuerbefreit, "Steuerbefreit"}, std::pair{kind.Kollektiv, "Kollektiv"},
                                    std::pair{kind.Ausser, "Ausser"}, std::pair{kind.Ausser2, "Ausser2"},
                                    std::pair{kind.Korporation, "Korporation"}})
      if (set) name += QLatin1Char(' ') + QLatin1String(flag);
    return name;
  }
};

}  // namespace canton_testing
