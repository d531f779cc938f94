// The file context menu and the URLs it opens.
#include "app/FileMenu.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <string>

#include "catalogue/DialogTexts.h"
#include "catalogue/PathText.h"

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
  data->setText(QString::fromStdString(PathText(nativePath.toStdString())));
  data->setData(QStringLiteral("text/uri-list"),
                FileUrl(nativePath).toEncoded() + "\r\n");
  QGuiApplication::clipboard()->setMimeData(data);
}

namespace {

// Opens `url` and, when nothing could open it, says `failure` in a message
// box over `parent`'s window (not modal to the program, so the list stays
// in use).
void OpenOrSay(const UrlOpener& open, const QUrl& url,
               const std::string& failure, QWidget* parent) {
  if (open(url)) return;
  auto* box =
      new QMessageBox(QMessageBox::Warning, QString::fromUtf8(MESSAGE_CAPTION),
                      QString::fromStdString(failure), QMessageBox::Ok,
                      parent ? parent->window() : nullptr);
  box->setObjectName(QStringLiteral("OpenFailure"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace

QMenu* CreateFileMenu(const QByteArray& nativePath, const UrlOpener& open,
                      QWidget* parent) {
  auto* menu = new QMenu(parent);
  const std::string path = nativePath.toStdString();
  QAction* file = menu->addAction(QString::fromUtf8(MENU_OPEN), menu, [=] {
    OpenOrSay(open, FileUrl(nativePath), OpenFailureText(path), parent);
  });
  QAction* folder =
      menu->addAction(QString::fromUtf8(MENU_OPEN_FOLDER), menu, [=] {
        OpenOrSay(open, FileUrl(ContainingFolder(nativePath)),
                  OpenFolderFailureText(path), parent);
      });
  QAction* copy = menu->addAction(QString::fromUtf8(MENU_COPY_PATH), menu,
                                  [=] { CopyPath(nativePath); });
  for (QAction* action : {file, folder, copy})
    action->setEnabled(!nativePath.isEmpty());
  return menu;
}
