// The checked output on Windows: a pipe whose reader went away ends the run
// quietly with status 0, whichever of the system's closed-pipe codes the
// write gets; a handle that refuses writes is still a failure.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cerrno>
#include <string>

#include "cli/CheckedOutput.h"

namespace {

// A write handle whose reader is gone, made one of the ways a pipe closes.
enum class Closing {
  AnonymousReaderClosed,
  NamedClientClosed,
  ServerDisconnected
};

// Makes the pipe; returns the write end, or INVALID_HANDLE_VALUE.
HANDLE ClosedPipe(Closing closing) {
  if (closing == Closing::AnonymousReaderClosed) {
    HANDLE reader;
    HANDLE writer;
    if (!CreatePipe(&reader, &writer, nullptr, 0)) return INVALID_HANDLE_VALUE;
    CloseHandle(reader);
    return writer;
  }
  const std::wstring name = L"\\\\.\\pipe\\tarnlib-checked-output-" +
                            std::to_wstring(GetCurrentProcessId()) + L"-" +
                            std::to_wstring(static_cast<int>(closing));
  const HANDLE server =
      CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND,
                       PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
  if (server == INVALID_HANDLE_VALUE) return server;
  const HANDLE client = CreateFileW(name.c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
  if (client == INVALID_HANDLE_VALUE) {
    CloseHandle(server);
    return INVALID_HANDLE_VALUE;
  }
  if (closing == Closing::ServerDisconnected) DisconnectNamedPipe(server);
  CloseHandle(client);
  return server;
}

TEST(CheckedOutputWindows, EveryClosedPipeEndsQuietly) {
  const struct {
    Closing closing;
    const char* label;
  } cases[] = {
      {Closing::AnonymousReaderClosed, "anonymous pipe, reader closed"},
      {Closing::NamedClientClosed, "named pipe, client closed"},
      {Closing::ServerDisconnected, "named pipe, disconnected"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const HANDLE writer = ClosedPipe(c.closing);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE) << GetLastError();
    // What the system says to a plain write, for the record of a failure.
    DWORD written = 0;
    const BOOL plain = WriteFile(writer, "x", 1, &written, nullptr);
    const DWORD code = plain ? 0 : GetLastError();
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(writer),
                                   _O_WRONLY | _O_BINARY);
    ASSERT_GE(fd, 0);
    CheckedOutput out(fd);
    out.Write(std::string(200000, 'x'));  // more than the buffer holds
    EXPECT_EQ(out.Error(), EPIPE) << "system code " << code;
    EXPECT_EQ(FinishOutput(out, 7), 0) << "system code " << code;
    _close(fd);
  }
}

TEST(CheckedOutputWindows, RefusedHandleIsNotAClosedPipe) {
  // A handle open for reading only: a real failure, reported as one.
  const HANDLE reader = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(reader),
                                 _O_RDONLY | _O_BINARY);
  ASSERT_GE(fd, 0);
  CheckedOutput out(fd);
  out.Write(std::string(200000, 'x'));
  EXPECT_EQ(out.Error(), EBADF);
  _close(fd);
}

}  // namespace
