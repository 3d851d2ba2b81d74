// The About dialog: the product name and three links to the maker. Shown without being modal.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

class QLabel;
class QPushButton;

namespace sorvan {

// Hands an address to the desktop (browser for a web address, mail program for "mailto:").
using UrlOpener = std::function<void(const QUrl&)>;
void OpenWithDesktop(const QUrl& url);

// The maker's web page, and a new mail to the maker with the subject "Sorvan uwagi".
QUrl MakerWebUrl();
QString MailLinkText(); // "mailto:" + address + "?subject=Sorvan uwagi", the blank as it stands
QUrl MakerMailUrl();

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr, UrlOpener openUrl = OpenWithDesktop);

    QLabel* StaticText2;
    QLabel* lblWebLink;
    QLabel* lblMailLink;
    QLabel* lblNoticeLink;
    // Which version this is and under which licence, centred under the name and above the notice.
    QLabel* lblVersion;
    QLabel* lblLicence;
    QPushButton* BitBtn2;

    void Close();
    void OpenWebLink();
    void OpenMailLink();
    void OpenNoticeLink();
    void HighlightNoticeLink();
    void UnhighlightNoticeLink();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void FitLink(QLabel& link);

    UrlOpener openUrl_;
};

} // namespace sorvan
