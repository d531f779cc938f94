// Icon resource 128: the application icon in 32 x 32 and 16 x 16.
#pragma once

#include <QIcon>

// The icon with resource id `id`; a null icon for an id that has none.
QIcon LoadAppIcon(int id);
