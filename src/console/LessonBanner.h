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

    // A note in the panel's text colour; a stop (a set-up that did not reach its state) in red.
    enum class Tone { Note, Stop };

    explicit LessonBanner(QWidget* parent);
    // Shows the text (in a smaller face, then elided at the end, when too long; whole in the tooltip);
    // empty hides the line.
    void SetText(const QString& text, Tone tone = Tone::Note);
    const QString& Text() const { return text_; }
    Tone TextTone() const { return tone_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();
    QString text_;
    Tone tone_ = Tone::Note;
};

} // namespace sorvan
