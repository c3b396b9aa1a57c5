#pragma once

#include <QString>

#include <cstdint>
#include <memory>

// What the input and the navigation of the page window ask of the link handling, the check
// boxes, the branching and the field properties. Those parts install their implementation;
// until then, and in tests, the stand-ins apply: the link check lets the input move on, the
// others do nothing.
namespace forms {

class Eingaben;

class PageLinkParts {
 public:
  virtual ~PageLinkParts() = default;

  // The link check of the field being left: true keeps the input on it.
  virtual bool LinkCheckStays(const Eingaben& field);
  // Adapts the link states of the page after a calculation.
  virtual void LinkedFieldsAdapt(bool isMainForm, std::int16_t page);
  // Recolours the linked fields.
  virtual void LinkedFieldsColorChange();
  // Ticks the current check box and clears the others of its group.
  virtual void Eing_Checks();
  // Opens the pages linked to the current field.
  virtual void LinkedFormsLoad();
  // The chooser of the linked dialogs of a caption holding "|".
  virtual void LinkedFieldsRemoteLoad(const QString& caption);
  // The field properties of a field ("VA", "VN", "VR" and its index).
  virtual void VRPropRemoteLoad(const QString& kind, std::int16_t index);
};

PageLinkParts& pageLinkParts();
// Installs the parts (none: the stand-ins); returns the previous ones.
std::unique_ptr<PageLinkParts> setPageLinkParts(std::unique_ptr<PageLinkParts> parts);

}  // namespace forms
