/*
 * Builds a fixed-size about dialog with absolute geometry. It shows the application's window icon
 * at 32 by 32, the program name in bold, the version from ProgramVersion, a wrapped description
 * and an OK button that accepts the dialog. Each child takes its object name from
 * AboutBoxComponents.
 */
#include "simulator/windows/AboutBox.h"

#include "common/ProgramVersion.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/FormBuilder.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(AboutBoxComponents::Window);
    // Its caption, as designed, is its own name.
    setWindowTitle(AboutBoxComponents::Window);
    // At 360 by 200 the children below fit inside: the description ends at y 148 and the button at
    // y 185.
    setFixedSize(360, 200);
    setFont(WindowFont());

    programIcon = new QLabel(this);
    programIcon->setObjectName(AboutBoxComponents::ProgramIcon);
    programIcon->setGeometry(16, 16, 32, 32);
    const QIcon icon = QApplication::windowIcon();
    // Without an application icon the label stays empty.
    if (!icon.isNull())
        programIcon->setPixmap(icon.pixmap(32, 32));

    programName = new QLabel(QStringLiteral("Simulátor ŽST Tarnovec"), this);
    programName->setObjectName(AboutBoxComponents::ProgramName);
    QFont bold = programName->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    programName->setFont(bold);
    programName->setGeometry(64, 16, 280, 22);

    // ProgramVersion is read as Latin-1 text.
    version = new QLabel(QStringLiteral("Verze: ") + QLatin1String(ProgramVersion), this);
    version->setObjectName(AboutBoxComponents::Version);
    version->setGeometry(64, 40, 280, 18);

    description =
        new QLabel(QStringLiteral("Program simuluje provoz v železniční stanici Tarnovec a okolí. Uživatel v "
                                  "něm pracuje jako výpravčí stanice: staví vlakové cesty na panelu "
                                  "dispozičního výpravčího a na stavědle č. 3 a domlouvá se telefonem "
                                  "se sousedními stanicemi a hláskami."),
                   this);
    description->setObjectName(AboutBoxComponents::Description);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setGeometry(16, 68, 328, 80);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(AboutBoxComponents::OkButton);
    // As the default button it is pressed by Enter, which closes the box through accept.
    okButton->setDefault(true);
    okButton->setGeometry(140, 160, 80, 25);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}
