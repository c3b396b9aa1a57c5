// The drop-down lists of the shipped configuration file that the Geneva pages offer, walked
// against the page tables and the link table: each sits on a field of its page, on the field
// its rule names, and never on a date or a field the program writes.
#include "GenevaFixture.h"

#include "core/CantonLayer.h"
#include "core/ConfigLists.h"
#include "core/LinkedFields.h"
#include "federal/FederalCatalogue.h"
#include "forms/PageSchedules.h"
#include "schedules/AssistentLesen.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleTransfer.h"
#include "core/Strings.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace {

using canton_testing::Kind;

// One field of a list: its canton, page code ("HHA"), kind letter, index and first entry.
struct ListField {
  QString canton, page, kind;
  int index = 0;
  QString first;
};

// The fields of the lists of legal entities in the cantons GE and CH.
std::vector<ListField> shippedLists() {
  QFile file(canton_testing::kSourceDir + QStringLiteral("data/fiskaro2015.xml"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  std::vector<ListField> result;
  QString version, canton, name, first;
  std::vector<int> fields;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto element = xml.name();
      if (element == QLatin1String("software")) version = xml.attributes().value(QLatin1String("version")).toString();
      else if (element == QLatin1String("canton")) canton = xml.attributes().value(QLatin1String("canton")).toString();
      else if (element == QLatin1String("cbo")) {
        name = xml.attributes().value(QLatin1String("name")).toString();
        fields.clear();
        first.clear();
      } else if (element == QLatin1String("field")) fields.push_back(xml.readElementText().toInt());
      else if (element == QLatin1String("element") && first.isEmpty()) first = xml.readElementText();
    } else if (xml.isEndElement() && xml.name() == QLatin1String("cbo") && !name.isEmpty()) {
      const QStringList parts = name.split(QLatin1Char('_'));
      if (version == QStringLiteral("Juristische Personen") && (canton == QLatin1String("GE") || canton == QLatin1String("CH")) &&
          parts.size() == 3)
        for (int index : fields) result.push_back({canton, parts[0] + parts[1], parts[2], index, first});
      name.clear();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return result;
}

class GeListTable : public canton_testing::GenevaFixture {};

TEST_F(GeListTable, EveryListSitsOnTheFieldItsRuleNames) {
  std::map<QString, core::TaxForm> pages;
  for (Kind kind : {Kind::Kapital, Kind::Verein, Kind::Steuerbefreit}) {
    buildCatalogue(kind);
    const core::TaxForms& forms = core::gTaxForms();
    for (int i = 1; i <= forms.Count(); ++i) pages.emplace(forms.Item(i).Name + forms.Item(i).page, forms.Item(i));
  }
  std::set<QString> offered;
  for (const ListField& list : shippedLists()) {
    const std::string where = (list.canton + QLatin1Char(' ') + list.page + QLatin1Char(' ') + list.kind +
                               QString::number(list.index))
                                  .toStdString();
    const auto page = pages.find(list.page);
    if (page == pages.end()) {
      // The lists of all cantons serve the pages the build has; a Geneva list serves a Geneva page.
      EXPECT_EQ(list.canton, QStringLiteral("CH")) << where;
      continue;
    }
    const core::TaxForm& form = page->second;
    ASSERT_TRUE(list.kind == QLatin1String("A") || list.kind == QLatin1String("N")) << where;
    EXPECT_LE(list.index, list.kind == QLatin1String("A") ? form.AnzVA : form.AnzVN) << where;
    const auto index = static_cast<std::int16_t>(list.index);
    EXPECT_FALSE(core::cantonLayer().IsDateField(list.page, QStringLiteral("V") + list.kind, index)) << where;
    EXPECT_EQ(core::GetListFirstEntry(form.Name, form.page, list.kind, index, 1, list.canton), list.first) << where;
    open(form.key);
    core::cantonLayer().MakeLinkedFields(list.page, form.IsGH);
    const QString key = list.kind + core::FnKey(index);
    if (core::gLinkedFields().Contains(key)) {
      const core::LinkedField& link = core::gLinkedFields().Item(key);
      EXPECT_TRUE(link.Overwrite || (link.RelatedForms != QLatin1String("KUNDEN") && link.RelatedForms.mid(3, 1) != QLatin1String(" ")))
          << where << ": a list on a field the user cannot type";
    }
    offered.insert(QString::fromStdString(where) + QLatin1Char(' ') + list.first);
  }
  // The capital-tax rates of the rental blocks of the real-estate sheets, the designations of
  // the participations, and the legal forms of form DA-2.
  std::set<QString> expected;
  for (const char* page : {"HHA", "VHA"})
    for (int index : {87, 95, 103, 111, 119, 127, 133, 139, 145, 151})
      expected.insert(QStringLiteral("GE %1 N%2 TauxCapGE").arg(QLatin1String(page)).arg(index));
  for (int index : {3, 8, 13, 18, 23}) expected.insert(QStringLiteral("GE B3A A%1 PartII").arg(index));
  if (pages.count(QStringLiteral("D2A"))) expected.insert(QStringLiteral("CH D2A A2 AG"));
  EXPECT_EQ(offered, expected);
}

// The links a page gets from the schedules beside its own link table: each on a value of the
// page, a hidden one included.
TEST_F(GeListTable, EveryScheduleLinkSitsOnAFieldOfItsPage) {
  forms::setPageSchedules(std::make_unique<schedules::DefinitionPageSchedules>());
  core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  int links = 0;
  for (Kind kind : {Kind::Kapital, Kind::Verein}) {
    forEachLinkedPage(kind, [&](const core::TaxForm& form, const QString& code) {
      const int own = core::gLinkedFields().Count();
      schedules::AddScheduleLinkedFields(code);
      for (int r = own + 1; r <= core::gLinkedFields().Count(); ++r) {
        const core::LinkedField& link = core::gLinkedFields().Item(r);
        const std::string where = (form.key + QLatin1Char(' ') + link.key).toStdString();
        const auto index = static_cast<std::int16_t>(link.key.mid(1).toInt());
        const QChar kind = link.key.at(0);
        ASSERT_TRUE(kind == QLatin1Char('A') || kind == QLatin1Char('N') || kind == QLatin1Char('D')) << where;
        EXPECT_LE(index, kind == QLatin1Char('A') ? form.AnzVA : kind == QLatin1Char('N') ? form.AnzVN : form.AnzVD) << where;
        ++links;
      }
    });
  }
  EXPECT_GT(links, 20);
  core::setFederalForms(nullptr);
  forms::setPageSchedules(nullptr);
  schedules::resetScheduleState();
}

TEST_F(GeListTable, TheFieldsOfTheMainReturnsFirstPageOfferNoList) {
  for (const char* canton : {"GE", "CH"})
    for (std::int16_t index = 0; index <= 53; ++index)
      EXPECT_EQ(core::GetListFirstEntry(QStringLiteral("GH"), QStringLiteral("A"), QStringLiteral("A"), index, 2, QLatin1String(canton)),
                QString())
          << canton << " A" << index;
}

TEST_F(GeListTable, TheDateFieldsAreTheOnesTheCalculationsReadAsDates) {
  struct Case {
    const char* page;
    const char* name;
    int index;
    bool date;
  };
  const Case cases[] = {
      {"GHA", "VA", 28, true},  {"GHA", "VA", 29, false}, {"GHA", "VA", 31, true},  {"GHA", "VA", 34, true},
      {"GHA", "VA", 50, true},  {"GHA", "VA", 35, false}, {"GHA", "VN", 31, false}, {"VEA", "VA", 30, true},
      {"VEA", "VA", 50, false}, {"B2A", "VA", 7, true},   {"B2A", "VA", 12, false}, {"EAA", "VA", 12, true},
      {"EAA", "VA", 21, true},  {"EAA", "VA", 22, false}, {"EBA", "VA", 47, true},  {"VBA", "VA", 56, true},
      {"EAB", "VA", 12, false}, {"GHB", "VA", 31, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(core::cantonLayer().IsDateField(QLatin1String(c.page), QLatin1String(c.name), static_cast<std::int16_t>(c.index)), c.date)
        << c.page << ' ' << c.name << c.index;
}

}  // namespace
