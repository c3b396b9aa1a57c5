#pragma once

#include <QString>

#include <cstdint>

// The contents of the Code 128 and Code 39 page codes by canton and page.
namespace exchange {

// The Code 128 content for a placeholder name ("CODE1281.WMF") on a page number; the page key
// defaults to the current page ("G2A"). Empty when no rule gives the page a code.
QString code128Content(const QString& pictureName, std::int16_t pageNumber, const QString& text, const QString& pageKey);

// The Code 39 content for a placeholder name ("CODE391.WMF") of the current page on a page
// number (the barcode sheet's number on its continuation sheets).
QString code39Content(const QString& pictureName, std::int16_t pageNumber);

}  // namespace exchange
