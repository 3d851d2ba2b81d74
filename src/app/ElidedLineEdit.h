// The text field of the port box. While it has no focus and its text is wider than the field, the text
// loses its middle to an ellipsis, so a long device path keeps its start and its end, and the whole text
// is the field's tooltip. With the focus it is an ordinary field that shows and edits the whole text.
#pragma once

#include <QLineEdit>

namespace sorvan {

class ElidedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ElidedLineEdit(QWidget* parent = nullptr);
    // What the field shows while it has no focus.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect TextRect() const;
    void UpdateToolTip();
};

} // namespace sorvan
