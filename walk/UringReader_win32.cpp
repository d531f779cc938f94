// Windows has no io_uring: the batch reader never starts, and every file
// is read file by file.
#include "walk/UringReader.h"

struct UringReader::Ring {};
void LimitUringReadsForTests(size_t) {}
UringReader::UringReader() = default;
UringReader::~UringReader() = default;
void UringReader::Stop() {}
bool UringReader::Start() { return false; }
bool UringReader::Read(ReadBatch&, VersionTextReader&) { return false; }
