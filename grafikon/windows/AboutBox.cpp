/*
 * Builds the about dialog in code: a column of labels, then a row with two copy buttons and an OK
 * button pushed to the right by a stretch.
 */
#include "grafikon/windows/AboutBox.h"

#include "common/ProgramVersion.h"
#include "grafikon/windows/ComponentsByMeaning.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace grafikon {

const QString AboutBox::ContactAddress = QStringLiteral("dediroze@tarnovec.invalid");
const QString AboutBox::WebPage = QStringLiteral("https://tarnovec.invalid/dediroze");

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    design::Name(this, design::about::Window);
    setWindowTitle(QStringLiteral("O aplikaci"));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(QStringLiteral("Dediroze"), this);
    // The name's label takes its own font, enlarged to 20 px and bold; the other labels keep the
    // dialog's font.
    QFont big = name->font();
    big.setPixelSize(20);
    big.setBold(true);
    name->setFont(big);
    layout->addWidget(name);
    // ProgramVersion is read as Latin-1 text.
    layout->addWidget(new QLabel(QStringLiteral("Verze: ") + QLatin1String(ProgramVersion), this));
    layout->addWidget(new QLabel(QStringLiteral("Program pro tvoření grafikonu vlakové dopravy."), this));
    layout->addWidget(new QLabel(ContactAddress, this));
    layout->addWidget(new QLabel(WebPage, this));
    auto* buttons = new QHBoxLayout;
    auto* copyPage = new QPushButton(QStringLiteral("Kopírovat stránku"), this);
    auto* copyAddress = new QPushButton(QStringLiteral("Kopírovat adresu"), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    // OK is the default button, so Enter accepts the dialog.
    ok->setDefault(true);
    buttons->addWidget(copyPage);
    buttons->addWidget(copyAddress);
    buttons->addStretch();
    buttons->addWidget(ok);
    // Once added to the column, the button row belongs to the dialog's layout.
    layout->addLayout(buttons);
    // The lambdas capture nothing: the texts are the class's static constants, read when a button
    // is clicked.
    connect(copyPage, &QPushButton::clicked, this, [] { QGuiApplication::clipboard()->setText(WebPage); });
    connect(copyAddress, &QPushButton::clicked, this,
            [] { QGuiApplication::clipboard()->setText(ContactAddress); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace grafikon
