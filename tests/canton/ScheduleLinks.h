#pragma once

#include "tests/canton/ScheduleQuestion.h"

#include "core/CantonLayer.h"
#include "core/FederalForms.h"
#include "core/Fragen.h"
#include "core/ScheduleGridAccess.h"
#include "federal/FederalCatalogue.h"
#include "schedules/ScheduleState.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace canton_testing {

// The separator of a schedule layout's items.
inline constexpr QChar kLayoutItem(0xA6);

// The layout the open build's layer gives the schedule key: rows, columns and lines per entry,
// then a target for each cell.
inline QString scheduleLayout(const char* key) { return core::cantonLayer().AufstellungFeldZiel(QString::fromUtf8(key)); }

// The targets of a layout, after its three header fields.
inline QStringList layoutCells(const QString& data) {
  const QStringList fields = data.split(kLayoutItem);
  return fields.mid(3, fields.size() - 4);
}

// The targets of row `row` (from 1).
inline QStringList layoutRow(const QString& data, int row) {
  const int columns = data.section(kLayoutItem, 1, 1).toInt();
  return layoutCells(data).mid((row - 1) * columns, columns);
}

// Which cells of a build's layouts name a field, and how they name its page.
struct CellRules {
  const char* markers;    // one-letter cells that name no field ("G" for grey, "C" for a column left out)
  const char* uncounted;  // kind letters of fields the page counts do not hold ("D" for hidden values)
  const char* pages;      // the digits of a "_n" suffix that names page n of the form; else the key's own page
};

// Every target of the key's layout is a kind letter of "ANR" with its index, within the counts
// of the page it names.
inline void expectCellsOnTheirPages(const char* key, const CellRules& rules) {
  const QString ownPage = QString::fromLatin1(key).mid(3, 3);
  for (const QString& cell : layoutCells(scheduleLayout(key))) {
    if (cell.isEmpty() || (cell.size() == 1 && QLatin1String(rules.markers).contains(cell))) continue;
    const bool suffixed = cell.size() == 6 && cell.at(4) == QLatin1Char('_') && QLatin1String(rules.pages).contains(cell.at(5));
    ASSERT_TRUE(cell.size() == 4 || suffixed) << key << ' ' << cell.toStdString();
    if (QLatin1String(rules.uncounted).contains(cell.at(0))) continue;
    const int kind = QStringLiteral("ANR").indexOf(cell.at(0));
    ASSERT_GE(kind, 0) << key << ' ' << cell.toStdString();
    const QString pageCode = suffixed ? ownPage.left(2) + QChar('A' + cell.at(5).digitValue()) : ownPage;
    const auto counts = core::cantonLayer().AnzahlFelder(pageCode);
    ASSERT_TRUE(counts.has_value()) << pageCode.toStdString();
    EXPECT_LE(cell.mid(1, 3).toInt(), (*counts)[static_cast<std::size_t>(kind)]) << key << ' ' << cell.toStdString();
  }
}

// After the definitions' load each key has its definition, with the layer's layout and a width
// for each of its columns.
template <class Keys>
void expectDefinitionsOfTheLayouts(const Keys& keys) {
  const schedules::ScheduleState& state = schedules::scheduleState();
  for (const char* key : keys) {
    const schedules::Aufstellung* schedule = state.gAufstellungen.Item(QLatin1String(key));
    ASSERT_NE(schedule, nullptr) << key;
    EXPECT_EQ(schedule->Data, scheduleLayout(key)) << key;
    EXPECT_EQ(schedule->Breite.count(kLayoutItem), schedule->Data.section(kLayoutItem, 1, 1).toInt()) << key;
  }
}

