// An undo step that changes the file name of the window's document. Opening a
// file pushes one with the rows it reads, so that undoing the open gives back
// the name of the rows it gives back: a save after it writes them where they
// came from (or asks where), never over the file just opened.
#pragma once

#include <QString>
#include <QUndoCommand>

#include <functional>
#include <utility>

namespace analyse {

class FileNameCommand : public QUndoCommand {
public:
    // Sets `fileName` to `newName` when done, back when undone; then calls `changed`.
    FileNameCommand(QString& fileName, QString newName, std::function<void()> changed)
        : fileName_(fileName), other_(std::move(newName)), changed_(std::move(changed)) {}

    void redo() override { Swap(); }
    void undo() override { Swap(); }

private:
    void Swap() {
        std::swap(fileName_, other_);
        changed_();
    }

    QString& fileName_;
    QString other_;  // the name it does not hold now
    std::function<void()> changed_;
};

}  // namespace analyse
