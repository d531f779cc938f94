// Entry names found in a master header, and the entry selector's order.
#include "catalogue/EntryNames.h"

#include <QtTest>
#include <algorithm>

namespace {
QStringList ToList(const std::vector<std::string>& names) {
  QStringList list;
  for (const std::string& name : names) list << QString::fromStdString(name);
  return list;
}
}  // namespace

class EntryNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void masterHeaderNamesEntries_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("repeats once")
        << QByteArray(
               "#include \"crt\\alpha\\a.h\"\n#include \"crt\\alpha\\b.h\"\n"
               "#include \"crt\\beta\\c.h\"\n#include \"crt\\alpha\\d.h\"\n")
        << QStringList({"alpha", "beta"});
    QTest::newRow("slashes")
        << QByteArray("#include <crt/alpha/a.h>\n") << QStringList({"alpha"});
    QTest::newRow("mixed") << QByteArray("crt/alpha\\a.h crt\\beta/b.h\n")
                           << QStringList({"alpha", "beta"});
    QTest::newRow("file in category")
        << QByteArray("#include \"crt\\top.h\"\n#include <crt/x.h>\n")
        << QStringList();
    QTest::newRow("no separator left")
        << QByteArray("#include \"crt\\top.h\"") << QStringList();
    QTest::newRow("name stops at line end")
        << QByteArray("// crt\\note\n#include \"crt\\real\\r.h\"\n")
        << QStringList({"real"});
    QTest::newRow("empty name")
        << QByteArray("crt\\\\x.h crt\\ok\\y.h") << QStringList({"ok"});
    QTest::newRow("other category")
        << QByteArray("#include \"api\\win\\w.h\"") << QStringList();
    QTest::newRow("deeper folders")
        << QByteArray("crt\\Sub\\Deeper\\x.h") << QStringList({"Sub"});
    QTest::newRow("case kept") << QByteArray("crt\\Sub\\a.h crt\\sub\\b.h")
                               << QStringList({"Sub", "sub"});
  }
  void masterHeaderNamesEntries() {
    QFETCH(QByteArray, header);
    QFETCH(QStringList, names);
    QCOMPARE(ToList(FindEntryNames(header.constData(), "crt\\")), names);
  }

  void nothingToSearchGivesNoNames() {
    QVERIFY(FindEntryNames(nullptr, "crt\\").empty());
    QVERIFY(FindEntryNames("crt\\a\\b.h", nullptr).empty());
    QVERIFY(FindEntryNames("", "crt\\").empty());
  }

  void selectorOrderPutsMarkersFirst() {
    std::vector<std::string> items;
    for (const char* item : {"zeta", "crt\\beta", "<root>", "Alpha", "1st",
                             "<all>", "alpha", "_x", "api\\Net"}) {
      items.insert(items.begin() + EntryInsertIndex(items, item), item);
    }
    QCOMPARE(ToList(items),
             QStringList({"<all>", "<root>", "1st", "_x", "Alpha", "alpha",
                          "api\\Net", "crt\\beta", "zeta"}));
  }
};

QTEST_APPLESS_MAIN(EntryNamesTest)
#include "EntryNames_test.moc"
