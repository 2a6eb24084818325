#pragma once

#include <cstdint>
#include <string>

// What a flatbed does to a sheet on its glass. The defaults are a clean scan of a sheet laid
// square in the middle of the glass; Random() gives the spread of a day's work.
struct TScanConditions {
    static constexpr int MinDpi = 75;
    static constexpr int MaxDpi = 1200;

    int dpi = 600;
    bool colour = true;
    double skewDegrees = 0;  // the sheet turned about its centre, clockwise positive
    double offsetXMm = 0;    // the sheet's centre right of and below the glass's centre
    double offsetYMm = 0;
    bool upsideDown = false;     // laid head first
    double blurMicrons = 40;     // optics: the Gaussian's sigma on the glass
    double noise = 2;            // sensor noise, standard deviation in levels of 255
    double lightFalloff = 0.06;  // how much less light the darkest corner gets than the brightest
    int jpegQuality = 0;         // 0: no JPEG step; else the quality the scan is saved at
    double paperWhite = 0.94;    // the paper's brightness (1 = white)
    double paperWarmth = 0.03;   // how much less blue than red the paper sends back
    uint32_t seed = 1;

    // A believable scan: skew up to 3 degrees, anywhere on the glass, now and then upside down,
    // some blur, noise, uneven light and JPEG, paper a little off-white. The same seed, the same.
    static TScanConditions Random(uint32_t seed, int dpi, bool colour);
    // Resolutions whose pixel holds a whole number of page units (75, 100, 150, 200, 300, 600,
    // 1200, ...) within MinDpi..MaxDpi; false with a sentence for the person.
    static bool ValidDpi(int dpi, std::string& error);
};
