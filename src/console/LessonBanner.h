// One line about the lesson on the console: a set-up at work, the minutes a timed one has left, why one
// stopped. It stands in the empty end of the route monitor's caption row and scales with the console.
#pragma once

#include <QLabel>

namespace sorvan {

class LessonBanner : public QLabel {
    Q_OBJECT
public:
    // Its place in the designed console.
    static constexpr QRect DesignedPlace{380, 429, 282, 16};

    explicit LessonBanner(QWidget* parent);
    // Shows the text (elided at the end when too long, whole in the tooltip); empty hides the line.
    void SetText(const QString& text);
    const QString& Text() const { return text_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();
    QString text_;
};

} // namespace sorvan
