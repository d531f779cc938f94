// Looking for the bundled sample library in the usual places.
#include "app/SampleLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Builds a list of candidate folders and returns the first that exists, so their order is the
// priority; a folder's contents are not checked.
QString FindSampleLibrary() {
  // Qt can give this path only once the application object exists.
  const QString programDir = QCoreApplication::applicationDirPath();
  QStringList places = {
#ifdef TARN_INSTALLED_SAMPLE
      programDir + QStringLiteral("/" TARN_INSTALLED_SAMPLE),
#endif
      programDir + QStringLiteral("/examples/include"),
#ifdef TARN_SOURCE_SAMPLE
      QStringLiteral(TARN_SOURCE_SAMPLE),
#endif
  };
  for (const QString& place : places) {
    if (QFileInfo(place).isDir()) return QDir::cleanPath(place);
  }
  return QString();
}
