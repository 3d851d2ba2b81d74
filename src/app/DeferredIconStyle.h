// The platform's style with one difference: the arrow of a bar's overflow button is loaded when first
// drawn. Qt asks for it the moment a menu bar is built, and loading it loads every image-format plugin
// (a good part of the console's start-up), though the console's menus always fit and the button is
// never seen.
#pragma once

#include <QProxyStyle>

namespace sorvan {

class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes the style over (as QProxyStyle does).
    explicit DeferredIconStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Puts the style above the application's current one.
void UseDeferredIconStyle();

} // namespace sorvan
