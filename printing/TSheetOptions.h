#pragma once

// How a contact sheet lays out its photos: the six report options.
struct TSheetOptions {
    enum TOrientation { otBestFit = 0, otLandscape = 1, otPortrait = 2 };

    int ImagesPerPage = 1;
    bool DrawImageName = true;
    bool DrawFrame = false;
    bool StretchImage = false;
    bool ScaleImage = false;
    int OrientationType = otBestFit;

    bool AutoRotate() const { return OrientationType == otBestFit; }
    // Best fit prints in portrait and turns the photos instead.
    bool Landscape() const { return OrientationType == otLandscape; }
};
