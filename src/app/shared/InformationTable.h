#pragma once

#include <QString>

namespace glimmora {

// The information texts of the picture formats as rich text for a label. Their lines are
// "Label:\tvalue", with as many tabs as a label needed on the old tab stops, which a label
// would not expand; a table keeps the values in one column whatever the width of the labels in
// the label's font, labelGap pixels right of the widest.
QString informationTable(const QString& tabbedText, int labelGap);

} // namespace glimmora
