/*
 * Gives the two toolbar extension arrows a placeholder icon and leaves the other standard icons to
 * the base style. The placeholder is an icon engine that keeps the style, the wanted icon and the
 * layout direction, and fetches the real icon at the first call that needs its pixels or sizes.
 * Later calls are forwarded to the icon it then holds.
 */
#include "app/DeferredIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace sorvan {

namespace {

// Stands for a standard icon of a style and asks the style for it on first use.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : style_(style), which_(which), direction_(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Loaded().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Loaded().availableSizes(mode, state);
    }
    // Not asked of the style: a standard icon is never null, and answering must not load it.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    // A copy made before the first use loads for itself; one made after it shares the icon already
    // fetched.
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    // The flag is set before the style is asked, so the style is asked at most once per engine,
    // even if it gives an empty icon. If the style is gone by then, the icon stays empty.
    const QIcon& Loaded() {
        if (!loaded_) {
            loaded_ = true;
            QStyleOption option;
            option.direction = direction_;
            if (style_)
                icon_ = style_->standardIcon(which_, &option);
        }
        return icon_;
    }

    // Turns null when the style is destroyed, since an icon may outlive it.
    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    bool loaded_ = false;
    QIcon icon_;
};

} // namespace

DeferredIconStyle::DeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // Worked out now because option and widget need not live until the icon is first drawn.
    const Qt::LayoutDirection direction = option   ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    // The engine gets the base style, not this one: asking this one would only return another
    // deferred icon. The QIcon owns the engine.
    return QIcon(new DeferredStandardIcon(baseStyle(), which, direction));
}

void UseDeferredIconStyle() {
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()));
}

} // namespace sorvan
