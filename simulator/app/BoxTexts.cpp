/*
 * Tells whether an error box's text is built from known texts. Each text becomes a pattern in
 * which every %1 to %9 matches any text and the rest matches literally. The whole shown text must
 * be one or more of these patterns joined by single spaces. NameInBox supplies the name a box uses
 * for a record.
 */
#include "simulator/app/BoxTexts.h"

#include <QRegularExpression>

bool IsBoxOf(const QStringList& texts, const QString& shown) {
    static const QRegularExpression Placeholder(QStringLiteral("%[1-9]"));
    QStringList sentences;
    for (const QString& text : texts) {
        QStringList parts;
        for (const QString& part : text.split(Placeholder))
            parts << QRegularExpression::escape(part);
        // "A %1." becomes the escaped "A " and "." around ".+", so any non-empty insert matches.
        sentences << parts.join(QStringLiteral(".+"));
    }
    const QString sentence = QStringLiteral("(?:") + sentences.join(u'|') + u')';
    const QRegularExpression box(QRegularExpression::anchoredPattern(sentence + QStringLiteral("(?: ") +
                                                                     sentence + QStringLiteral(")*")),
                                 QRegularExpression::DotMatchesEverythingOption);
    // An empty list matches nothing, although its pattern would match an empty text.
    return !texts.isEmpty() && box.match(shown).hasMatch();
}

QString NameInBox(const QString& name, int number) {
    return name.isEmpty() ? QStringLiteral("číslo %1").arg(number) : name;
}
