#pragma once

#include "tools/demodata/Seeds.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The seeds of the demo return's stored pages: one readable file per form (pages/<name>.json,
// built into the library), an object with the form's key as the reader takes it ("form":
// "GHS GH") and its pages by page code ("pages": {"GHB": {...}}), each mapping field keys
// ("A006", "N030", "R019", "D033") to values as the value store keeps them: texts as they are
// shown, amounts and computed values with "." and no thousands separators ("36400.00"), link
// cells and codes as text.
namespace demodata {

inline const QString kFormSeedFolder = QStringLiteral(":/demodata/pages/");

struct PageSeed {
  QString page;                                    // "GHB"
  std::vector<std::pair<QString, QString>> values;  // field key → value
};

struct FormSeed {
  QString file;
  QString form;  // "GHS GH": the group as its four-character field and the form code
  std::vector<PageSeed> pages;
};

// Every seed file of the folder, in the order of their names. A file that cannot be read or
// is not shaped as above (a value that is no text included): SeedError naming the file.
std::vector<FormSeed> loadFormSeeds(const QString& folder = kFormSeedFolder);

// Checks the seeds against the catalogue of the open return's pages (gTaxForms()): every page
// must be a page of its form in the catalogue, every field key a kind A, N, R or D with three
// digits and an index within the page's counts, every amount and computed value a number,
// every text one the stored pages can carry. The first fault, naming file, page and field; nothing when all hold.
std::optional<QString> checkFormSeeds(const std::vector<FormSeed>& seeds);

}  // namespace demodata
