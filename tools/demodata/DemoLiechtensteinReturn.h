#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Liechtenstein part of the demo: the return of the company Rheinbogen Handels AG.
namespace demodata {

inline const QString kFlFormSeedFolder = QStringLiteral(":/demodata/pages-fl/");
// The Liechtenstein company's return in the client database's seeds.
inline constexpr std::int32_t kRheinbogenReturn = 18;

// The Liechtenstein form-data database of the demo data folder ("FL/FL15J.MDB" in the folder)
// with the seeded pages of Rheinbogen Handels AG's return, checked against the Liechtenstein
// catalogue first and written through the value store with that layer; the seeded annex forms
// (flAnnexForms) are then read, computed and saved through the layer, the main return last.
// The failure, if any.
std::optional<QString> writeFlDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

// An annex form of the Liechtenstein return that computes: group, form code, pages.
struct FlAnnexForm {
  const char* group;
  const char* code;
  const char* pages;
};
// In the order they are computed: the collective investments, which the others take over,
// first; the data-capture form, which takes over from all of them, last.
const std::vector<FlAnnexForm>& flAnnexForms();

// Reads, computes and saves the seeded annex forms of the open return with the installed
// layer, as saves in the program leave them; the failure, if any.
std::optional<QString> saveFlDemoAnnexForms(std::int32_t returnId, const std::vector<FormSeed>& seeds);

}  // namespace demodata
