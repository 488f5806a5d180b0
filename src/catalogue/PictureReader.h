#pragma once

#include "CommentStore.h"
#include "PictureExtensions.h"
#include "PictureList.h"

#include "core/Outcome.h"

#include <QString>
#include <QStringList>

namespace glimmora {

// Fills picture lists from the file system: folders (with or without subfolders), picture list
// files, the personal list files, dropped paths and command-line arguments. Unreadable folders
// and files give empty or partial lists without a message.
class PictureReader {
public:
    PictureReader(const PictureExtensions& extensions, CommentStore& comments);

    // The comments the reader files list comments in; the program's one comment store.
    CommentStore& comments() const { return comments_; }

    // Empties the list's entries and list-file entries, and the list comments.
    void clear(PictureList& list);

    // The folder's pictures sorted by path, then the pictures named by the picture list files
    // met in the folder. An empty folder text changes nothing.
    void readFolder(const QString& folder, bool withSubfolders, PictureList& list);

    // Reads a picture list file into the list's list-file entries (and appends the pictures it
    // read to the entries when append is set); returns whether any picture was added. Only
    // names of readable pictures are taken; relative names are relative to the list file's
    // folder. Comments of added pictures become list comments.
    bool readPictureList(const QString& file, PictureList& list, bool append);

    // The personal list files: one path a line, nothing else. Reading empties the list first;
    // when the list checks existence, only pictures that can be read are kept.
    void readPersonalList(const QString& file, PictureList& list);
    // An empty list deletes the file.
    Outcome writePersonalList(const QString& file, const PictureList& list);

    // Files and folders dropped on the window, in a list of kind DragAndDrop: pictures are
    // taken, folders read with their subfolders, picture list files read. Other files are
    // passed over rather than read whole: a dropped video could be gigabytes.
    PictureList readDropped(const QStringList& paths);

    // One plain command-line argument (already made absolute) added to the command-line list
    // (kind CommandLine): a file with the list extension adds all the pictures it names; a
    // picture is added unless it is listed already; a folder adds its pictures (with or without
    // subfolders) that are not listed yet, in the order of a folder read. Returns whether the
    // argument named a readable file or folder.
    bool addArgument(const QString& path, bool withSubfolders, PictureList& commandLineList);

    // The text of an exported picture list: each path, then "," and its comment when it has
    // one. Paths and comments holding separators are quoted, so the list reads back whole.
    QString exportText(const PathArray& pictures) const;
    // Writes the exported text to the file.
    Outcome exportList(const QString& file, const PathArray& pictures) const;

private:
    // Reads the folder into the list without emptying it first: drops and arguments read
    // folders into lists of their own and must not lose the list comments read before.
    void collectFolder(const QString& folder, bool withSubfolders, PictureList& list);

    const PictureExtensions& extensions_;
    CommentStore& comments_;
};

} // namespace glimmora
