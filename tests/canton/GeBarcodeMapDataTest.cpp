// The shipped Geneva barcode maps against the Geneva catalogue, page tables and schedule
// definitions.
#include "tests/canton/GenevaFixture.h"

#include "canton/ge/GeBarcodeMapEntry.h"
#include "core/BarcodeMapNode.h"
#include "core/NumericValue.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/XmlDocument.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using namespace canton::ge::barcode;
using canton_testing::Kind;

// Separates the page keys in the header of an entry with several sheets.
const QChar kBar(0xA6);

// The name is relative to the source folder. The result is empty if the file cannot be loaded,
// which the callers assert.
std::optional<core::XmlDocument> load(const char* file) { return core::XmlDocument::load(canton_testing::kSourceDir + QLatin1String(file)); }

// Walks down from the root, taking the first child of each name, and returns null as soon as a
// step is missing. The node belongs to the document, so the document must outlive it.
const xmlNode* path(const core::XmlDocument& doc, std::initializer_list<const char*> names) {
  const xmlNode* node = doc.root();
  for (const char* name : names) {
    const auto children = doc.children(node, name);
    if (children.empty()) return nullptr;
    node = children.front();
  }
  return node;
}

std::vector<core::BarcodeMapNode> childrenOf(const xmlNode* node) {
  std::vector<core::BarcodeMapNode> out;
  // A null node gives an empty list, and the text nodes between the elements are passed over.
  for (const xmlNode* child = node ? node->children : nullptr; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) out.push_back(core::BarcodeMapNode::fromXml(child));
  return out;
}

// A map text written into the document as it stands: nothing that XML would need escaped.
bool plain(const QString& text) { return !text.contains(QRegularExpression(QStringLiteral("[&<>\"']"))); }

// Holds both maps and the known schedule keys for the whole test, while check() compares a single
// entry with them. The form map leads: its rows name schedules and sheets, which are then looked
// up in the second map.
class GeBarcodeMapData : public canton_testing::GenevaFixture {
 protected:
  void SetUp() override {
    GenevaFixture::SetUp();
    formMap_ = load("data/GE/GE15J_map.xml");
    scheduleMap_ = load("data/CB15J.xml");
    ASSERT_TRUE(formMap_ && scheduleMap_);
    const auto definitions = load("data/GE/GE15J1.xml");
    ASSERT_TRUE(definitions);
    // Collects every key the schedule definitions declare, so that a map row naming an unknown
    // schedule is found by a set lookup.
    for (const xmlNode* list : definitions->children(definitions->root(), "Aufstellungen"))
      for (const xmlNode* schedule : definitions->children(list, "Aufstellung"))
        for (const xmlNode* key : definitions->children(schedule, "Schluessel")) scheduleKeys_.insert(core::XmlDocument::text(key));
    ASSERT_FALSE(scheduleKeys_.isEmpty());
  }

