#pragma once

#include <QString>

#include <QStringView>

#include <optional>

// The municipality list of a company window filled from the build's row of the shared
// municipality loader, with the client's municipality chosen.
namespace canton {

namespace verein {
struct GemeindenLader;
}

class frmBerechnung;

// Fills the window's combo (the model's columns and headers set by the caller) with the rows of
// the loader of `kanton` for the client's canton and year, in bold 8 pt, and selects the client's
// municipality (`VGmdID`); a failing query is shown with `procedure` and leaves the list empty.
// The cantonal multiplier the loader found for the year, where it reads one.
std::optional<double> FillCompanyMunicipalities(frmBerechnung& w, QStringView kanton, const QString& procedure);
// The same with the rows of the loader given.
std::optional<double> FillCompanyMunicipalities(frmBerechnung& w, const verein::GemeindenLader& lader, const QString& procedure);

// The text of a column of the chosen row of the window's list; "" with no row chosen or no such
// column.
QString chosenMunicipalityCell(const frmBerechnung& w, int column);

}  // namespace canton
