#pragma once

#include <QString>

#include <vector>

// The return kinds under which a build's catalogue gives its pages their fields' icons: the
// generator lays out every page for all of them.
namespace gelayouts {

// The case flags of one return kind.
struct ReturnKind {
  bool Kapital = false;
  bool Verein = false;
  bool Steuerbefreit = false;
  bool Kollektiv = false;
  bool Ausser = false;
  bool Ausser2 = false;
  bool Korporation = false;
};

// The kinds of the canton's build ("GE", "GR", "SO", "LU", "FL", "BS", "ZH", "SH", "ZG", "BL", "OW", "TI", "BE", "UR", "GL", "TG", "AR", "SZ", "NE", "VS").
std::vector<ReturnKind> returnKinds(const QString& kanton);

// Sets the kind's flags on the return (core::Projekt).
template <class Return>
void applyKind(const ReturnKind& kind, Return& p) {
  p.Kapital = kind.Kapital;
  p.Verein = kind.Verein;
  p.Steuerbefreit = kind.Steuerbefreit;
  p.Kollektiv = kind.Kollektiv;
  p.Ausser = kind.Ausser;
  p.Ausser2 = kind.Ausser2;
  p.Korporation = kind.Korporation;
}

}  // namespace gelayouts
