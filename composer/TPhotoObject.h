#pragma once

class QWidget;

// What a photo window needs of an object placed on its photo (balloons, picture objects):
// its control, the modified mark, the printing switch that hides guide outlines and its
// place in the stacking order (0 at the bottom).
class TPhotoObject {
public:
    virtual ~TPhotoObject() = default;
    virtual QWidget* Control() = 0;
    virtual bool Modified() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual void SetPrinting(bool printing) = 0;
    virtual int Sequence() const = 0;
    virtual void SetSequence(int sequence) = 0;
};
