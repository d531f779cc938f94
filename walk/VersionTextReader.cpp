// The buffer and the failure rule of VersionTextReader.
#include "walk/VersionTextReader.h"

VersionTextReader::VersionTextReader()
    : m_buffer(new char[VERSION_NEXT_READ]) {}

int VersionTextReader::Failed(int error) noexcept {
  try {
    m_scanner.Start(std::string_view());
  } catch (const std::bad_alloc&) {
  }
  m_scanner.Finish();
  return error;
}
