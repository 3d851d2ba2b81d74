/*
 * Runs a pairing from the teacher's side, from showing the secret to answering the device that
 * used it. showEvent opens the pairing at the service, OnOpened draws the code that comes back,
 * OnAsked puts the question and Answer returns the decision, while a timer asks for fresh secrets.
 * open_ tells whether there is a pairing to close, and request_ holds the approval that waits, 0
 * for none. What is said is kept as state, from which Retranslate builds the texts.
 */
#include "remoteui/PairingDialog.h"

#include "remote/RemoteLimits.h"
#include "remote/RemoteService.h"
#include "remoteui/QrCodePicture.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvan::remote {

namespace {

QLabel* PlainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // a device's name is the phone's to choose
    label->setWordWrap(true);
    return label;
}

} // namespace

PairingDialog::PairingDialog(RemoteService& service, QString pageAddress, QWidget* parent)
    : QDialog(parent), service_(service), pageAddress_(std::move(pageAddress)) {
    setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);
    help_ = PlainLabel(this);
    layout->addWidget(help_);
    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(240, 240);
    layout->addWidget(picture_);
    addressLine_ = PlainLabel(this);
    addressLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(addressLine_);
    code_ = PlainLabel(this);
    QFont big = code_->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    code_->setFont(big);
    layout->addWidget(code_);
    question_ = PlainLabel(this);
    // Room for the question before it comes, so nothing moves under the teacher's pointer.
    question_->setMinimumHeight(question_->fontMetrics().lineSpacing() * 4);
    question_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(question_);
    auto* answers = new QHBoxLayout;
    allow_ = new QPushButton(this);
    refuse_ = new QPushButton(this);
    answers->addWidget(allow_);
    answers->addWidget(refuse_);
    layout->addLayout(answers);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(allow_, &QPushButton::clicked, this, [this] { Answer(true); });
    connect(refuse_, &QPushButton::clicked, this, [this] { Answer(false); });
    allow_->setEnabled(false);
    refuse_->setEnabled(false);
    Retranslate();

    connect(&service_, &RemoteService::PairingOpened, this, &PairingDialog::OnOpened);
    connect(&service_, &RemoteService::ApprovalAsked, this, &PairingDialog::OnAsked);
    connect(&service_, &RemoteService::Paired, this, [this](const QString& name) {
        said_ = Said::Paired;
        name_ = name;
        Retranslate();
    });
    renew_.setInterval(PairingLifetime);
    connect(&renew_, &QTimer::timeout, this, [this] {
        // The timer repeats, and a tick is skipped while a device waits for its answer. The first
        // tick after the answer renews the secret.
        if (request_ == 0)
            service_.OpenPairing();
    });
}

PairingDialog::~PairingDialog() {
    // Still true when the dialog is deleted without being closed, as RemoteControl::Stop can do.
    // After done() there is nothing left to close.
    if (open_)
        service_.ClosePairing();
}

QString PairingDialog::PageAddress() const {
    return pageAddress_;
}

void PairingDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void PairingDialog::Retranslate() {
    setWindowTitle(tr("Pair a phone or tablet"));
    help_->setText(tr("Scan the code with the phone or tablet, or open the address below in its browser and type "
                      "the six digits. The console then asks you to allow it."));
    addressLine_->setText(tr("Address: %1").arg(PageAddress()));
    allow_->setText(tr("Allow"));
    refuse_->setText(tr("Refuse"));
    picture_->setAccessibleName(tr("QR code of the page's address"));
    code_->setText(codeDigits_.isEmpty() ? QString() : tr("Code: %1").arg(codeDigits_));
    switch (said_) {
    case Said::Nothing:
        question_->clear();
        break;
    case Said::Asked:
        // One arg call with three values fills the places in a single pass, so a device name that
        // holds "%2" is shown as it is.
        question_->setText(
            tr("Allow \"%1\" at %2 to use the console? Check code %3: the phone or tablet shows the same.")
                .arg(name_, address_, check_));
        break;
    case Said::Paired:
        question_->setText(tr("%1 is paired.").arg(name_));
        break;
    case Said::Refused:
        question_->setText(tr("Refused."));
        break;
    }
}

QString PairingDialog::Code() const {
    return code_->text();
}

QString PairingDialog::Question() const {
    return question_->text();
}

void PairingDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window also gets a show event when it is restored after being minimised, and that must not
    // open the pairing a second time.
    if (!open_) {
        open_ = true;
        service_.OpenPairing();
        renew_.start();
    }
}

void PairingDialog::done(int result) {
    // The Close button, Escape and the window's own close all come through here. A device still
    // waiting is refused first, while the pairing is open.
    if (request_ != 0)
        Answer(false);
    if (open_) {
        open_ = false;
        renew_.stop();
        service_.ClosePairing();
    }
    QDialog::done(result);
}

void PairingDialog::OnOpened(const QString& secret, const QString& code) {
    // An answer to OpenPairing that arrives after the dialog was closed is dropped, so its secret
    // is not shown.
    if (!open_)
        return;
    // The secret stands in the fragment, which a browser never sends: not in a request line, a log or
    // a referrer. It is shown only as the code's picture.
    const QImage image = QrCodePicture(PageAddress() + QStringLiteral("#p=") + secret, 240);
    picture_->setPixmap(QPixmap::fromImage(image));
    codeDigits_ = code;
    Retranslate();
}

void PairingDialog::OnAsked(quint64 request, const QString& name, const QString& address, const QString& check) {
    // With the dialog closed nobody can see the question, so the device is refused at once and not
    // left waiting.
    if (!open_) {
        service_.AnswerApproval(request, false);
        return;
    }
    request_ = request;
    said_ = Said::Asked;
    name_ = name;
    address_ = address;
    check_ = check;
    Retranslate();
    allow_->setEnabled(true);
    refuse_->setEnabled(true);
    allow_->setFocus();
}

void PairingDialog::Answer(bool allow) {
    if (request_ == 0)
        return;
    service_.AnswerApproval(request_, allow);
    // Back to 0, so a second click or done() cannot answer the same request twice.
    request_ = 0;
    allow_->setEnabled(false);
    refuse_->setEnabled(false);
    // Allowing leaves the question standing until Paired comes with the device's name. A refusal
    // has no such signal here, so the text changes at once.
    if (!allow) {
        said_ = Said::Refused;
        Retranslate();
    }
}

} // namespace sorvan::remote
