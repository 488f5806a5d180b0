#pragma once

#include "PictureList.h"

namespace glimmora {

// The marked pictures are the entries of the marked list (kind Marked). These are its commands,
// each returning whether the marked list changed, so that the views are refreshed only then,
// and the rules that enable them.

// "Set marker": appends each selected picture that is not marked yet.
bool setMarker(PictureList& marked, const PathArray& selection);
// "Reset marker": removes each selected picture from the marked list.
bool resetMarker(PictureList& marked, const PathArray& selection);
// "Reverse marker": unmarks the selected pictures that are marked and marks the others.
bool reverseMarker(PictureList& marked, const PathArray& selection);
// "Select all": marks every picture of the list.
bool markAll(PictureList& marked, const PathArray& pictures);
// "Unselect all": unmarks every picture of the list.
bool unmarkAll(PictureList& marked, const PathArray& pictures);
// "Reset list": empties the marked list.
bool resetMarkedList(PictureList& marked);

// Set, reset and reverse work on the selection of a list other than the marked list itself,
// and only while markers are in use.
bool canChangeMarkers(const PictureList& current, bool markersInUse);
// Some picture of the list is not marked.
bool canMarkAll(const PictureList& marked, const PathArray& pictures);
// Some picture of the list is marked.
bool canUnmarkAll(const PictureList& marked, const PathArray& pictures);
bool canResetMarkedList(const PictureList& marked);

} // namespace glimmora
