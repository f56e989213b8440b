#include "framework/debug/LogItem.h"

#include "engine/widgets/Label.h"

namespace QuorvexFramework {

void ColorByType(Label& label, LogType type)
{
    constexpr Color red{1, 0, 0, 1};
    constexpr Color yellow{1, 0.9215686f, 0.01568628f, 1};
    const bool isWarning = type == LogType::Warning;
    label.SetColor(IsFailure(type) ? red : isWarning ? yellow : Color::Black());
    // Yellow is too pale to be read on a ground that is light enough for black.
    label.SetOutlineColor(isWarning ? Color::Black() : Color::Clear());
}

} // namespace QuorvexFramework
