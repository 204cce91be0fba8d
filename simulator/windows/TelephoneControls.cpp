#include "simulator/windows/TelephoneControls.h"

#include "simulator/app/TelephoneState.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/ShapeLamp.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {

// A telephone handset standing upright: earpiece, grip and mouthpiece.
QPixmap handsetPicture() {
    QPixmap picture(13, 100);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawRoundedRect(QRectF(0.5, 1, 12, 17), 4, 4);
    painter.drawRoundedRect(QRectF(0.5, 82, 12, 17), 4, 4);
    painter.drawRect(QRectF(3.5, 12, 6, 76));
    return picture;
}

// A key's two lamps sit 8 pixels above it: the red one a pixel in from its left edge, the green one 14
// pixels further right.
void addLamps(QWidget* page, const TelephoneKey& key, ShapeLamp** lamps) {
    const QString prefix = QString::fromLatin1(key.post ? PostKeyLampPrefix : LineKeyLampPrefix);
    const int red = 2 * key.number - 1;
    lamps[red] = new ShapeLamp(page, prefix + QString::number(red), DarkRedLamp, key.x + 1, key.y - 8);
    lamps[red + 1] =
        new ShapeLamp(page, prefix + QString::number(red + 1), DarkGreenLamp, key.x + 15, key.y - 8);
}

void showLamps(ShapeLamp* const* lamps, const bool* lit, int count) {
    for (int n = 1; n <= count; ++n) {
        if (!lamps[n])
            continue;
        const bool red = n % 2 == 1;
        lamps[n]->setBrushColor(red ? (lit[n] ? QColor(255, 0, 0) : DarkRedLamp)
                                    : (lit[n] ? QColor(0, 255, 0) : DarkGreenLamp));
    }
}

void holdAs(QAbstractButton* button, bool down) {
    if (button->isChecked() != down)
        button->setChecked(down);
}

} // namespace

void TelephoneControls::Create(QWidget* page, const Handlers& handlers) {
    caption = AddLabel(page, QString::fromLatin1(TelephoneCaption.name), QStringLiteral("Telefon:"),
                       TelephoneCaption.x, TelephoneCaption.y);
    QPushButton* keys[std::size(TelephoneKeys)] = {};
    for (std::size_t i = 0; i < std::size(TelephoneKeys); ++i) {
        const TelephoneKey& key = TelephoneKeys[i];
        keys[i] = AddButton(page, QString::fromLatin1(key.name), QString::fromUtf8(key.caption), key.x, key.y,
                            23, 22);
        keys[i]->setFocusPolicy(Qt::NoFocus);
    }
    for (const TelephoneKey& key : TelephoneKeys)
        addLamps(page, key, key.post ? postLamps_.data() : lineLamps_.data());
    for (std::size_t i = 0; i < std::size(TelephoneKeys); ++i) {
        const TelephoneKey& key = TelephoneKeys[i];
        // The second block-post key selects and answers like the first, as its lamps follow its link.
        const std::function<void(int)>& handler = key.post ? handlers.postKey : handlers.lineKey;
        QObject::connect(keys[i], &QPushButton::clicked, page,
                         [handler, number = key.number] { handler(number); });
    }

    ringKey = AddButton(page, QString::fromLatin1(RingKey.name), QStringLiteral("Vyzvánění"), RingKey.x,
                        RingKey.y, 71, 17);
    ringKey->setFocusPolicy(Qt::NoFocus);
    ringKey->setCheckable(true); // held down while the player's own call lasts
    QObject::connect(ringKey, &QPushButton::clicked, page, [ring = handlers.ringKey] { ring(); });

    handset = new QToolButton(page);
    handset->setObjectName(QString::fromLatin1(Handset.name));
    handset->setGeometry(Handset.x, Handset.y, 17, 105);
    handset->setCheckable(true);
    handset->setIcon(QIcon(handsetPicture()));
    handset->setIconSize(QSize(13, 100));
    // The picture fills the key, so the style's own pressed look would not show: the key held down (the
    // far side has answered, or a call is on) is framed and darkened.
    handset->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid #8c8c8c; border-radius: 3px; }"
                                          "QToolButton:checked { border: 2px solid #202020; "
                                          "background: #7a7a7a; }"));
    handset->setFocusPolicy(Qt::NoFocus);
    QObject::connect(handset, &QToolButton::clicked, page, [lift = handlers.handset] { lift(); });
}

void TelephoneControls::Show(const TelephonePanel& phone) {
    showLamps(lineLamps_.data(), phone.LineKeyLamps.data(), 10);
    showLamps(postLamps_.data(), phone.PostKeyLamps.data(), 6);
    holdAs(ringKey, phone.RingKeyDown);
    holdAs(handset, phone.HandsetLifted);
}
