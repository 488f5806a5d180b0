#pragma once

#include <atomic>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace glimmora {

// A libjpeg decompressor whose fatal errors end the current step instead of the program, and
// which stays quiet about warnings. Limits keep hostile data from making it work or allocate
// without end: a number of scans (progressive pictures can repeat scans for ever) and the memory
// of its whole-picture buffers.
//
// An abort flag, set from any thread, makes the running step fail at libjpeg's next progress
// report (every row read, every row of a scan taken in): a long decode stops without its thread
// being ended.
class LibjpegDecompressor {
public:
    explicit LibjpegDecompressor(const std::atomic_bool* abort = nullptr);
    ~LibjpegDecompressor();
    LibjpegDecompressor(const LibjpegDecompressor&) = delete;
    LibjpegDecompressor& operator=(const LibjpegDecompressor&) = delete;

    bool isReady() const { return created_; }
    jpeg_decompress_struct& decoder() { return decoder_; }

    // Runs libjpeg calls; false when libjpeg gave up on the data. A failure leaves the step by a
    // long jump, so the step must not hold objects that need destruction.
    template <typename Step>
    bool run(Step&& step)
    {
        if (setjmp(failure_) != 0)
            return false;
        step(decoder_);
        return true;
    }

private:
    static void fail(j_common_ptr common);
    static void stayQuiet(j_common_ptr common, int level);
    static void watchProgress(j_common_ptr common);

    jpeg_decompress_struct decoder_{};
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    std::jmp_buf failure_{};
    const std::atomic_bool* abort_ = nullptr;
    bool created_ = false;
};

} // namespace glimmora
