// A byte buffer of the formatted scanner that lives on the stack while it is
// small and moves to the heap when a scan needs more, keeping its content.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>

template <size_t kInline>
class ScanBuffer {
 public:
  ScanBuffer() = default;
  ScanBuffer(const ScanBuffer&) = delete;
  ScanBuffer& operator=(const ScanBuffer&) = delete;

  char* data() { return m_data; }
  const char* data() const { return m_data; }
  size_t capacity() const { return m_capacity; }
  // Makes room for at least n bytes, keeping the bytes held so far; returns
  // the (possibly moved) data. Grows by at least doubling, so a run of small
  // insertions costs amortised linear time.
  char* Reserve(size_t n) {
    if (n <= m_capacity) return m_data;
    if (n < 2 * m_capacity) n = 2 * m_capacity;
    auto larger = std::make_unique_for_overwrite<char[]>(n);
    std::memcpy(larger.get(), m_data, m_capacity);
    m_heap = std::move(larger);
    m_data = m_heap.get();
    m_capacity = n;
    return m_data;
  }

 private:
  char m_inline[kInline];
  std::unique_ptr<char[]> m_heap;
  char* m_data = m_inline;
  size_t m_capacity = kInline;
};
