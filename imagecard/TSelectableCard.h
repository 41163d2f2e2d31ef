#pragma once

#include <QString>

// What the card list needs of a card: its selection state and number, whether its picture
// loaded, and its file. Unselecting a card also drops its selection number.
class TSelectableCard {
public:
    virtual ~TSelectableCard() = default;
    virtual bool Selected() const = 0;
    virtual void SetSelected(bool selected) = 0;
    virtual int SelectionNumber() const = 0;
    virtual void SetSelectionNumber(int number) = 0;
    virtual bool ErrorState() const = 0;
    virtual QString Filename() const = 0;
};
