#pragma once

#include "forms/PageContent.h"

#include <QByteArray>
#include <QPointF>
#include <QString>

#include <map>
#include <optional>

// The captions of a canton's generated pages: a readable table beside the page descriptions
// ("GE15Captions.txt"), one line per field whose meaning is known, "GHA A006  Début de
// l'exercice". A field without a line shows its code. The layout generator draws the caption,
// in two smaller lines where one is too short and cut with "…" only where two are too; the
// page window then shows a cut caption whole as the field's tool tip.
namespace forms {

class FieldCaptions {
 public:
  // The caption of a field that its page keeps but does not offer for input, because nothing
  // typed into it would be kept: the generated page hides the field and gives it no label.
  inline static const QString kNotOffered = QStringLiteral("-");

  // Reads the table (UTF-8): per line the page code, the field code ("A006", "N012",
  // "R003") and the caption; blank lines and lines starting with ";" are skipped. A caption
  // holds no "|" and only characters of Windows-1252. The error names the line.
  struct Parsed;
  static Parsed parse(const QByteArray& text);

  // The caption of the field of the page ("GHA", "A006"), or "".
  QString caption(const QString& pageCode, const QString& fieldCode) const;
  // The captions of one page by field code.
  std::map<QString, QString> page(const QString& pageCode) const;
  // Every entry by "page field" ("GHA A006").
  const std::map<QString, QString>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }

 private:
  std::map<QString, QString> entries_;
};

struct FieldCaptions::Parsed {
  FieldCaptions captions;
  QString error;  // empty when every line was read
};

// The table that belongs to the current page's description (GE15GHA.MMF: GE15Captions.txt
// beside it); empty when there is none or it does not read.
FieldCaptions CaptionsOfCurrentPage();

// The whole caption to show as tool tip at the point (mm on the page): over a field, or over
// a caption text that ends with "…", whose caption the page does not show whole. "" otherwise.
QString CaptionTip(const PageContent& content, const std::map<QString, QString>& pageCaptions, QPointF pageMm);

}  // namespace forms
