#pragma once

namespace shell {

// Records the serial letters' smart document of the word processor for the current user,
// once, and only where Word 2003, 2007 or 2010 is installed. The word processor's check of
// smart-document manifests is never switched off.
void RegisterSmartDocument();

}  // namespace shell
