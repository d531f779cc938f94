// The context menu of a file in the list: open it with the desktop's default
// application, open the folder that holds it, or copy its full path. The menu
// only reads the path it is given; it changes nothing in the list.
#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>

class QMenu;
class QWidget;

// Hands a URL to the desktop; false when nothing could open it.
using UrlOpener = std::function<bool(const QUrl&)>;

// The desktop's own opener (QDesktopServices::openUrl).
bool OpenWithDesktop(const QUrl& url);

// A file URL for `nativePath` (operating-system bytes, kept exactly through
// percent-encoding); an empty URL for an empty path.
QUrl FileUrl(const QByteArray& nativePath);

// The folder part of `nativePath`: everything before its last "/" ("/" for a
// file in the root folder, "." when there is no "/").
QByteArray ContainingFolder(const QByteArray& nativePath);

// Puts `nativePath` on the clipboard: as text that a shell reads back as the
// very file (PathText, catalogue/PathText.h) and, with its exact bytes, as a
// text/uri-list file URL.
void CopyPath(const QByteArray& nativePath);

// A new menu (owned by `parent`) with "Open", "Open Containing Folder" and
// "Copy Path" for the file `nativePath`; its actions are disabled when the
// path is empty. When nothing can open the file or its folder, a message
// box over `parent`'s window says so.
QMenu* CreateFileMenu(const QByteArray& nativePath, const UrlOpener& open,
                      QWidget* parent);
