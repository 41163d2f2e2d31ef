#pragma once

#include <QImage>
#include <cstddef>
#include <memory>
#include <mutex>

// Keeps the pixel memory of the last released picture for the next one of the same or a
// smaller size. A fresh allocation of a large picture costs 5-25 ms in page faults, which a
// loop decoding many photos would pay each time. Pictures may outlive the pool and may be
// released on any thread.
class TPixelBufferPool : public std::enable_shared_from_this<TPixelBufferPool> {
public:
    // Buffers above this many bytes are freed, not kept.
    static constexpr std::size_t MaxKeptBytes = std::size_t(256) << 20;
    // Smaller pictures are plain QImages: their allocation is cheap.
    static constexpr std::size_t MinPooledBytes = std::size_t(1) << 20;

    ~TPixelBufferPool();
    // A picture of the given size in the standard row layout whose memory comes from the pool
    // (or a new allocation). Pixels are not initialised, row padding is zeroed. Null image
    // when the memory is not available.
    QImage Image(int width, int height, QImage::Format format);
    // Frees the kept buffer.
    void Trim();
    // Asks for 2 MB pages on the whole 2 MB-aligned part of [memory, memory + bytes): a
    // fresh large buffer otherwise takes one page fault per 4 KB, which costs about 20 us
    // each in a virtual machine (a third of a quality-100 encode). Advice only.
    static void AdviseHugePages(void* memory, std::size_t bytes);

private:
    struct TLease;
    static void Release(void* lease);
    static unsigned char* Allocate(std::size_t size, std::size_t& capacity);
    void GiveBack(unsigned char* buffer, std::size_t capacity);

    std::mutex FMutex;
    unsigned char* FKept = nullptr;
    std::size_t FKeptCapacity = 0;
};
