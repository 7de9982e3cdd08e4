#include "benchmarks/own_heap.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

// Replaces the program's `new` and `delete`, so that each block tells whether the program's own code asked
// for it: one whose caller lies in the program's own text. Templates that the program instantiates count as
// its own; what the C++ library's compiled code allocates for it (the growth of a string, for one) does not.

extern "C" char __executable_start;
extern "C" char etext;

namespace moss {
namespace {

/// Before each block, so that it stays aligned as the allocator aligns.
constexpr std::size_t header_bytes = alignof(std::max_align_t);

std::atomic<std::size_t> own_bytes = 0;

bool is_own_code(const void* caller) {
  return caller >= &__executable_start && caller < &etext;
}

void* take(std::size_t bytes, const void* caller) noexcept {
  auto* block = static_cast<unsigned char*>(std::malloc(bytes + header_bytes));
  if (!block) return nullptr;
  const bool is_own = is_own_code(caller);
  block[0] = is_own ? 1 : 0;
  if (is_own) own_bytes.fetch_add(::malloc_usable_size(block), std::memory_order_relaxed);
  return block + header_bytes;
}

void* take_or_throw(std::size_t bytes, const void* caller) {
  void* memory = take(bytes, caller);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void give_back(void* memory) noexcept {
  if (!memory) return;
  auto* block = static_cast<unsigned char*>(memory) - header_bytes;
  if (block[0] != 0) own_bytes.fetch_sub(::malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

std::size_t own_heap_bytes() {
  return own_bytes.load(std::memory_order_relaxed);
}

}  // namespace moss

// Aligned `new` and `delete` keep the C++ library's own, which pair with each other.

void* operator new(std::size_t bytes) {
  return moss::take_or_throw(bytes, __builtin_return_address(0));
}

void* operator new[](std::size_t bytes) {
  return moss::take_or_throw(bytes, __builtin_return_address(0));
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return moss::take(bytes, __builtin_return_address(0));
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return moss::take(bytes, __builtin_return_address(0));
}

void operator delete(void* memory) noexcept {
  moss::give_back(memory);
}

void operator delete[](void* memory) noexcept {
  moss::give_back(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  moss::give_back(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
  moss::give_back(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
  moss::give_back(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  moss::give_back(memory);
}
