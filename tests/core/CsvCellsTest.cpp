// Cells of the ";"-separated files: enclosed only where a reader would split or join them, and
// guarded where a spreadsheet would start a formula.
#include "core/CsvCells.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvCells, EnclosedWhereNeededAndGuardedWhereAFormulaWouldStart) {
  struct Case {
    const char* value;
    const char* cell;
  };
  const Case cases[] = {
      {"Alpha SA", "Alpha SA"},
      {"", ""},
      {"Genève", "Genève"},
      {"Lieu;Ort", "\"Lieu;Ort\""},
      {"\"Le\" Cercle", "\"\"\"Le\"\" Cercle\""},
      {"a\"b", "\"a\"\"b\""},
      {"zwei\r\nZeilen", "\"zwei\r\nZeilen\""},
      {"eine\nZeile", "\"eine\nZeile\""},
      {"=1+1", "\"'=1+1\""},
      {"+41 44 123 45 67", "\"'+41 44 123 45 67\""},
      {"@SUM(A1)", "\"'@SUM(A1)\""},
      {"\tTab", "\"'\tTab\""},
      {"\rCR", "\"'\rCR\""},
      {"-", "\"'-\""},
      {"=\"x\";1", "\"'=\"\"x\"\";1\""},
      // Numbers are numbers, signed or grouped.
      {"-12.50", "-12.50"},
      {"+5", "+5"},
      {"-1'234.50", "-1'234.50"},
      {"-.50", "-.50"},
      {"-1.", "\"'-1.\""},
      {"it's", "it's"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(core::CsvCell(QString::fromUtf8(c.value)), QString::fromUtf8(c.cell)) << c.value;
}

}  // namespace
