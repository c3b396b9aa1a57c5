#pragma once

#include "core/Texts.h"

#include <QString>

namespace printing {

// The language text of a caption key, else the caption the control carries by design.
inline QString PrintCaption(const char* key, const char* design = nullptr) {
  const QString text = core::GetSprachText(QString::fromUtf8(key));
  if (!text.isEmpty()) return text;
  return QString::fromUtf8(design ? design : key);
}

}  // namespace printing
