// A small include tree for the window's tests, built in a temporary folder:
// crt with a top-level file and the entries alpha, beta (with beta\deep),
// api with Net and zeta, mfc with Grid, lib, _private and root files. File
// sizes and dates differ so that every sort kind shows its order.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTimeZone>

class LibraryFixture {
 public:
  LibraryFixture() {
    Write("StdTarn.h",
          "#include \"crt\\alpha\\a.h\"\r\n"
          "#include \"crt\\beta\\Beta.h\"\r\n"
          "#include <crt/alpha/B.cpp>\r\n"  // alpha again, after beta
          "#include \"crt\\CrtTop.h\"\r\n"  // a file, not an entry
          "#include \"api\\zeta\\z.h\"\r\n"
          "#include \"api\\Net\\n.h\"\r\n");
    Write("MfcTarn.h", "#include \"mfc\\Grid\\g.h\"\n");
    Write("crt/CrtTop.h", Sized("// top\n", 9), 2021, 5, 1);
    Write("crt/alpha/a.h", Sized("#define VERSION_A \"1.02\"\n", 100), 2020, 1,
          2);
    Write("crt/alpha/B.cpp", Sized("// source\n", 80), 2020, 2, 1);
    Write("crt/beta/Beta.h", Sized("#define VERSION_BETA\r\n  \"2.5\"\n", 1000),
          2019, 12, 31);
    Write("crt/beta/deep/d.h", Sized("// deep\n", 20), 2022, 7, 15);
    Write("crt/readme.txt", "not listed\n");
    Write("api/Net/n.h", "// net\n");
    Write("api/Net/n.cpp", "// net\n");
    Write("api/zeta/z.h", "// zeta\n");
    Write("mfc/Grid/g.h", "// grid\n");
    Write("lib/t.lib", QByteArray("\0\x01lib", 5));
    Write("_private/p.h", "// private\n");
    Write("root.h", "// root\n");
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
  // `text` padded with spaces to exactly `size` bytes (cut when longer).
  static QByteArray Sized(const char* text, int size) {
    QByteArray bytes(text);
    bytes.resize(size, ' ');
    return bytes;
  }

  QTemporaryDir m_dir;
};
