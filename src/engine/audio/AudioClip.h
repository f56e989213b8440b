#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A sound held in memory in its file's form. Effects are WAV; music is Ogg Vorbis and is decoded while it plays.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> LoadAsset(const std::string& address);

    // Throws when the bytes are neither format.
    explicit AudioClip(std::string bytes);

    float Length() const { return m_Length; }
    bool IsStreamed() const { return m_IsStreamed; }
    std::string_view Bytes() const { return m_Bytes; }

private:
    friend class AudioVoice;

    std::string m_Bytes;
    bool m_IsStreamed;
    float m_Length;
    mutable std::shared_ptr<void> m_Decoded; // In the device's format, made when the clip is first heard.
};

} // namespace Engine
