#pragma once

#include <QString>

#include <optional>
#include <vector>

// The remembered commune choices: "|", place as found, "¦", postcode as found, "¦", chosen
// place, "¦", chosen postcode, per entry, all on the first line of wildcards.txt
// (Windows-1252). A value that was missing is recorded as "?".
namespace clientimport {

struct Wildcard {
  QString placeFound;
  QString postcodeFound;
  QString place;
  QString postcode;
};

class Wildcards {
 public:
  // The entries of a line; broken entries (not four parts) are left out.
  static Wildcards parse(const QString& line);
  QString line() const;

  // The first entry for the place and postcode as found (exactly, case-sensitive).
  std::optional<Wildcard> find(const QString& place, const QString& postcode) const;
  // Appends a choice; false (nothing kept) when a value holds a separator.
  bool add(const QString& placeFound, const QString& postcodeFound, const QString& place, const QString& postcode);

  const std::vector<Wildcard>& entries() const { return entries_; }

 private:
  std::vector<Wildcard> entries_;
};

// The file read: the one beside the user's settings when it exists, else one in the program
// folder; an empty set when neither exists.
QString wildcardsReadPath(const QString& userFolder, const QString& programFolder);
Wildcards readWildcards(const QString& path);
// Replaces the file beside the user's settings through a temporary file; nothing on
// success, else what failed.
std::optional<QString> writeWildcards(const Wildcards& wildcards, const QString& path);

}  // namespace clientimport
