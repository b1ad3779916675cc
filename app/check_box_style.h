#pragma once

#include <QProxyStyle>

// The application's style with a check box caption `labelSpacing` pixels after its tick box. The
// window's boxes are sized for the caption to start that close; Qt's styles leave more room.
class CheckBoxStyle final : public QProxyStyle {
public:
    explicit CheckBoxStyle(int labelSpacing) : labelSpacing_(labelSpacing) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_CheckBoxLabelSpacing ? labelSpacing_
                                                 : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    const int labelSpacing_;
};
