#pragma once

#include "engine/widgets/Rect.h"

namespace Engine {

// A component that occupies the rectangle of its object. A class that overrides one of its hooks calls it too.
class Widget : public Component {
public:
    Rect& GetRect() const;

    // The width (axis 0), or the height at a width, that what it shows needs.
    virtual std::optional<float> ContentLength(int /*axis*/, float /*width*/) const { return std::nullopt; }
    // The size for an automatic length when nothing has a content length.
    virtual Vec2 NativeSize() const { return {}; }
    // Places the children, once the object's own size is settled.
    virtual void Arrange() {}

    // Visits the enabled widgets of an object. The visitor may add components.
    template <class Visit>
    static void ForEachOn(const SceneObject& object, const Visit& visit)
    {
        for (size_t index = 0; index < object.Components().size(); ++index) {
            Widget* widget = dynamic_cast<Widget*>(object.Components()[index].get());
            if (widget && widget->IsEnabled())
                visit(*widget);
        }
    }

protected:
    void OnEnabled() override { GetRect().InvalidateLayout(); }
    void OnDisabled() override { GetRect().InvalidateLayout(); }

    template <class T>
    void SetAndRelayout(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        GetRect().InvalidateLayout();
    }

private:
    mutable Handle<Rect> m_Rect;
};

inline Rect& Widget::GetRect() const
{
    if (!m_Rect)
        m_Rect = Rect::Of(Object());
    return *m_Rect;
}

} // namespace Engine
