/*
 * Keeps settings keys in one flat ordered map instead of nested nodes. Paths are normalised and
 * then folded to form the map key, while the entry itself keeps the spelling to show; value names
 * are folded the same way but not normalised. Subkeys are found by prefix in the map's order, so
 * each lookup and change has to build its key through the same two steps.
 */
#include "platform/SettingsTree.h"

namespace platform {

QString SettingsTree::normalisedPath(const QString& path) {
  // Most paths are normal already and are shared as they are.
  bool normalAlready = !path.startsWith(QLatin1Char('\\')) && !path.endsWith(QLatin1Char('\\'));
  for (qsizetype i = 0; normalAlready && i < path.size(); ++i) {
    const QChar c = path.at(i);
    // Reading at(i - 1) is in range: a path that starts with a backslash never enters the loop.
    normalAlready = c != QLatin1Char('/') && !(c == QLatin1Char('\\') && path.at(i - 1) == QLatin1Char('\\'));
  }
  if (normalAlready) return path;
  // Else one pass: "/" counts as "\\", and empty levels (leading, doubled or trailing
  // separators) are dropped.
  QString normal;
  normal.reserve(path.size());
  for (QChar c : path) {
    if (c == QLatin1Char('/')) c = QLatin1Char('\\');
    // "/a//b/" becomes "a\b\" here; as doubled separators are dropped, at most one is left to chop
    // at the end.
    if (c == QLatin1Char('\\') && (normal.isEmpty() || normal.back() == QLatin1Char('\\'))) continue;
    normal.append(c);
  }
  if (normal.endsWith(QLatin1Char('\\'))) normal.chop(1);
  return normal;
}

QString SettingsTree::fold(const QString& text) {
  // Unicode case folding is slow; for plain ASCII it is the ASCII lower case.
  bool ascii = true;
  bool lower = true;
  for (const QChar c : text) {
    if (c.unicode() >= 0x80) {
      ascii = false;
      break;
    }
    if (c.unicode() >= 'A' && c.unicode() <= 'Z') lower = false;
  }
  // One character outside ASCII sends the whole text through Unicode folding.
  if (!ascii) return text.toCaseFolded();
  if (lower) return text;
  QString folded = text;
  for (QChar& c : folded)
    if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(c.unicode() + ('a' - 'A'));
  return folded;
}

std::optional<QString> SettingsTree::value(const QString& key, const QString& name) const {
  const auto k = keys_.find(fold(normalisedPath(key)));
  if (k == keys_.end()) return std::nullopt;
  const auto v = k->second.values.find(fold(name));
  if (v == k->second.values.end()) return std::nullopt;
  return v->second.text;
}

bool SettingsTree::keyExists(const QString& key) const {
  const QString folded = fold(normalisedPath(key));
  if (folded.isEmpty()) return true;
  return keys_.contains(folded) || hasSubkeys(key);
}

bool SettingsTree::hasSubkeys(const QString& key) const {
  const QString folded = fold(normalisedPath(key));
  // The closing separator keeps siblings apart: "a\bc" starts with "a\b" but not with "a\b\".
  const QString prefix = folded.isEmpty() ? QString() : folded + QLatin1Char('\\');
  // Keys sharing a prefix lie together in the order, so looking at the first one not below it is
  // enough.
  const auto it = keys_.lower_bound(prefix);
  return it != keys_.end() && it->first.startsWith(prefix) && it->first != folded;
}

SettingsTree::Key& SettingsTree::ensureKey(const QString& path) {
  const QString normal = normalisedPath(path);
  // Every level exists on its own, as the registry creates them.
  const QStringList parts = normal.split(QLatin1Char('\\'));
  QString level;
  for (const QString& part : parts) {
    // "A\B\C" is handled as "A", "A\B", "A\B\C", so a parent is in the map before its child looks
    // it up.
    level = level.isEmpty() ? part : level + QLatin1Char('\\') + part;
    const QString folded = fold(level);
    if (!keys_.contains(folded)) {
      // A new level keeps the spelling of its stored parent.
      const auto parentEnd = level.lastIndexOf(QLatin1Char('\\'));
      QString spelled = level;
      if (parentEnd > 0) {
        const auto parent = keys_.find(fold(level.left(parentEnd)));
        // With "SOFTWARE" stored, creating "software\New" stores the path "SOFTWARE\New".
        if (parent != keys_.end()) spelled = parent->second.path + level.mid(parentEnd);
      }
      keys_.emplace(folded, Key{spelled, {}});
    }
  }
  // The last level equals the whole path, so the loop has made sure that this entry exists.
  return keys_.at(fold(normal));
}

void SettingsTree::setValue(const QString& key, const QString& name, const QString& text) {
  Key& k = ensureKey(key);
  const QString folded = fold(name);
  if (auto v = k.values.find(folded); v != k.values.end())
    v->second.text = text;
  else
    k.values.emplace(folded, Value{name, text});
}

void SettingsTree::createKey(const QString& key) {
  // An empty path still splits into one empty part, for which ensureKey would add a nameless key.
  if (!normalisedPath(key).isEmpty()) ensureKey(key);
}

bool SettingsTree::deleteValue(const QString& key, const QString& name) {
  const auto k = keys_.find(fold(normalisedPath(key)));
  return k != keys_.end() && k->second.values.erase(fold(name)) > 0;
}

bool SettingsTree::deleteKey(const QString& key) {
  const QString folded = fold(normalisedPath(key));
  // Removing a key that has subkeys would leave them without their parent level.
  if (folded.isEmpty() || !keys_.contains(folded) || hasSubkeys(key)) return false;
  keys_.erase(folded);
  return true;
}

}  // namespace platform
