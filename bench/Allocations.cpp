/*
 * Replaces the program's global operator new and delete so that allocations can be counted for
 * each thread. The forms of new funnel into one malloc-based helper, which adds to a thread-local
 * counter while counting is on. Starting sets the counter back to zero, and stopping returns the
 * total without clearing it.
 */
#include "Allocations.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace allocations {

namespace {
// Plain constants initialise both, so reading them inside operator new needs no allocation of its
// own.
thread_local bool counting = false;
thread_local long counted = 0;

void* allocate(std::size_t size, std::size_t alignment = 0) {
    // Counted before the memory is obtained, so a failed request counts too. Frees are not
    // subtracted.
    if (counting) ++counted;
    // malloc(0) may return null, which allocateOrThrow would take for a failure.
    if (size == 0) size = 1;
    // The default alignment of 0 lands here too, since malloc already suits every fundamental
    // type.
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64
    // = 128.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* allocateOrThrow(std::size_t size, std::size_t alignment = 0) {
    void* memory = allocate(size, alignment);
    if (!memory) throw std::bad_alloc();
    return memory;
}
}  // namespace

void startCounting() {
    counted = 0;
    counting = true;
}

long stopCounting() {
    counting = false;
    return counted;
}

}  // namespace allocations

// Every form of operator new of the program, and so of the game's library too, comes here.
void* operator new(std::size_t size) {
    return allocations::allocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return allocations::allocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocations::allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocations::allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocations::allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocations::allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocations::allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocations::allocate(size, static_cast<std::size_t>(alignment));
}

// Every delete can end in free, because both malloc and aligned_alloc return memory that free
// accepts.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