  // Checks one entry (a form entry or a sheet entry) against the catalogue and the page tables.
  void check(const MapEntry& entry, bool sheet, const QString& where) {
    const QString form = entry.header[5];
    const QString pages = entry.header[6];
    // The loops below index the mask by page number 0 to 3, so a shorter text must end the check
    // here. An assertion in this helper leaves only the helper, and the calling test goes on with
    // the next entry.
    ASSERT_EQ(pages.size(), 4) << where.toStdString();
    // A count of zero or less is taken as one sheet, and a sheet entry always counts as one.
    const int sheets = sheet ? 1 : std::max(1, static_cast<int>(core::numericValue(entry.header[2])));
    const QStringList groups = entry.header[4].split(kBar);
    EXPECT_EQ(groups.size(), sheets) << where.toStdString();
    EXPECT_TRUE(plain(entry.header[0]) && plain(entry.header[3])) << where.toStdString();
    for (const QString& group : groups) {
      for (int p = 0; p < 4; ++p) {
        // A dash keeps the place of a page the form does not have, so the remaining letters still
        // match their page numbers.
        if (pages[p] == QLatin1Char('-')) continue;
        // Catalogue keys join group, a space, form code and page letter: GHS, GH and ABCD give GHS
        // GHA for page 0.
        EXPECT_NE(core::gTaxForms().Item(group + QLatin1Char(' ') + form + pages[p]), nullptr)
            << where.toStdString() << " " << (group + QLatin1Char(' ') + form + pages[p]).toStdString();
      }
    }
    for (const QStringList& row : entry.rows) {
      const QString key = row.value(0);
      if (key.trimmed().isEmpty()) {
        // Cells up to 10 belong to every value row; only some rows carry a twelfth, which is why
        // the size is tested again below.
        ASSERT_GE(row.size(), 11) << where.toStdString();
        EXPECT_TRUE(plain(row[2]) && plain(row[3])) << where.toStdString();
        // Without a numeric index the row writes a constant, and there is no place to look for.
        if (!core::isNumeric(row[8])) continue;
        const int index = row[8].toInt();
        const int page = row[9].toInt();
        ASSERT_TRUE(page >= 0 && page < 4 && pages[page] != QLatin1Char('-')) << where.toStdString() << " " << row[3].toStdString();
        const QString kind = row[7];
        if (kind == QLatin1String("D") || row.size() == 12) {
          const core::ValueArray& vd = core::valueArrays(row[6] == QLatin1String("1")).VD;
          if (kind == QLatin1String("D")) {
            EXPECT_TRUE(vd.contains(page, index)) << where.toStdString() << " " << row[3].toStdString();
          }
          // A numeric twelfth cell is a second index into the same array on the same page. It may
          // also hold a word such as neg, which points nowhere.
          if (row.size() == 12 && core::isNumeric(row[11])) {
            EXPECT_TRUE(vd.contains(page, row[11].toInt()));
          }
          // Values of kind D are finished here, because the field counts below are asked only for
          // the other kinds.
          if (kind == QLatin1String("D")) continue;
        }
        const auto counts = core::cantonLayer().AnzahlFelder(form + pages[page]);
        ASSERT_TRUE(counts) << (form + pages[page]).toStdString();
        // The counts come per page in the order text, number and the rest, and an index equal to
        // the count is still allowed.
        const int last = kind == QLatin1String("A") ? (*counts)[0] : kind == QLatin1String("N") ? (*counts)[1] : (*counts)[2];
        EXPECT_LE(index, last) << where.toStdString() << " " << kind.toStdString() << index << " of " << (form + pages[page]).toStdString();
      } else if (key.size() == 11) {
        EXPECT_TRUE(scheduleKeys_.contains(key)) << key.toStdString();
        // The key must be declared in the definitions and must also have its columns in the second
        // map.
        const xmlNode* columns = path(*scheduleMap_, {"GE", "Aufstellung", key.toLatin1().constData()});
        ASSERT_NE(columns, nullptr) << key.toStdString();
        for (const QStringList& column : columnRows(core::BarcodeMapNode::fromXml(columns))) {
          EXPECT_TRUE(plain(column.value(1)) && plain(column.value(2))) << key.toStdString();
          // Target columns count from one. A row too short to have this cell reads as an empty
          // text, converts to 0 and fails as well.
          EXPECT_GE(column.value(5).toInt(), 1) << key.toStdString();
        }
      } else if (key.size() == 4) {
        // A sheet may not list further sheets, which keeps the recursion below to one level.
        ASSERT_FALSE(sheet) << where.toStdString();
        const xmlNode* node = path(*scheduleMap_, {"GE", "Beiblatt", key.toLatin1().constData()});
        ASSERT_NE(node, nullptr) << key.toStdString();
        const auto sheetEntry = MapEntry::of(core::BarcodeMapNode::fromXml(node));
        ASSERT_TRUE(sheetEntry) << key.toStdString();
        // The sheet's own entry passes through the same checks, now with its key as the place
        // named in a failure.
        check(*sheetEntry, true, key);
      }
    }
  }

  std::optional<core::XmlDocument> formMap_;
  std::optional<core::XmlDocument> scheduleMap_;
  QSet<QString> scheduleKeys_;
};

