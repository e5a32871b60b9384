// The reminders list model: a fresh reading of the store reaches the view as
// the smallest change, so a view keeps its scroll position and its delegates.
#include "model_log.h"
#include "reminder_list_model.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// "1 2p 3*": the ids in order; "p" marks a paused row, "*" a renamed one.
QList<ReminderRow> rows(const QString &spec)
{
    QList<ReminderRow> out;
    // Empty parts are skipped, so an empty spec gives no rows.
    for (QString item : spec.split(u' ', Qt::SkipEmptyParts)) {
        ReminderRow row;
        row.paused = item.contains(u'p');
        const bool renamed = item.contains(u'*');
        // The markers are removed before the id is read.
        item.remove(u'p').remove(u'*');
        row.id = item.toLongLong();
        // A "*" changes only the title, and a "p" only the paused flag.
        row.title = u"Reminder %1"_s.arg(row.id) + (renamed ? u" renamed"_s : QString());
        // These texts are the same for every row, so two specs can differ only in title and paused
        // state.
        row.whenText = u"Tomorrow at 9:05"_s;
        row.repeatText = u"Once"_s;
        out.append(row);
    }
    return out;
}

} // namespace

class TestReminderListModel : public QObject
{
    Q_OBJECT

private slots:
    void showsTheSmallestChange_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("unchanged") << u"1 2 3"_s << u"1 2 3"_s << QStringList();
        // A change event names the row index and the roles that changed; id 2 sits at index 1.
        QTest::newRow("one paused") << u"1 2 3"_s << u"1 2p 3"_s << QStringList{u"changed 1 paused"_s};
        // A title change and a pause change on the same row are reported as one event listing both
        // roles.
        QTest::newRow("renamed and resumed")
            << u"1p 2"_s << u"1* 2"_s << QStringList{u"changed 0 title,paused"_s};
        QTest::newRow("middle deleted") << u"1 2 3"_s << u"1 3"_s << QStringList{u"removed 1"_s};
        // Removing every row is a single removal of the range 0-1.
        QTest::newRow("all deleted") << u"1 2"_s << u""_s << QStringList{u"removed 0-1"_s};
        QTest::newRow("first one added") << u""_s << u"1"_s << QStringList{u"inserted 0"_s};
        QTest::newRow("added at the end") << u"1 2"_s << u"1 2 3"_s << QStringList{u"inserted 2"_s};
        QTest::newRow("added in between") << u"1 3"_s << u"1 2 3"_s << QStringList{u"inserted 1"_s};
        // The events are ordered removed, changed, inserted, and each index counts rows after the
        // step before it: once index 1 is removed, id 3 sits at index 1.
        QTest::newRow("deleted, changed and added")
            << u"1 2 3"_s << u"1 3p 4"_s
            << QStringList{u"removed 1"_s, u"changed 1 paused"_s, u"inserted 2"_s};
        // A reordering is reported as one move, not as a removal followed by an insertion.
        QTest::newRow("last moved first") << u"1 2 3"_s << u"3 1 2"_s << QStringList{u"moved 2 to 0"_s};
    }
    void showsTheSmallestChange()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, events);

        ReminderListModel model;
        // The tester checks every signal the model emits for consistency and reports failures
        // through QtTest.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.show(rows(before));
        // The log is attached after the first show, so only the events of the second show are
        // recorded.
        ModelLog log(&model);
        model.show(rows(after));
        QCOMPARE(log.events, events);
        // After the update the model holds exactly the new rows.
        QCOMPARE(model.rows(), rows(after));
    }

    // What QML reads by role name.
    void readsEveryRoleByName()
    {
        ReminderListModel model;
        const ReminderRow row{.id = 7,
                              .title = u"Call mom"_s,
                              .whenText = u"Today at 9:05"_s,
                              .repeatText = u"Yearly (Birthday)"_s,
                              .paused = true,
                              .birthday = true,
                              .snoozeText = u"Snoozed until 9:15"_s,
                              .done = true};
        model.show({row});
        const QHash<int, QByteArray> names = model.roleNames();
        const QVariantMap expected{{u"id"_s, qint64(7)},
                                   {u"title"_s, row.title},
                                   {u"whenText"_s, row.whenText},
                                   {u"repeatText"_s, row.repeatText},
                                   {u"paused"_s, true},
                                   {u"birthday"_s, true},
                                   {u"snoozeText"_s, row.snoozeText},
                                   {u"done"_s, true}};
        // The number of roles must equal the number of expected names, so no role is missing or
        // extra.
        QCOMPARE(names.size(), expected.size());
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            // Every role lies above Qt::UserRole, clear of Qt's built-in roles.
            QVERIFY(it.key() > Qt::UserRole);
            // An unexpected role name looks up an invalid QVariant, which fails this comparison.
            QCOMPARE(model.data(model.index(0), it.key()), expected.value(QString::fromUtf8(it.value())));
        }
    }
};

QTEST_GUILESS_MAIN(TestReminderListModel)
#include "tst_reminder_list_model.moc"
