#pragma once

// Marks a text that a window shows in the technician's language. It is the plain literal here,
// for this layer knows no Qt; lupdate reads the marker as QT_TRANSLATE_NOOP, and the window
// translates the text under the same context where it shows it (TDisplayText).
#define SVC_TRANSLATE_NOOP(context, text) text
