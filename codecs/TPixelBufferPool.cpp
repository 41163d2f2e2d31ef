#include "TPixelBufferPool.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

struct TPixelBufferPool::TLease {
    std::shared_ptr<TPixelBufferPool> Pool;
    unsigned char* Buffer;
    std::size_t Capacity;
};

TPixelBufferPool::~TPixelBufferPool() {
    std::free(FKept);
}

QImage TPixelBufferPool::Image(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0)
        return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Qt's own layout: rows padded to 32 bits.
    const qsizetype bytesPerLine = ((qsizetype(width) * depth + 31) / 32) * 4;
    const std::size_t size = std::size_t(bytesPerLine) * std::size_t(height);

    const qsizetype used = qsizetype(width) * depth / 8;
    if (size < MinPooledBytes) {
        QImage image(width, height, format);
        if (!image.isNull() && used < bytesPerLine)
            for (int y = 0; y < height; ++y)
                std::memset(image.scanLine(y) + used, 0, std::size_t(bytesPerLine - used));
        return image;
    }

    unsigned char* buffer = nullptr;
    std::size_t capacity = 0;
    {
        std::lock_guard<std::mutex> lock(FMutex);
        // A much larger kept buffer is not lent out: the picture would hold it all its life.
        if (FKept && FKeptCapacity >= size && FKeptCapacity / 2 <= size) {
            buffer = FKept;
            capacity = FKeptCapacity;
            FKept = nullptr;
            FKeptCapacity = 0;
        }
    }
    if (!buffer) {
        buffer = Allocate(size, capacity);
        if (!buffer)
            return {};
    }
    if (used < bytesPerLine)
        for (int y = 0; y < height; ++y)
            std::memset(buffer + y * bytesPerLine + used, 0, std::size_t(bytesPerLine - used));

    auto* lease = new TLease{shared_from_this(), buffer, capacity};
    QImage image(buffer, width, height, bytesPerLine, format, &TPixelBufferPool::Release, lease);
    if (image.isNull()) {
        Release(lease);
        return {};
    }
    return image;
}

unsigned char* TPixelBufferPool::Allocate(std::size_t size, std::size_t& capacity) {
    // Large pictures in 2 MB pages: a first decode otherwise spends a good part of its time
    // in one page fault per 4 KB (72 MB for a 24 MP photo), more so in a virtual machine.
    constexpr std::size_t huge = std::size_t(2) << 20;
    if (size >= 2 * huge) {
        capacity = (size + huge - 1) / huge * huge;
        void* memory = std::aligned_alloc(huge, capacity);
        if (memory) {
            AdviseHugePages(memory, capacity);
            return static_cast<unsigned char*>(memory);
        }
    }
    capacity = size;
    return static_cast<unsigned char*>(std::malloc(size));
}

void TPixelBufferPool::AdviseHugePages(void* memory, std::size_t bytes) {
    constexpr std::uintptr_t huge = std::uintptr_t(2) << 20;
    const std::uintptr_t start =
        (reinterpret_cast<std::uintptr_t>(memory) + huge - 1) & ~(huge - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(memory) + bytes) & ~(huge - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE); // failure is harmless
}

void TPixelBufferPool::Trim() {
    std::lock_guard<std::mutex> lock(FMutex);
    std::free(FKept);
    FKept = nullptr;
    FKeptCapacity = 0;
}

void TPixelBufferPool::Release(void* lease) {
    auto* l = static_cast<TLease*>(lease);
    l->Pool->GiveBack(l->Buffer, l->Capacity);
    delete l;
}

void TPixelBufferPool::GiveBack(unsigned char* buffer, std::size_t capacity) {
    if (capacity > MaxKeptBytes) {
        std::free(buffer);
        return;
    }
    std::lock_guard<std::mutex> lock(FMutex);
    // Keep the larger of the two: it serves more pictures.
    if (FKept && FKeptCapacity >= capacity) {
        std::free(buffer);
        return;
    }
    std::free(FKept);
    FKept = buffer;
    FKeptCapacity = capacity;
}
