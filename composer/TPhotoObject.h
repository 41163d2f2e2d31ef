#pragma once

class QWidget;

// What a photo window needs of an object placed on its photo (balloons, picture objects):
// its control, the modified mark and the printing switch that hides guide outlines.
class TPhotoObject {
public:
    virtual ~TPhotoObject() = default;
    virtual QWidget* Control() = 0;
    virtual bool Modified() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual void SetPrinting(bool printing) = 0;
};
