// The application icon, drawn as two 16-colour pixmaps.
#include "app/AppIcon.h"

#include <QPixmap>

#include "app/DialogTemplate.h"
#include "icons/tarnlib-16.xpm"
#include "icons/tarnlib-32.xpm"

QIcon LoadAppIcon(int id) {
  if (id != IDR_MAINFRAME) return QIcon();
  QIcon icon;
  icon.addPixmap(QPixmap(tarnlib_32_xpm));
  icon.addPixmap(QPixmap(tarnlib_16_xpm));
  return icon;
}
