// The file context menu and the URLs it opens.
#include "app/FileMenu.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>

#include "text/QuotedName.h"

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

void CopyPath(const QByteArray& nativePath) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(
      QuotedName(nativePath.toStdString(), NameQuoting::WhenNeeded)));
  data->setData(QStringLiteral("text/uri-list"),
                FileUrl(nativePath).toEncoded() + "\r\n");
  QGuiApplication::clipboard()->setMimeData(data);
}

namespace {

// Opens `path` and, when nothing could open it, says so in a message box
// over `parent`'s window (not modal to the program, so the list stays in
// use).
void OpenOrSay(const UrlOpener& open, const QByteArray& path,
               QWidget* parent) {
  if (open(FileUrl(path))) return;
  auto* box = new QMessageBox(
      QMessageBox::Warning, QStringLiteral("tarnlib"),
      QObject::tr("Cannot open %1: no application is set up to open it.")
          .arg(QString::fromStdString(
              QuotedName(path.toStdString(), NameQuoting::WhenNeeded))),
      QMessageBox::Ok, parent ? parent->window() : nullptr);
  box->setObjectName(QStringLiteral("OpenFailure"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace

QMenu* CreateFileMenu(const QByteArray& nativePath, const UrlOpener& open,
                      QWidget* parent) {
  auto* menu = new QMenu(parent);
  QAction* file = menu->addAction(QObject::tr("Open"), menu,
                                  [=] { OpenOrSay(open, nativePath, parent); });
  QAction* folder = menu->addAction(
      QObject::tr("Open Containing Folder"), menu,
      [=] { OpenOrSay(open, ContainingFolder(nativePath), parent); });
  QAction* copy = menu->addAction(QObject::tr("Copy Path"), menu,
                                  [=] { CopyPath(nativePath); });
  for (QAction* action : {file, folder, copy})
    action->setEnabled(!nativePath.isEmpty());
  return menu;
}
