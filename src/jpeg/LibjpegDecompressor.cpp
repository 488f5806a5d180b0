/*
 * Wraps one libjpeg decompressor so that its errors long-jump back to run instead of exiting, with
 * client_data leading libjpeg's callbacks to this object.
 */
#include "LibjpegDecompressor.h"

namespace glimmora {

namespace {

// Far more than any encoder writes; libjpeg would follow thousands.
constexpr int maximumScans = 256;
// For the coefficient buffers of progressive pictures; beyond it libjpeg fails instead of
// allocating.
constexpr long maximumWorkMemory = 256L * 1024 * 1024;

} // namespace

LibjpegDecompressor::LibjpegDecompressor(const std::atomic_bool* abort) : abort_(abort)
{
    // The error handler and client_data are set before jpeg_create_decompress, since creation
    // itself can fail and must reach fail.
    decoder_.err = jpeg_std_error(&errors_);
    errors_.error_exit = &LibjpegDecompressor::fail;
    errors_.emit_message = &LibjpegDecompressor::stayQuiet;
    decoder_.client_data = this;
    created_ = run([](jpeg_decompress_struct& decoder) { jpeg_create_decompress(&decoder); });
    if (!created_)
        return;
    // This is set after creation, because the memory manager exists only once
    // jpeg_create_decompress has run.
    decoder_.mem->max_memory_to_use = maximumWorkMemory;
    progress_.progress_monitor = &LibjpegDecompressor::watchProgress;
    decoder_.progress = &progress_;
}

LibjpegDecompressor::~LibjpegDecompressor()
{
    if (created_)
        jpeg_destroy_decompress(&decoder_);
}

void LibjpegDecompressor::fail(j_common_ptr common)
{
    // Jumps to the setjmp of the run call in progress, which then returns false.
    std::longjmp(static_cast<LibjpegDecompressor*>(common->client_data)->failure_, 1);
}

void LibjpegDecompressor::stayQuiet(j_common_ptr, int) {}

void LibjpegDecompressor::watchProgress(j_common_ptr common)
{
    const auto* decompressor = static_cast<const LibjpegDecompressor*>(common->client_data);
    const bool aborted = decompressor->abort_ != nullptr && decompressor->abort_->load(std::memory_order_relaxed);
    const auto* decoder = reinterpret_cast<j_decompress_ptr>(common);
    // For example, the 257th scan ends the step, as does a set abort flag.
    if (aborted || decoder->input_scan_number > maximumScans)
        fail(common);
}

} // namespace glimmora