// After the definitions' load the capital-gain sheets `first` to `last` each have sheet K00's
// acquisition and sale lists, with its layouts and title, tied to the sheet's own page, the sale
// list to the acquisition list, and its three questions with their texts tied to the lists.
inline void expectCapitalGainSheetsLikeK00(int first, int last) {
  const schedules::ScheduleState& state = schedules::scheduleState();
  const schedules::Aufstellung* acquisitions = state.gAufstellungen.Item(QStringLiteral("K00KBAVA012"));
  const schedules::Aufstellung* sales = state.gAufstellungen.Item(QStringLiteral("K00KBAVN035"));
  ASSERT_NE(acquisitions, nullptr);
  ASSERT_NE(sales, nullptr);
  for (int n = first; n <= last; ++n) {
    const QString sheet = QStringLiteral("K%1KBA").arg(n, 2, 10, QLatin1Char('0'));
    SCOPED_TRACE(sheet.toStdString());
    const schedules::Aufstellung* acquisition = state.gAufstellungen.Item(sheet + QStringLiteral("VA012"));
    const schedules::Aufstellung* sale = state.gAufstellungen.Item(sheet + QStringLiteral("VN035"));
    ASSERT_NE(acquisition, nullptr);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(acquisition->Data, acquisitions->Data);
    EXPECT_EQ(sale->Data, sales->Data);
    EXPECT_EQ(acquisition->Titel, acquisitions->Titel);
    EXPECT_EQ(acquisition->RelatedForm, sheet.left(3) + QStringLiteral(" KBA"));
    EXPECT_EQ(sale->RelatedForm, sheet.left(3) + QStringLiteral(" KBA"));
    EXPECT_EQ(sale->LinkedTo, sheet + QStringLiteral("VA012"));
    EXPECT_EQ(state.gAufFragen.Item(sheet + QStringLiteral("VD003")).MenuKey, sheet + QStringLiteral("VA012"));
    for (const char* question : {"VD002", "VD004"}) {
      EXPECT_EQ(state.gAufFragen.Item(sheet + QLatin1String(question)).MenuKey, sheet + QStringLiteral("VN035")) << question;
      EXPECT_EQ(state.gAufFragen.Item(sheet + QLatin1String(question)).Text,
                state.gAufFragen.Item(QStringLiteral("K00KBA") + QLatin1String(question)).Text)
          << question;
    }
  }
}

// The build `Build` on a fresh schedule state with the federal forms `Federal`.
template <class Build, class Federal = federal::FederalCatalogue>
class ScheduleLinksFixture : public Build {
 protected:
  void SetUp() override {
    Build::SetUp();
    schedules::resetScheduleState();
    auto forms = std::make_unique<Federal>();
    federal_ = forms.get();
    core::setFederalForms(std::move(forms));
  }
  void TearDown() override {
    core::setFederalForms(nullptr);
    schedules::resetScheduleState();
    Build::TearDown();
  }

  static void answer(const char* key, bool yes) { answerScheduleQuestion(key, yes); }

  // The layer's computation of the schedule's columns on the grid.
  static void recalculate(const char* key, core::ScheduleGridAccess& grid) {
    core::cantonLayer().AufstellungUebertrag(QLatin1String(key), &grid);
  }

  Federal* federal_ = nullptr;
};

// Fills `folder` as a program folder: the shipped files `files` of data/ and the definitions
// file `definitions` (its path under data/) without the definition of the schedule `key`.
inline void writeDefinitionsWithout(const QString& folder, std::initializer_list<const char*> files, const char* definitions,
                                    const char* key) {
  const QString data = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
  const QString path = QString::fromLatin1(definitions);
  QDir().mkpath(folder + path.section(QLatin1Char('/'), 0, -2));
  for (const char* file : files) ASSERT_TRUE(QFile::copy(data + QLatin1String(file), folder + QLatin1String(file)));
  QFile shipped(data + path);
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  QString content = QString::fromUtf8(shipped.readAll());
  const qsizetype at = content.indexOf(QStringLiteral("<Schluessel>") + QLatin1String(key) + QStringLiteral("</Schluessel>"));
  ASSERT_GT(at, 0) << key;
  const qsizetype start = content.lastIndexOf(QStringLiteral("<Aufstellung>"), at);
  const qsizetype end = content.indexOf(QStringLiteral("</Aufstellung>"), at) + qsizetype(sizeof("</Aufstellung>") - 1);
  content.remove(start, end - start);
  QFile damaged(folder + path);
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write(content.toUtf8());
}

}  // namespace canton_testing
