#include "simulator/windows/AboutBox.h"

#include "common/ProgramVersion.h"
#include "simulator/windows/FormBuilder.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Form6"));
    setFixedSize(360, 200);
    setFont(WindowFont());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 16, 32, 32);
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull())
        Image1->setPixmap(icon.pixmap(32, 32));

    Label1 = new QLabel(QStringLiteral("Simulátor ŽST Tarnovec"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    Label1->setFont(bold);
    Label1->setGeometry(64, 16, 280, 22);

    Label3 = new QLabel(QStringLiteral("Verze: ") + QLatin1String(ProgramVersion), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(64, 40, 280, 18);

    Label5 =
        new QLabel(QStringLiteral("Program simuluje provoz v železniční stanici Tarnovec a okolí. Uživatel v "
                                  "něm pracuje jako výpravčí stanice: staví vlakové cesty na panelu "
                                  "dispozičního výpravčího a na stavědle č. 3 a domlouvá se telefonem "
                                  "se sousedními stanicemi a hláskami."),
                   this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->setGeometry(16, 68, 328, 80);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setGeometry(140, 160, 80, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}
