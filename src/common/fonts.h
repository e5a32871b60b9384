#pragma once

// Registers the bundled Outfit and Inter fonts and hands their family names to
// the themes, once per process: true on the call that did it. A font that fails
// to load leaves the system's default family in its place: text still shows,
// only in another face.
bool loadBundledFonts();
