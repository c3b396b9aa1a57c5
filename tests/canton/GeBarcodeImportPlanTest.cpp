// What a form element of a decoded barcode document puts into the new return, on hand-made
// map entries: plain values by field and sequence number, the instances of a form in document
// order, sheet values into their sheet, and schedule tables as the stored schedule content.
#include "canton/ge/GeBarcodeImportPlan.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton::ge::barcode;

// Separates the page keys in an entry's header as well as the rows of a stored schedule.
const QString kBar(QChar(0xA6));

// A value row of a form entry: field and sequence number, kind, target, index, page.
QStringList valueRow(const char* f, const char* c, const char* kind, const char* target, int index, int page = 0) {
  // The cells are read by position: 2 and 3 are the lookup pair, 4 the kind, 6 the flag for the
  // main arrays, 7 to 9 target, index and page, 10 the conversion. The blank first cell is what
  // marks a value row.
  return {QString(), QString(), QLatin1String(f), QLatin1String(c), QLatin1String(kind), QString(), QStringLiteral("0"),
          QLatin1String(target), QString::number(index), QString::number(page), QString()};
}

// A filled first cell refers to something else: eleven characters, as in XXSAUFST001, name a
// schedule, and four, as in BBL1, a sheet.
QStringList keyRow(const char* key) { return {QLatin1String(key)}; }

MapEntry entry(const char* id, int instances, const QString& keys, std::vector<QStringList> rows) {
  // Header positions matter as well: 0 is the form id, 2 the number of instances, 4 the page keys,
  // 5 the form code and 6 the page mask.
  return MapEntry{{QLatin1String(id), QString(), QString::number(instances), QString(), keys, QStringLiteral("XX"),
                   QStringLiteral("AB")},
                  std::move(rows)};
}

// A schedule column: key, sequence number, kind, column.
QStringList column(const char* key, const char* c, const char* kind, int k) {
  // Columns have a layout of their own, with the key in cell 1, the sequence number in 2, the kind
  // in 3 and the target column, counted from one, in 5.
  return {QString(), QLatin1String(key), QLatin1String(c), QLatin1String(kind), QString(), QString::number(k),
          QString(), QString(), QString(), QString()};
}

// Feeds the planner with form elements that went through the real reader and with map parts held
// in the fixture, so neither shipped maps nor a database take part.
class GeBarcodeImportPlan : public testing_support::CoreFixture {
 protected:
  DocumentElement form(const QByteArray& body) {
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><doc><ii/>"
                           "<id type=\"SA\" name=\"N\" addr=\"A\" zip=\"1200\" city=\"Genève\" sno=\"1\"/>"
                           "<fh id=\"F1\"><fd>" + body + "</fd></fh></doc>";
    auto read = ReadBarcodeDocument(xml, QStringLiteral("t.xml"));
    const auto* doc = std::get_if<BarcodeDocumentContent>(&read);
    EXPECT_TRUE(doc);
    // The element is copied out, because forms() points into the local variant that ends with this
    // call. If reading failed, an empty element is returned and the expectation above has already
    // marked the test as failed.
    return doc ? *doc->forms().front() : DocumentElement{};
  }

  ImportParts parts() {
    ImportParts p;
    // The lookups return pointers to fixture members and null for an unknown key, so the parts
    // must not outlive the fixture.
    p.scheduleColumns = [this](const QString& key) { return key == QLatin1String("XXSAUFST001") ? &columns_ : nullptr; };
    p.scheduleWidth = [](const QString&) { return 4; };
    p.sheet = [this](const QString& key) { return key == QLatin1String("BBL1") ? &sheet_ : nullptr; };
    return p;
  }

  // The definition leaves column 3 unused: C03 goes to column 4 of a width of 4, which shows up as
  // an empty cell in the stored rows.
  std::vector<QStringList> columns_ = {column("XXSAUFST001", "C01", "", 1), column("XXSAUFST001", "C02", "M", 2),
                                       column("XXSAUFST001", "C03", "B", 4)};
  MapEntry sheet_ = entry("S1", 1, QStringLiteral("BB1"), {valueRow("7", "S01", "N", "N", 2)});
};

