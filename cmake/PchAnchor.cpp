// Compiled only to give the shared precompiled header of its kind a target of its own.