TEST_F(GeBarcodeMapData, EveryEntryNamesPagesValuesAndSchedulesTheBuildHas) {
  for (const auto& [list, kind] : {std::pair{"FormularSA", Kind::Kapital}, std::pair{"FormularAF", Kind::Verein}}) {
    // The catalogue depends on the kind of taxpayer and has to be built before check() looks
    // anything up: SA entries are tested against Kapital, AF entries against Verein.
    buildCatalogue(kind);
    const std::vector<core::BarcodeMapNode> entries = childrenOf(path(*formMap_, {"GE", list}));
    ASSERT_FALSE(entries.empty()) << list;
    QSet<QString> ids;
    for (const core::BarcodeMapNode& node : entries) {
      const auto entry = MapEntry::of(node);
      ASSERT_TRUE(entry) << list;
      EXPECT_TRUE(core::isNumeric(entry->header[2]));
      // The import finds an entry by this id, so within one list it may appear only once.
      EXPECT_FALSE(ids.contains(entry->header[0])) << entry->header[0].toStdString();
      ids.insert(entry->header[0]);
      check(*entry, false, QLatin1String(list) + QLatin1Char(' ') + entry->header[0]);
    }
  }
}

// Every value type, conversion and row kind of the writer appears in the shipped maps.
TEST_F(GeBarcodeMapData, TheMapsUseEveryRowKindTypeAndConversion) {
  // Each feature met in the maps leaves a text tag here, and the list at the end asks for the ones
  // that must occur. Further tags do no harm.
  QSet<QString> seen;
  const auto note = [&](const QStringList& row, int type, int conversion) {
    // Type and conversion sit in different cells of the two row layouts, 4 and 10 in a form entry
    // but 3 and 6 in a schedule column, so the caller passes the positions. An empty cell leaves
    // the bare tag, which is expected too.
    seen << QStringLiteral("type:") + row.value(type) << QStringLiteral("conversion:") + row.value(conversion);
  };
  for (const char* list : {"FormularSA", "FormularAF"})
    for (const core::BarcodeMapNode& node : childrenOf(path(*formMap_, {"GE", list}))) {
      const auto entry = MapEntry::of(node);
      ASSERT_TRUE(entry);
      if (core::numericValue(entry->header[2]) >= 2) seen << QStringLiteral("multi-sheet");
      for (const QStringList& row : entry->rows) {
        const QString key = row.value(0);
        if (key.size() == 11) seen << QStringLiteral("schedule row");
        if (key.size() == 4) seen << QStringLiteral("sheet row");
        // Rows that name a schedule or sheet have no value cells, so only rows with a blank key go
        // on.
        if (!key.trimmed().isEmpty()) continue;
        note(row, 4, 10);
        if (!core::isNumeric(row.value(8))) seen << QStringLiteral("constant");
        if (row.size() == 12) seen << (row[11] == QLatin1String("neg") ? QStringLiteral("neg") : QStringLiteral("m index"));
        seen << QStringLiteral("kind:") + row.value(7) << QStringLiteral("main:") + row.value(6);
      }
    }
  for (const core::BarcodeMapNode& node : childrenOf(path(*scheduleMap_, {"GE", "Aufstellung"})))
    for (const QStringList& column : columnRows(node)) {
      note(column, 3, 6);
      if (column.value(8) == QLatin1String(">0")) seen << QStringLiteral("zero rule");
      // An eleventh cell is what sets these columns apart from the usual ones.
      if (column.size() == 11) seen << QStringLiteral("m column");
    }
  for (const char* expected : {"type:M", "type:N", "type:P", "type:B", "type:D", "type:F3", "type:", "conversion:-1", "conversion:-2",
                               "conversion:", "multi-sheet", "schedule row", "sheet row", "constant", "neg", "m index", "kind:A",
                               "kind:N", "kind:R", "kind:D", "main:1", "zero rule", "m column"})
    EXPECT_TRUE(seen.contains(QLatin1String(expected))) << expected;
}

}  // namespace
