#pragma once

#include <cstdint>
#include <vector>

// The receipt-confirmation letters: one letter per return from the receipt template, its
// placeholders filled; nothing is stored.
namespace office {

class frmBlaetternFristen;

// The letters of the returns in the report window: previewed, or printed with the copies
// (below 1: one). A missing or unreadable template is named and nothing is printed; false
// then, and when printing failed.
bool EmpfangsBriefeDrucken(const std::vector<std::int32_t>& returnIds, bool preview, int copies);

// For the open return (a preview of one copy), or for the browser's marked shown rows with
// its screen option and copies.
void PrintEmpfangsBriefe(bool fuerOffeneErklaerung);
void PrintEmpfangsBriefe(frmBlaetternFristen& browser);

}  // namespace office