TEST_F(GeBarcodeImportPlan, AFormPlacesItsValuesSheetsAndSchedules) {
  const ImportFormEntry e = ImportEntryOf(entry(
      "F1", 1, QStringLiteral("XX1"),
      {valueRow("1", "A01", "A", "A", 3), valueRow("1", "B01", "B", "D", 0, 1), valueRow("1", "M01", "M", "N", 5, 2),
       valueRow("1", "R01", "N", "R", 1), keyRow("XXSAUFST001"), keyRow("BBL1")}));
  const FormImportPlan plan = PlanFormImport(
      form("<dr f=\"1\" c=\"A01\" m=\"\" v=\"Text\"/><dr f=\"1\" c=\"B01\" m=\"\" v=\"true\"/>"
           "<dr f=\"1\" c=\"M01\" m=\"\" v=\"250\"/><dr f=\"1\" c=\"R01\" m=\"\" v=\"9\"/>"
           "<dr f=\"9\" c=\"Z\" m=\"\" v=\"x\"/><dr f=\"7\" c=\"S01\" m=\"\" v=\"42\"/>"
           "<tb><td><dr f=\"XXSAUFST001\" c=\"C01\" m=\"\" v=\"Miete\"/><dr f=\"XXSAUFST001\" c=\"C02\" m=\"\" v=\"250\"/>"
           "<dr f=\"XXSAUFST001\" c=\"C03\" m=\"\" v=\"true\"/></td>"
           "<td><dr f=\"XXSAUFST001\" c=\"C02\" m=\"\" v=\"10\"/><dr f=\"XXSAUFST001\" c=\"C99\" m=\"\" v=\"1\"/></td></tb>"),
      e, parts());

  // One page set belongs to the form itself and one to the sheet BBL1, which is there because its
  // entry places field 7, S01.
  ASSERT_EQ(plan.pages.size(), 2u);
  const PageSet& own = plan.pages[0];
  EXPECT_EQ(own.group, QStringLiteral("XX1"));
  EXPECT_EQ(own.formCode, QStringLiteral("XX"));
  EXPECT_EQ(own.pageMask, QStringLiteral("AB"));
  // Of the six values outside the table three stay here. R01 has the target R and is skipped, 9|Z
  // is known to no entry, and 7|S01 belongs to the sheet.
  ASSERT_EQ(own.values.size(), 3u);
  EXPECT_EQ(own.values[0].target, QStringLiteral("A"));
  EXPECT_EQ(own.values[0].index, 3);
  EXPECT_EQ(own.values[0].value, QStringLiteral("Text"));
  EXPECT_EQ(own.values[1].target, QStringLiteral("D"));
  EXPECT_EQ(own.values[1].page, 1);
  EXPECT_EQ(own.values[1].value, QStringLiteral("ü"));
  // Kind M turns the sign, so 250 is stored as -250.
  EXPECT_EQ(own.values[2].value, QStringLiteral("-250"));
  EXPECT_EQ(own.values[2].page, 2);

  // The value the form entry does not place goes to the sheet that does.
  EXPECT_EQ(plan.pages[1].group, QStringLiteral("BB1"));
  ASSERT_EQ(plan.pages[1].values.size(), 1u);
  EXPECT_EQ(plan.pages[1].values[0].value, QStringLiteral("42"));

  // Rows as wide as the definition, each cell in its column, no negation in a schedule.
  ASSERT_EQ(plan.schedules.size(), 1u);
  // The content starts with the row count 2 and two bars, then each row ends with a bar. Four
  // cells need three tabs: the first row fills columns 1, 2 and 4, the second only column 2, and
  // 250 keeps its sign although C02 is of kind M.
  EXPECT_EQ(plan.schedules[0].key, QStringLiteral("XXSAUFST001"));
  EXPECT_EQ(plan.schedules[0].content,
            QStringLiteral("2") + kBar + kBar + QStringLiteral("Miete\t250\t\tü") + kBar + QStringLiteral("\t10\t\t") + kBar);

  // The computed value, the unknown record and the unknown column are skipped and named.
  EXPECT_EQ(plan.skipped, (QStringList{"1|R01", "9|Z", "XXSAUFST001|C99"}));
}

TEST_F(GeBarcodeImportPlan, EachTableDataOfAFormOfInstancesIsTheNextPageKey) {
  // Two instances come with two page keys, joined by the bar; the n-th td of the table goes to the
  // n-th key.
  const ImportFormEntry e =
      ImportEntryOf(entry("F1", 2, QStringLiteral("Q01") + kBar + QStringLiteral("Q02"), {valueRow("3", "A", "N", "N", 1)}));
  const FormImportPlan plan =
      PlanFormImport(form("<tb><td><dr f=\"3\" c=\"A\" m=\"\" v=\"100\"/></td><td><dr f=\"3\" c=\"A\" m=\"\" v=\"200\"/></td>"
                          "<td><dr f=\"3\" c=\"A\" m=\"\" v=\"300\"/></td></tb>"),
                     e, parts());
  ASSERT_EQ(plan.pages.size(), 2u);
  EXPECT_EQ(plan.pages[0].group, QStringLiteral("Q01"));
  EXPECT_EQ(plan.pages[1].group, QStringLiteral("Q02"));
  ASSERT_EQ(plan.pages[0].values.size(), 1u);
  ASSERT_EQ(plan.pages[1].values.size(), 1u);
  EXPECT_EQ(plan.pages[0].values[0].value, QStringLiteral("100"));
  EXPECT_EQ(plan.pages[1].values[0].value, QStringLiteral("200"));
  // The third td has no page key left. It is reported by its position, counted from one, and its
  // value 300 appears in no page set.
  EXPECT_EQ(plan.skipped, QStringList{"td 3"});
}

TEST_F(GeBarcodeImportPlan, AnEmptyFormStillSavesItsPages) {
  const ImportFormEntry e = ImportEntryOf(entry("F1", 1, QStringLiteral("XX1"), {valueRow("1", "A01", "A", "A", 3)}));
  // The element has its id but no children. The page set is planned all the same, with no values,
  // so the form is still saved.
  const FormImportPlan plan = PlanFormImport(DocumentElement{QStringLiteral("fh"), {QStringLiteral("F1")}, {}}, e, parts());
  ASSERT_EQ(plan.pages.size(), 1u);
  EXPECT_TRUE(plan.pages[0].values.empty());
  EXPECT_TRUE(plan.schedules.empty());
}

}  // namespace
