#pragma once

#include "framework/Framework.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace QuorvexFramework {

// Packs or unpacks one file into another, a buffer for each `Update`, so that a long job can be spread over frames.
// An error ends the job, removes the unfinished target and is thrown on.
class GZipFileConverter {
public:
    static constexpr size_t DefaultBufferSize = 20480;

    // With `nonStop`, this converts the whole file.
    void Start();
    void Update();

    const std::filesystem::path& FromFile() const { return m_FromFile; }
    const std::filesystem::path& ToFile() const { return m_ToFile; }
    bool IsDone() const { return m_IsDone; }
    bool IsFailed() const { return m_IsFailed; }
    // The source's length.
    int64_t BytesTotalToProcess() const { return m_BytesTotalToProcess; }
    // Counts unpacked bytes in both directions, so the progress of unpacking reaches 1 early.
    int64_t BytesTotalProcessed() const { return m_BytesTotalProcessed; }
    float Progress() const;

protected:
    GZipFileConverter(bool compressing, std::filesystem::path fromFile, std::filesystem::path toFile, size_t bufferSize,
                      bool nonStop);
    ~GZipFileConverter();

private:
    struct Streams;

    void MoveBuffer();
    void Fail();

    bool m_Compressing;
    std::filesystem::path m_FromFile;
    std::filesystem::path m_ToFile;
    size_t m_BufferSize;
    bool m_NonStop;
    std::unique_ptr<Streams> m_Streams;
    bool m_IsDone = false;
    bool m_IsFailed = false;
    int64_t m_BytesTotalToProcess = 0;
    int64_t m_BytesTotalProcessed = 0;
};

struct GZipFileCompress : GZipFileConverter {
    GZipFileCompress(std::filesystem::path fromFile, std::filesystem::path toFile,
                     size_t bufferSize = DefaultBufferSize, bool nonStop = false)
        : GZipFileConverter(true, std::move(fromFile), std::move(toFile), bufferSize, nonStop)
    {
    }
};

struct GZipFileDecompress : GZipFileConverter {
    GZipFileDecompress(std::filesystem::path fromFile, std::filesystem::path toFile,
                       size_t bufferSize = DefaultBufferSize, bool nonStop = false)
        : GZipFileConverter(false, std::move(fromFile), std::move(toFile), bufferSize, nonStop)
    {
    }
};

} // namespace QuorvexFramework
