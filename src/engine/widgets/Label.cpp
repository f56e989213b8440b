#include "engine/widgets/Label.h"

#include "engine/data/Fields.h"
#include "engine/widgets/Translator.h"

namespace Engine {

REGISTER_TYPES(Label);

namespace {

constexpr char KeyMark = '@';
constexpr Color DisabledEdge{0.1f, 0.1f, 0.11f, 1};
constexpr float ShrinkStep = 0.94f;

// The blank space above and below a line, as a share of the font size, may lie outside the rectangle.
constexpr float Leading = 0.2f;
constexpr float WidthTolerance = 0.5f;

bool Fits(const TextLayout& layout, const TextFormat& format, Vec2 room)
{
    return layout.Glyphs().empty() || (layout.Size().x <= room.x + WidthTolerance &&
                                       layout.Size().y <= room.y + Leading * format.Size * format.Scale);
}

} // namespace

void Codec<Wording>::Read(Wording& value, const Json& json, Reader& reader)
{
    value = {};
    Codec<std::string>::Read(value.Text, json, reader);
    if (!value.Text.starts_with(KeyMark))
        return;
    value.Text.erase(0, 1);
    if (!value.Text.starts_with(KeyMark))
        value = {Translator::Translate(value.Text), value.Text};
}

Json Codec<Wording>::Write(const Wording& value, Writer&)
{
    if (!value.Key.empty())
        return KeyMark + value.Key;
    return value.Text.starts_with(KeyMark) ? KeyMark + value.Text : value.Text;
}

bool Label::Remembered::IsStaleFor(const TextFormat& format, Vec2 room)
{
    const bool isStale = Format != format || Room != room;
    Format = format;
    Room = room;
    return isStale;
}

void Label::SetText(std::string text)
{
    m_Text.Key.clear();
    Show(std::move(text));
}

void Label::SetKey(std::string key)
{
    m_Text.Key = std::move(key);
    Retranslate();
}

void Label::Retranslate()
{
    if (!m_Text.Key.empty())
        Show(Translator::Translate(m_Text.Key));
}

void Label::Show(std::string text)
{
    if (text == m_Text.Text)
        return;
    m_Text.Text = std::move(text);
    ForgetLayouts();
}

void Label::SetWrap(bool wraps)
{
    m_Wrap = wraps;
    ForgetLayouts();
}

void Label::SetOverflow(bool mayOverflow)
{
    m_Overflow = mayOverflow;
    ForgetLayouts();
}

void Label::ForgetLayouts()
{
    for (Remembered* remembered : {&m_Unwrapped, &m_Wrapped, &m_Fitted})
        remembered->Format.reset();
    GetRect().InvalidateLayout();
}

TextFormat Label::Format() const
{
    return {.Face = m_Display ? FontFace::Display : FontFace::Text,
            .Size = m_Size,
            .LineSpacing = m_LineSpacing,
            .Align = PointOf(m_Align).x,
            .Bold = m_Bold,
            .Italic = m_Italic,
            .RichText = m_RichText};
}

std::optional<float> Label::ContentLength(int axis, float width) const
{
    Remembered& remembered = axis == 0 ? m_Unwrapped : m_Wrapped;
    const float room = axis == 0 ? TextLayout::Unlimited : WrapWidth(width - m_Padding.Total().x);
    if (remembered.IsStaleFor(Format(), {room, 0}))
        remembered.Layout = TextLayout(Text(), Format(), room);
    return std::ceil(remembered.Layout.Size()[axis]) + m_Padding.Total()[axis];
}

TextLayout& Label::Fitted() const
{
    const Vec2 room = TextArea().Size();
    TextFormat format = Format();
    TextLayout& layout = m_Fitted.Layout;
    if (!m_Fitted.IsStaleFor(format, room))
        return layout;

    const float smallestScale = m_Overflow ? 1 : std::max(m_MinSize, 1.0f) / m_Size;
    layout = TextLayout(Text(), format, WrapWidth(room.x));
    while (format.Scale > smallestScale && (layout.HasCutWord() || !Fits(layout, format, room))) {
        format.Scale = std::max(format.Scale * ShrinkStep, smallestScale);
        layout = TextLayout(Text(), format, WrapWidth(room.x));
    }
    return layout;
}

bool Label::IsCramped() const
{
    return !m_Overflow && !Fits(Fitted(), Format(), TextArea().Size());
}

Vec2 Label::BlockOrigin() const
{
    const Box area = TextArea();
    const Vec2 size = Fitted().Size();
    return area.Min + (area.Size() - size) * PointOf(m_Align) + Vec2{0, size.y};
}

void Label::Draw(QuadBatch& batch, const PaintState& state)
{
    if (Text().empty())
        return;
    TextLayout& layout = Fitted();
    layout.SetColor(m_Color.WithAlpha(1));
    const auto edge = [&state](Color color) { return state.IsDisabled ? DisabledEdge.WithAlpha(color.A) : color; };
    const GlyphStyle style{.Tint = state.Tint.WithAlpha(state.Tint.A * m_Color.A),
                           .OutlineColor = edge(m_Outline),
                           .OutlineWidth = m_OutlineWidth,
                           .ShadowColor = edge(m_Shadow),
                           .ShadowOffset = m_ShadowOffset,
                           .OutsideMask = m_OutsideMask || state.OutsideMask};
    DrawGlyphs(batch, layout.Glyphs(), style, state.ToCanvas * Affine{.Origin = BlockOrigin()});
}

} // namespace Engine
