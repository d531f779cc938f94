// The empty list's note.
#include "app/EmptyNote.h"

#include <cerrno>
#include <cstring>

#include "app/DisplayText.h"

namespace {

QString FolderReason(const FolderCheck& check) {
  switch (check.fault) {
    case FolderFault::EMPTY:
      return QStringLiteral("No include folder given");
    case FolderFault::MISSING:
      return QStringLiteral("does not exist");
    case FolderFault::NOT_FOLDER:
      return QStringLiteral("is not a folder");
    case FolderFault::UNREADABLE:
      if (check.error == EACCES || check.error == EPERM || check.error == 0)
        return QStringLiteral("permission denied");
      return QString::fromLocal8Bit(std::strerror(check.error));
    case FolderFault::NONE:
      break;
  }
  return QString();
}

}  // namespace

QString EmptyListNote(const FolderCheck& check, const std::string& includeDir) {
  if (check.fault == FolderFault::NONE)
    return QStringLiteral("No files in this category");
  if (check.fault == FolderFault::EMPTY) return FolderReason(check);
  return ToDisplayText(includeDir) + QStringLiteral(": ") + FolderReason(check);
}
