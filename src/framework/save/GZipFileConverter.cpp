#include "framework/save/GZipFileConverter.h"

#include "engine/core/Gzip.h"

#include <fstream>

namespace QuorvexFramework {

namespace fs = std::filesystem;

struct GZipFileConverter::Streams {
    Gzip::Stream Codec;
    std::ifstream Source;
    std::ofstream Target;
};

GZipFileConverter::GZipFileConverter(bool compressing, fs::path fromFile, fs::path toFile, size_t bufferSize,
                                     bool nonStop)
    : m_Compressing(compressing),
      m_FromFile(std::move(fromFile)),
      m_ToFile(std::move(toFile)),
      m_BufferSize(std::max<size_t>(bufferSize, 1)),
      m_NonStop(nonStop)
{
}

GZipFileConverter::~GZipFileConverter() = default;

void GZipFileConverter::Start()
{
    try {
        m_BytesTotalToProcess = static_cast<int64_t>(fs::file_size(m_FromFile));
        m_Streams.reset(new Streams{
            m_Compressing ? Gzip::Stream::Compressing(Gzip::BestLevel) : Gzip::Stream::Decompressing(SIZE_MAX),
            std::ifstream(m_FromFile, std::ios::binary), std::ofstream(m_ToFile, std::ios::binary)});
    } catch (...) {
        Fail();
        throw;
    }
    while (m_NonStop && !m_IsDone)
        Update();
}

void GZipFileConverter::Update()
{
    try {
        if (m_Streams)
            MoveBuffer();
    } catch (...) {
        Fail();
        throw;
    }
}

float GZipFileConverter::Progress() const
{
    if (m_BytesTotalToProcess == 0)
        return 0;
    if (m_IsDone && !m_IsFailed)
        return 1;
    return Clamp01(static_cast<float>(m_BytesTotalProcessed) / static_cast<float>(m_BytesTotalToProcess));
}

void GZipFileConverter::MoveBuffer()
{
    auto& [codec, source, target] = *m_Streams;
    std::string input(m_BufferSize, '\0');
    input.resize(source.read(input.data(), std::ssize(input)).gcount());
    const std::string output = codec.Feed(input, source.eof());
    target << output << std::flush;
    if (!target || (!source && !source.eof()))
        throw fs::filesystem_error("cannot convert", m_FromFile, m_ToFile, std::make_error_code(std::errc::io_error));

    m_BytesTotalProcessed += std::ssize(m_Compressing ? input : output);
    if (codec.HasEnded()) {
        m_Streams.reset();
        m_IsDone = true;
    }
}

void GZipFileConverter::Fail()
{
    std::error_code ignored;
    if (m_Streams && m_Streams->Target.is_open())
        fs::remove(m_ToFile, ignored);
    m_Streams.reset();
    m_IsDone = m_IsFailed = true;
}

} // namespace QuorvexFramework
