/*
 * Turns a sound into the address of its clip, rejecting numbers that the enumeration does not
 * name.
 */
#include "framework/audio/AudioUseInfo.h"

#include <stdexcept>

namespace QuorvexFramework {

std::string AudioKey::Value(AudioEnum audioEnum)
{
    if (!EnumTableOf(audioEnum).Find(static_cast<int>(audioEnum)))
        throw std::out_of_range("There is no sound " + EnumName(audioEnum));
    return audioEnum == AudioEnum::None ? "" : EnumName(audioEnum);
}

} // namespace QuorvexFramework
