// The file context menu and the URLs it opens.
#include "app/FileMenu.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>

#include "app/DisplayText.h"

bool OpenWithDesktop(const QUrl& url) { return QDesktopServices::openUrl(url); }

QUrl FileUrl(const QByteArray& nativePath) {
  if (nativePath.isEmpty()) return QUrl();
  // Percent-encoding keeps bytes that are not UTF-8 as they are, where a
  // decoded QString would replace them.
  return QUrl::fromEncoded("file://" + nativePath.toPercentEncoding("/"),
                           QUrl::StrictMode);
}

QByteArray ContainingFolder(const QByteArray& nativePath) {
  const qsizetype slash = nativePath.lastIndexOf('/');
  if (slash < 0) return ".";
  if (slash == 0) return "/";
  return nativePath.left(slash);
}

QMenu* CreateFileMenu(const QByteArray& nativePath, const UrlOpener& open,
                      QWidget* parent) {
  auto* menu = new QMenu(parent);
  QAction* file = menu->addAction(QObject::tr("Open"), menu,
                                  [=] { open(FileUrl(nativePath)); });
  QAction* folder =
      menu->addAction(QObject::tr("Open Containing Folder"), menu,
                      [=] { open(FileUrl(ContainingFolder(nativePath))); });
  QAction* copy = menu->addAction(QObject::tr("Copy Path"), menu, [=] {
    QGuiApplication::clipboard()->setText(
        ToDisplayText(nativePath.constData()));
  });
  for (QAction* action : {file, folder, copy})
    action->setEnabled(!nativePath.isEmpty());
  return menu;
}
