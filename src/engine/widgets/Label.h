#pragma once

#include "engine/widgets/Alignment.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/TextLayout.h"

namespace Engine {

// A text, and the localization key that it came from. In data "@Some.Key" is a key, and "@@" a text's leading "@".
struct Wording {
    std::string Text;
    std::string Key;
};

template <>
struct Codec<Wording> {
    static void Read(Wording& value, const Json& json, Reader& reader);
    static Json Write(const Wording& value, Writer& writer);
};

// Shows a text in its rectangle. One that does not fit shrinks, down to its smallest size.
class Label : public Graphic {
public:
    Label() : Graphic(false) {}

    const std::string& Text() const { return m_Text.Text; }
    void SetText(std::string text);

    // Shows the key's text in whichever language is current, until `SetText`.
    const std::string& Key() const { return m_Text.Key; }
    void SetKey(std::string key);
    void Retranslate();

    float FontSize() const { return m_Size; }
    void SetFontSize(float size) { SetAndRelayout(m_Size, size); }
    void SetDisplay(bool isDisplay) { SetAndRelayout(m_Display, isDisplay); }
    void SetBold(bool isBold) { SetAndRelayout(m_Bold, isBold); }
    void SetItalic(bool isItalic) { SetAndRelayout(m_Italic, isItalic); }
    void SetRichText(bool readsTags) { SetAndRelayout(m_RichText, readsTags); }
    void SetWrap(bool wraps);
    void SetAlignment(Alignment alignment) { m_Align = alignment; }
    // Lets it keep its size and reach beyond its rectangle.
    bool MayOverflow() const { return m_Overflow; }
    void SetOverflow(bool mayOverflow);

    // Outline and shadow also fade with the text.
    Color OutlineColor() const { return m_Outline; }
    void SetOutlineColor(Color color) { m_Outline = color; }
    void SetShadowColor(Color color) { m_Shadow = color; }

    // At full size: on one line, and wrapped to the rectangle's width.
    float PreferredWidth() const { return *ContentLength(0, 0); }
    float PreferredHeight() const { return *ContentLength(1, GetRect().Size().x); }

    // Whether the text is too much for the rectangle, though it may not overflow and has shrunk all it can.
    bool IsCramped() const;

    // The text as it is shown, and where the top left corner of its block lies in the object's space.
    const TextLayout& Shown() const { return Fitted(); }
    Vec2 BlockOrigin() const;

    std::optional<float> ContentLength(int axis, float width) const override;
    void Draw(QuadBatch& batch, const PaintState& state) override;

    FIELDS(m_Text, m_Size, m_MinSize, m_Color, m_Align, m_Padding, m_Display, m_Bold, m_Italic, m_RichText, m_Wrap,
           m_Overflow, m_LineSpacing, m_Outline, m_OutlineWidth, m_Shadow, m_ShadowOffset, m_Raycast, m_OutsideMask)

protected:
    Wording m_Text;
    float m_Size = 38;
    float m_MinSize = 26;
    Alignment m_Align = Alignment::Center;
    Insets m_Padding;
    bool m_Display = false; // The typeface of titles.
    bool m_Bold = false;
    bool m_Italic = false;
    bool m_RichText = true;
    bool m_Wrap = true;
    bool m_Overflow = false;
    float m_LineSpacing = 1;
    Color m_Outline = Color::Clear();
    float m_OutlineWidth = 3;
    Color m_Shadow = Color::Clear();
    Vec2 m_ShadowOffset{0, -3};

private:
    // A layout and what it was made for.
    struct Remembered {
        std::optional<TextFormat> Format;
        Vec2 Room{};
        TextLayout Layout;

        // Notes the new request, and tells whether the layout must be made again for it.
        bool IsStaleFor(const TextFormat& format, Vec2 room);
    };

    void Show(std::string text);
    void ForgetLayouts();
    TextFormat Format() const;
    Box TextArea() const { return m_Padding.Inside(GetRect().Area()); }
    float WrapWidth(float width) const { return m_Wrap ? width : TextLayout::Unlimited; }
    TextLayout& Fitted() const;

    mutable Remembered m_Unwrapped;
    mutable Remembered m_Wrapped;
    mutable Remembered m_Fitted;
};

} // namespace Engine
