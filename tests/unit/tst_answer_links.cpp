// Which links of an answer open on a click: web pages and mail, nothing else.
#include "answer_links.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestAnswerLinks : public QObject
{
    Q_OBJECT

private slots:
    // refusal returns a reason, empty when the link may open; opens gives the outcome each row
    // expects.
    void refusal_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("http") << u"http://example.com/page"_s << true;
        QTest::newRow("https with a query") << u"https://example.com/a?b=c#d"_s << true;
        QTest::newRow("mailto") << u"mailto:pet@example.com"_s << true;
        // Schemes compare without regard to case, both for the allowed ones here and for file
        // below.
        QTest::newRow("scheme in upper case") << u"HTTP://EXAMPLE.COM/"_s << true;
        // An allowed scheme is not enough on its own: a web address needs a host, and mailto needs
        // an address.
        QTest::newRow("web address without a host") << u"https:///etc/passwd"_s << false;
        QTest::newRow("mailto without an address") << u"mailto:"_s << false;
        QTest::newRow("file") << u"file:///etc/passwd"_s << false;
        QTest::newRow("file in upper case") << u"FILE:///etc/passwd"_s << false;
        QTest::newRow("smb share") << u"smb://server/share/run.exe"_s << false;
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
        QTest::newRow("data") << u"data:text/html,<script>alert(1)</script>"_s << false;
        QTest::newRow("an installed program's scheme") << u"steam://run/1"_s << false;
        QTest::newRow("relative path") << u"notes/secret.txt"_s << false;
        // Even with a blank before it, a javascript link must not get through.
        QTest::newRow("leading blank hides no scheme") << u" javascript:alert(1)"_s << false;
        QTest::newRow("fragment only") << u"#top"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void refusal()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        const QString why = AnswerLinks::refusal(link);
        // An empty reason means the link opens, so the reason's emptiness is compared with the
        // expected outcome.
        QCOMPARE(why.isEmpty(), opens);
    }

    // A refused link never reaches the desktop's opener, and the log says why.
    void aRefusedLinkIsLoggedAndNotOpened()
    {
        // ignoreMessage both hides and requires the debug line: the test fails unless open logs
        // the link together with a reason mentioning file.
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(u"^Link not opened: file:///etc/passwd: .*file"_s));
        // open reports false for a refused link.
        QVERIFY(!AnswerLinks::open(u"file:///etc/passwd"_s));
    }
};

QTEST_GUILESS_MAIN(TestAnswerLinks)
#include "tst_answer_links.moc"
