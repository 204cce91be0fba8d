// Every text of the main window, the question window and the about box fits its widget, measured with
// the widget's own font and the style's margins.

#include "MainWindowFixture.h"
#include "simulator/timetable/SettingsCommands.h"
#include "simulator/windows/AboutBox.h"
#include "simulator/windows/QuestionWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>

namespace {

using TextFit = MainWindowFixture;

QString describe(const QWidget* widget, const QString& text, const QRect& room, const QSize& needed) {
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(widget->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

void checkRoom(QStringList& clipped, const QWidget* widget, const QString& text, const QRect& room,
               const QSize& needed) {
    if (needed.width() > room.width() || needed.height() > room.height())
        clipped << describe(widget, text, room, needed);
}

void checkLabel(QStringList& clipped, const QLabel* label) {
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return;
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    QSize needed;
    if (label->wordWrap()) {
        needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, label->text()).size();
        needed.setWidth(0); // wrapping keeps every line inside
    } else {
        needed = QSize(metrics.horizontalAdvance(label->text()), metrics.height());
    }
    checkRoom(clipped, label, label->text(), room, needed);
}

void checkButton(QStringList& clipped, const QAbstractButton* button) {
    if (button->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    QStyle::SubElement indicator = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
        indicator = QStyle::SE_RadioButtonIndicator;
    } else if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
        indicator = QStyle::SE_CheckBoxIndicator;
    } else if (!qobject_cast<const QPushButton*>(button)) {
        return;
    }
    const QFontMetrics metrics(button->font());
    QString shown = button->text();
    shown.remove(u'&');
    const QRect room = button->style()->subElementRect(contents, &option, button);
    checkRoom(clipped, button, button->text(), room,
              QSize(metrics.horizontalAdvance(shown), metrics.height()));
    const QRect mark = button->style()->subElementRect(indicator, &option, button);
    if (!button->rect().contains(mark))
        clipped << describe(button, QStringLiteral("(indicator)"), button->rect(), mark.size());
}

void checkGroupBox(QStringList& clipped, const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QFontMetrics metrics(box->font());
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    if (!box->rect().contains(label) || label.width() < metrics.horizontalAdvance(box->title()))
        clipped << describe(box, box->title(), label, QSize(metrics.horizontalAdvance(box->title()), 0));
    // What the box holds sits inside its frame, below its title.
    const QRect inside =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
    for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!inside.contains(child->geometry()))
            clipped << describe(child, QStringLiteral("(inside %1)").arg(box->objectName()), inside,
                                child->size());
}

void checkHeader(QStringList& clipped, const QHeaderView* header) {
    const QFontMetrics metrics(header->font());
    for (int i = 0; i < header->count(); ++i) {
        const QString text = header->model()->headerData(i, header->orientation()).toString();
        if (text.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = QRect(0, 0, header->sectionSize(i), header->height());
        option.section = i;
        option.text = text;
        option.textAlignment = header->defaultAlignment();
        option.orientation = header->orientation();
        // The header elides a text wider than its label rectangle.
        const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        const QSize needed(metrics.horizontalAdvance(text), metrics.height());
        if (needed.width() > room.width())
            clipped << describe(header, QStringLiteral("%1 (section %2)").arg(text).arg(i), room, needed);
    }
}

// Every label, button, group box and header text of the window that does not fit, one to a line.
std::string clippedTexts(const QWidget& window) {
    QStringList clipped;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(clipped, label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            checkButton(clipped, button);
        else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            checkGroupBox(clipped, box);
        else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
            checkHeader(clipped, header);
    }
    return clipped.join(u'\n').toStdString();
}

} // namespace

TEST_F(TextFit, MainWindowTextsFit) {
    MainWindow& f = start();
    EXPECT_EQ(clippedTexts(f), "");
}

TEST(TextFitWindows, QuestionWindowTextsFitWithAndWithoutTheRestartChoice) {
    QuestionWindow question;
    question.Prepare(InitialDelayQuestion, QStringLiteral("Ano"), QStringLiteral("Ne"), true);
    EXPECT_EQ(clippedTexts(question), "");
    const int withChoices = question.height();
    const int gapBelowChoices = question.Button1->y() - question.RadioButton2->geometry().bottom();
    EXPECT_GT(gapBelowChoices, 0);

    // Without the choices the buttons follow the question as closely as they follow the choices.
    question.Prepare(SoundsQuestion, QStringLiteral("Ano"), QStringLiteral("Ne"), false);
    EXPECT_EQ(clippedTexts(question), "");
    EXPECT_TRUE(question.RadioButton2->isHidden());
    EXPECT_EQ(question.Button1->y() - question.Label1->geometry().bottom(), gapBelowChoices);
    EXPECT_EQ(question.height(), withChoices - (question.RadioButton2->geometry().bottom() -
                                                question.Label1->geometry().bottom()));
    question.Prepare(InitialDelayQuestion, QStringLiteral("Ano"), QStringLiteral("Ne"), false);
    EXPECT_EQ(clippedTexts(question), "");
}

TEST(TextFitWindows, AboutBoxTextsFit) {
    AboutBox aboutBox;
    EXPECT_EQ(clippedTexts(aboutBox), "");
}
