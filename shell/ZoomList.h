#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// The entries of the main window's zoom list and the zoom each gives.
namespace shell {

// "<Seitenbreite>" (French "<Largeur>", Italian "<Larghezza di pagina>"), "50%" … "300%",
// "+5%", "-5%".
QStringList ZoomEntries(std::int16_t language);
// The zoom, 20 to 400, of a chosen entry: ±5 from the current zoom, the fitted page width
// for a page-width entry of any language, else the number the entry starts with.
std::int16_t ZoomFromEntry(const QString& entry, std::int16_t current, const std::function<std::int16_t()>& pageWidth);
// The zoom, 20 to 400, of a typed number.
std::int16_t ZoomFromTyped(const QString& text);

}  // namespace shell
