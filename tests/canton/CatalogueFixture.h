#pragma once

#include "tests/canton/CantonBuildFixture.h"
#include "tests/canton/FederalRecorderFixture.h"

#include "canton/common/FormsMenuRows.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "federal/FederalCatalogue.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

// The catalogue tests of a build: its fixture with a federal-forms recorder installed, and the
// checks of what a kind of return sees.
namespace canton_testing {

// Records the federal menu groups as "<code>[ hidden][ start]" and the pages handed to the
// federal catalogue as "<key>|<caption>|<takeover>". With `startOpensGroup` a group asked to
// start becomes the return's first form, as the federal forms do.
class FederalGroupsRecorder final : public core::FederalForms {
 public:
  void BuildFederalFormsMenu(const QString& code, std::int16_t&, std::int16_t hidden, std::int16_t start) override {
    groups << code + (hidden != 0 ? QStringLiteral(" hidden") : QString()) + (start != 0 ? QStringLiteral(" start") : QString());
    if (startOpensGroup && start != 0) core::runState().gMainFormKey = code;
  }
  void DefineFederalPages(const QString& key, const QString& caption, std::int32_t, std::int16_t takeover) override {
    pages << QStringLiteral("%1|%2|%3").arg(key, caption).arg(takeover);
  }

  QStringList groups;
  QStringList pages;
  bool startOpensGroup = false;
};

// What a kind of return sees: the pages its menu shows, the page it starts on and the federal
// groups as the recorder writes them.
struct KindCase {
  const char* kind;
  CaseFlags flags;
  QStringList shown;
  const char* startPage;
  QStringList federal;
};

// The build's catalogue fixture `Base` with the recorder `Federal` of the federal groups.
template <class Base, class Federal = FederalGroupsRecorder>
class CatalogueFixture : public FederalRecorderFixture<Base, Federal> {
 protected:
  // The catalogue built afresh for the kind shows its pages, starts on its page and asks for its
  // federal groups.
  void expectKind(const KindCase& c) {
    this->federal->groups.clear();
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    Base::buildCatalogue(c.flags);
    EXPECT_EQ(Base::shownPages(), c.shown);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    EXPECT_EQ(this->federal->groups, c.federal);
  }
};

// The rows of the build's `menu` under the flags set before it runs, in order: a plain entry by
// its key ("-" for a separator), a federal group by its code; with `hidden` also the rows the
// flags hide, " hidden" behind them.
inline QStringList menuRows(std::vector<canton::FormsMenuRow> (*menu)(), bool hidden = false) {
  QStringList rows;
  for (const canton::FormsMenuRow& row : menu()) {
    if (!row.shown && !hidden) continue;
    QString name = !row.federal.isEmpty() ? row.federal : row.key == QLatin1String("Trenner") ? QStringLiteral("-") : row.key;
    rows << (row.shown ? name : name + QStringLiteral(" hidden"));
  }
  return rows;
}

// The build's fixture `Base` with the program's federal catalogue, as the build's start installs
// it, and the rows its forms menu shows for a kind of return.
template <class Base>
class MenuRowsFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    previous_ = core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  }
  void TearDown() override {
    core::setFederalForms(std::move(previous_));
    Base::TearDown();
  }

  // The rows the flags show, in order: a plain entry by its key ("-" for a separator), a federal
  // group by its code. The build's `menu` decides what shows from the flags set before it runs.
  static QStringList shownRows(const CaseFlags& flags, std::vector<canton::FormsMenuRow> (*menu)()) {
    Base::setFlags(flags);
    return menuRows(menu);
  }

 private:
  std::unique_ptr<core::FederalForms> previous_;
};

// Every page of the catalogue is invisible unless the menu shows it: by its own key, or, with
// `byFirstPage`, by the key of its form's page A.
inline void expectOnlyShownPagesVisible(const QStringList& shown, bool byFirstPage = true) {
  for (int i = 1; i <= core::gTaxForms().Count(); ++i) {
    const core::TaxForm& form = core::gTaxForms().Item(i);
    const bool shownForm = shown.contains(form.key) || (byFirstPage && shown.contains(form.key.left(4) + form.Name + QLatin1Char('A')));
    EXPECT_EQ(form.Invisible, !shownForm) << form.key.toStdString();
  }
}

}  // namespace canton_testing
