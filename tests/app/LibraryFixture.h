// The shared small include tree (tests/support/LibraryLayout.h), built in a
// temporary folder for the window's tests.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTimeZone>

#include "tests/support/LibraryLayout.h"

class LibraryFixture {
 public:
  LibraryFixture() {
    for (const LibraryFile& file : LibraryLayout()) {
      Write(QString::fromUtf8(file.path),
            QByteArray::fromStdString(file.content), file.year, file.month,
            file.day);
    }
  }

  QString Path() const { return m_dir.path(); }
  QByteArray NativePath() const { return QFile::encodeName(m_dir.path()); }

  // Writes `content` to `relative`, last written at noon local time of the
  // given day when a year is given.
  void Write(const QString& relative, const QByteArray& content, int year = 0,
             int month = 1, int day = 1) {
    const QString path = m_dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.flush();  // a later flush would stamp the file with "now" again
    if (year) {
      file.setFileTime(QDateTime(QDate(year, month, day), QTime(12, 0)),
                       QFileDevice::FileModificationTime);
    }
  }

 private:
  QTemporaryDir m_dir;
};
