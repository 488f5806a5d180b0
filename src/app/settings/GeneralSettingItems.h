#pragma once

#include "SettingItem.h"

#include <QList>

namespace glimmora {

// The options of the general settings page, group by group in the order the page shows them.
QList<SettingItem> generalSettingItems();

} // namespace glimmora
