#pragma once

#include <QWidget>

#include <memory>

// The corporations' tax computation window of the builds that have one, installed by the build
// so that the computation command and the print run reach it.
namespace canton {

class KorporationsFenster {
 public:
  virtual ~KorporationsFenster() = default;
  // Loads the window for the open return and shows it modally.
  virtual void Zeigen(QWidget* parent) const = 0;
  // Loads the window and prints or previews its computation; true when it went to the printer.
  virtual bool Drucken(QWidget* parent, bool printOnly) const = 0;
};

// The build's window; nothing before a build installs one.
const KorporationsFenster* korporationsFenster();
// Installs it and returns the previous one.
std::unique_ptr<KorporationsFenster> setKorporationsFenster(std::unique_ptr<KorporationsFenster> fenster);

}  // namespace canton
