#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The help page opens from the run directory on its own: no scripts, nothing fetched from elsewhere,
// and the first-train walk-through that the initial-delay question refers to.
TEST(HelpPage, IsSelfContainedAndHasTheWalkThrough) {
    QFile file(QString::fromLocal8Bit(qgetenv("SIM_RUN_DIR")) + QStringLiteral("/Help/obsah.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());

    EXPECT_TRUE(page.contains(QStringLiteral("<style>")));
    EXPECT_FALSE(page.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("(href|src)=\"(?!#)"))));
    EXPECT_TRUE(page.contains(QStringLiteral("<h2 id=\"prvni-vlak\">12. Jízda prvního vlaku</h2>")));
    // Every internal link has its target.
    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    for (auto it = link.globalMatch(page); it.hasNext();) {
        const QString id = it.next().captured(1);
        EXPECT_TRUE(page.contains(QStringLiteral("id=\"%1\"").arg(id))) << id.toStdString();
    }
}
