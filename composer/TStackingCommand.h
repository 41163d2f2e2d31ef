#pragma once

#include <QUndoCommand>
#include <map>

class TFPhotoWindow;

// A change of the stacking order (send to back, bring to front): every object's rank, by
// object id, before and after.
class TStackingCommand : public QUndoCommand {
public:
    TStackingCommand(TFPhotoWindow* window, const std::map<int, int>& before,
                     const std::map<int, int>& after, const QString& text);

    void undo() override;
    void redo() override;

private:
    TFPhotoWindow* FWindow;
    std::map<int, int> FBefore;
    std::map<int, int> FAfter;
};
