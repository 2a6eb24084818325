#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/vprinter/interpreter/TJobBytes.h"
#include "tests/vprinter/interpreter/TRecordingEffects.h"
#include "vprinter/interp/TJobInterpreter.h"
#include "vprinter/interp/TPageModel.h"
#include "vprinter/render/TRenderedPage.h"

// Pages come from hand-made job bytes through the interpreter, so they are the pages the
// printer really keeps.
inline TPageModel PrintPage(TJobBytes job) {
    job.Eject();
    TRecordingEffects effects;
    TJobInterpreter interpreter(effects);
    interpreter.Feed(job.Bytes());
    interpreter.Finish();
    for (const TRefusal& refusal : effects.refusals) {
        ADD_FAILURE() << "the job was refused: " << refusal.reason;
    }
    if (effects.pages.size() != 1) {
        ADD_FAILURE() << effects.pages.size() << " pages came out";
        return TPageModel{};
    }
    return effects.pages.back();
}

// How much darker than the bare paper a pixel is, summed over its channels.
inline int Darkness(const TRenderedPage& page, int px, int py) {
    const int64_t u = page.UnitsPerPixel();
    const TRgb bare =
        page.layout.Background(page.window.x + px * u + u / 2, page.window.y + py * u + u / 2);
    const TRgb seen = page.image.At(px, py);
    return (bare.r - seen.r) + (bare.g - seen.g) + (bare.b - seen.b);
}

// Darkness-weighted mean column (pixel centres at +0.5) in columns [x0, x1), rows [y0, y1).
inline double InkCentroidX(const TRenderedPage& page, int x0, int x1, int y0, int y1) {
    double sum = 0;
    double weighted = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int d = Darkness(page, x, y);
            sum += d;
            weighted += d * (x + 0.5);
        }
    }
    return sum > 0 ? weighted / sum : -1.0;
}
