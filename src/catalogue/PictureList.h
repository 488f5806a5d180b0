#pragma once

#include "PathArray.h"

#include <QString>

namespace glimmora {

// What a list holds; the number is the kind the program has always used for it.
enum class ListKind : int {
    Folder = 1,
    NoFolder = 2,
    CommandLine = 3,
    SearchResult = 4,
    DuplicateNames = 5,
    DifferentNames = 6,
    SimilarPictures = 7,
    DragAndDrop = 8,
    Marked = 9,
};

// An ordered list of pictures, known by their full paths, with the selection the views keep in
// it and the pictures that list files met during a folder read named.
class PictureList {
public:
    explicit PictureList(ListKind kind = ListKind::Folder) : kind_(kind) {}

    ListKind kind() const { return kind_; }
    void setKind(ListKind kind) { kind_ = kind; }

    PathArray& entries() { return entries_; }
    const PathArray& entries() const { return entries_; }
    PathArray& selection() { return selection_; }
    const PathArray& selection() const { return selection_; }
    PathArray& listFileEntries() { return listFileEntries_; }
    const PathArray& listFileEntries() const { return listFileEntries_; }

    // When set, reading a personal list file keeps only files that exist.
    bool checkExistence() const { return checkExistence_; }
    void setCheckExistence(bool check) { checkExistence_ = check; }

    int count() const { return entries_.count(); }

    // Empties the entries and list-file entries; the selection stays.
    void clear();
    // Removes the path from the selection and every place in the entries.
    void remove(const QString& path);
    void selectOnly(const QString& path);
    // The selected pictures in the order of the list.
    QStringList selectedInListOrder() const;

    // The title line above the views; folder is the current folder for folder lists.
    QString title(const QString& folder = {}) const;

private:
    ListKind kind_;
    PathArray entries_;
    PathArray selection_;
    PathArray listFileEntries_;
    bool checkExistence_ = true;
};

// The pictures the commands of a selection work on: those of the action list when it holds any,
// else the selection of the current list in list order.
QStringList picturesToWorkOn(const PictureList& actionList, const PictureList& current);

} // namespace glimmora
