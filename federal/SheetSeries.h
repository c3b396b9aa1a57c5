#pragma once

#include <QString>

#include <cstdint>

// The numbered sheets of the federal series: how many salary certificates a build has, and the
// texts of a sheet's key and caption.
namespace federal {

// The highest salary-certificate sheet of the build (L00 … L<n>), set by SetSalaryCertificateCount.
std::int16_t& gLastSalaryCertificate();
void resetFederalState();

// Sets gLastSalaryCertificate from the build's canton.
void SetSalaryCertificateCount();
// The highest salary-certificate sheet of a canton.
std::int16_t salaryCertificateCount(const QString& kanton);

// The pattern with the sheet number n put in: "{n}" n, "{n1}" n + 1, "{nn}" and "{nn1}" the
// same in two digits, "{L}" the n-th letter from A, "{x}" n as one hexadecimal digit (0 … F).
QString sheetText(const QString& pattern, int n);

// The sheet number of a group: its third character (a letter counts 0), or with two digits
// its second and third ("L03", "N12").
int sheetNumber(const QString& group, bool twoDigits);

}  // namespace federal
