// The custom avatar block's logic against a real store and real folders: the
// copy's name, what a pick, a cancel, a failure and a reset store and say, and
// that no copy is ever deleted.
#include "avatar_copy.h"
#include "config_store.h"
#include "custom_avatar_section_state.h"
#include "storage.h"
#include "temp_store.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Both readings appear digit for digit in copy names, e.g. custom_pet_avatar_1700000000123; being
// different, they give two picks two different names.
constexpr qint64 clock1 = 1700000000123;
constexpr qint64 clock2 = 1700000004567;

// Reads the stored path through a ConfigStore of its own, so the checks look at what was stored
// rather than at the section's getters.
std::optional<QString> storedPath()
{
    return ConfigStore().get().petImagePath;
}

// Read, change one field, write back, so only petImagePath changes and the other stored settings
// stay as they were.
void storePath(const std::optional<QString> &path)
{
    PetConfig config = ConfigStore().get();
    config.petImagePath = path;
    ConfigStore().put(config);
}

} // namespace

class TestCustomAvatarSection : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> temp;
    // Plays the user's home: the section copies into Documents under it and the pictures are
    // written into Pictures under it.
    std::unique_ptr<QTemporaryDir> home;

    QString documents() const { return home->filePath(u"Documents"_s); }
    // Writes the given bytes at Pictures/name under home and returns that path, so a test can
    // later compare the copy's bytes with them.
    QString picture(const QString &name, const QByteArray &bytes = "picture bytes")
    {
        const QString path = home->filePath(u"Pictures/"_s + name);
        writeFile(path, bytes);
        return path;
    }

    // Every section gets its documents folder and a clock that keeps returning now, so the copy's
    // name is known before the pick.
    std::unique_ptr<CustomAvatarSectionState> section(qint64 now)
    {
        auto state = std::make_unique<CustomAvatarSectionState>();
        state->setDocumentsFolder(documents());
        state->setClock([now] { return now; });
        return state;
    }

    // Picks a file as the picker would give it and waits for the one snack bar that ends the pick.
    static QString pick(CustomAvatarSectionState &state, const QString &path)
    {
        QSignalSpy snack(&state, &CustomAvatarSectionState::snackBar);
        state.beginPick();
        // QVERIFY returns from the function it is in when it fails, and this function returns a
        // QString, so the check runs inside a lambda returning void.
        [&] { QVERIFY(state.busy()); }();
        state.finishPick(QUrl::fromLocalFile(path));
        // QTRY_COMPARE keeps the event loop running until exactly one snack bar has come; if it
        // times out, the spy may still be empty, which the next line allows for.
        [&] { QTRY_COMPARE(snack.size(), 1); }();
        // The snack bar's first argument is its text; an empty string comes back only when no
        // snack bar arrived.
        return snack.isEmpty() ? QString() : snack.first().first().toString();
    }

private slots:
    void init()
    {
        temp = std::make_unique<TempStore>();
        home = std::make_unique<QTemporaryDir>();
        // init runs before every test function, so each one gets its own empty store and its own
        // home folder.
        Storage::initAt(temp->path());
    }
    void cleanup()
    {
        // The store is closed first, because temp.reset() removes the folder it lives in.
        Storage::closeForThread();
        temp.reset();
        home.reset();
    }

    void copyName_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("copy");
        // The extension keeps its case: cat.PNG gives custom_pet_avatar_1700000000123.PNG.
        QTest::newRow("capital extension kept")
            << u"/home/ana/Documents"_s << u"/home/ana/Pictures/cat.PNG"_s
            << u"/home/ana/Documents/custom_pet_avatar_1700000000123.PNG"_s;
        // Only the file name is searched for a dot, so the dot in my.pics gives no extension.
        QTest::newRow("dot in a folder, none in the name")
            << u"/home/ana/Documents"_s << u"/home/ana/my.pics/cat"_s
            << u"/home/ana/Documents/custom_pet_avatar_1700000000123"_s;
        QTest::newRow("dots in both folders")
            << u"/home/ana.v2/Documents"_s << u"/srv/2024.06/cat.jpeg"_s
            << u"/home/ana.v2/Documents/custom_pet_avatar_1700000000123.jpeg"_s;
        // Everything after the last dot is the extension: cat.final.JPG gives .JPG, not
        // .final.JPG.
        QTest::newRow("last dot counts")
            << u"/docs"_s << u"/pics/cat.final.JPG"_s << u"/docs/custom_pet_avatar_1700000000123.JPG"_s;
        QTest::newRow("no extension")
            << u"/docs"_s << u"/pics/cat"_s << u"/docs/custom_pet_avatar_1700000000123"_s;
        // A trailing dot gives no extension, and the copy's name does not end in a dot either.
        QTest::newRow("name ending in a dot")
            << u"/docs"_s << u"/pics/cat."_s << u"/docs/custom_pet_avatar_1700000000123"_s;
        // A folder ending in a slash still gives a single slash before the name.
        QTest::newRow("folder given with a slash")
            << u"/docs/"_s << u"/pics/cat.png"_s << u"/docs/custom_pet_avatar_1700000000123.png"_s;
    }
    void copyName()
    {
        QFETCH(QString, folder);
        QFETCH(QString, picked);
        QFETCH(QString, copy);
        // None of these paths exist, so the name is built from the strings and the clock alone.
        QCOMPARE(AvatarCopy::pathFor(folder, picked, clock1), copy);
    }

    void pickCopiesStoresAndTells()
    {
        const QString cat = picture(u"cat.PNG"_s, "the cat's bytes");
        auto state = section(clock1);
        QSignalSpy changed(state.get(), &CustomAvatarSectionState::changed);
        QCOMPARE(pick(*state, cat), u"Custom pet avatar updated!"_s);

        const QString copy = documents() + u"/custom_pet_avatar_1700000000123.PNG"_s;
        // What is stored is the copy in Documents, not the picked file, so moving or deleting the
        // picture later does not matter.
        QCOMPARE(storedPath(), std::optional<QString>(copy));
        QCOMPARE(fileBytes(copy), QByteArray("the cat's bytes"));
        QCOMPARE(fileBytes(cat), QByteArray("the cat's bytes")); // the picked file is left alone
        QVERIFY(state->hasCustomAvatar());
        QCOMPARE(state->imageSource(), QUrl::fromLocalFile(copy));
        // The image is given as a file URL, while the path shown uses the platform's own
        // separators.
        QCOMPARE(state->displayedPath(), QDir::toNativeSeparators(copy));
        QVERIFY(!state->busy());
        QVERIFY(!changed.isEmpty());
    }

    void cancelChangesNothing()
    {
        const QString earlier = picture(u"earlier.png"_s);
        storePath(earlier);
        auto state = section(clock1);
        QSignalSpy snack(state.get(), &CustomAvatarSectionState::snackBar);
        state->beginPick();
        QVERIFY(state->busy());
        // An empty URL is what a cancelled picker gives: busy ends, no snack bar is shown and the
        // stored path stays as it was.
        state->finishPick(QUrl());
        QVERIFY(!state->busy());
        QVERIFY(state->hasCustomAvatar());
        QCOMPARE(storedPath(), std::optional<QString>(earlier));
        // Documents is only made when a copy is written, so a cancel does not even create the
        // folder.
        QVERIFY(!QDir(documents()).exists());
        QVERIFY(snack.isEmpty());
    }

    // Each failure is told, and the avatar chosen before stays, its copy whole.
    void failedPickKeepsTheAvatar_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("picked file gone before the copy") << u"gone"_s;
        QTest::newRow("a folder given as the picture") << u"folder"_s;
        QTest::newRow("the copy's own file picked again") << u"itself"_s;
        QTest::newRow("documents folder cannot be made") << u"no folder"_s;
    }
    void failedPickKeepsTheAvatar()
    {
        QFETCH(QString, failure);
        auto state = section(clock1);
        // A first pick at clock1 that succeeds makes the avatar and the copy that every failure
        // below must leave untouched.
        QCOMPARE(pick(*state, picture(u"first.jpg"_s, "first picture")), u"Custom pet avatar updated!"_s);
        const QString firstCopy = *storedPath();

        QString picked = picture(u"second.png"_s);
        if (failure == u"gone") {
            QFile::remove(picked);
        } else if (failure == u"folder") {
            picked = home->filePath(u"Pictures"_s);
        } else if (failure == u"itself") {
            picked = firstCopy; // and with the same clock the copy would be written over itself
        } else {
            // With a file named blocker where a folder should be, blocker/Documents can never be
            // created.
            writeFile(home->filePath(u"blocker"_s), "a file where a folder should be");
            state->setDocumentsFolder(home->filePath(u"blocker/Documents"_s));
        }
        // Only "itself" keeps clock1, so the copy's target name is the picked file's own; the
        // others use clock2, whose copy name is checked below.
        state->setClock(failure == u"itself" ? std::function<qint64()>([] { return clock1; })
                                             : std::function<qint64()>([] { return clock2; }));

        const QString said = pick(*state, picked);
        // The prefix is 25 characters, so more than 30 means at least six characters of reason
        // follow it.
        QVERIFY2(said.startsWith(u"Failed to update avatar: "_s) && said.size() > 30, qPrintable(said));
        QCOMPARE(storedPath(), std::optional<QString>(firstCopy));
        QCOMPARE(fileBytes(firstCopy), QByteArray("first picture"));
        // A failed pick leaves no part-written copy behind under the second clock's name.
        QVERIFY(!QFile::exists(documents() + u"/custom_pet_avatar_1700000004567.png"_s));
        QVERIFY(state->hasCustomAvatar());
        QCOMPARE(state->imageSource(), QUrl::fromLocalFile(firstCopy));
        QVERIFY(!state->busy());
    }

    void resetGoesBackToTheCarAndKeepsTheCopies()
    {
        auto state = section(clock1);
        // Two picks at two clock readings make two copies, and the second replaces the first as
        // the stored path.
        pick(*state, picture(u"one.png"_s));
        const QString first = *storedPath();
        state->setClock([] { return clock2; });
        pick(*state, picture(u"two.png"_s));
        const QString second = *storedPath();
        QVERIFY(first != second);

        QSignalSpy snack(state.get(), &CustomAvatarSectionState::snackBar);
        // The reset's snack bar is counted at once, without waiting, so it is sent before
        // resetToDefault returns.
        state->resetToDefault();
        QCOMPARE(snack.size(), 1);
        QCOMPARE(snack.first().first().toString(), u"Reset to default avatar (Car Pet)."_s);
        // The reset stores no path at all (nullopt), not an empty string.
        QCOMPARE(storedPath(), std::nullopt);
        QVERIFY(!state->hasCustomAvatar());
        QVERIFY(state->imageSource().isEmpty());
        QVERIFY(!state->busy());
        // Nothing the program copied is ever deleted.
        QVERIFY(QFile::exists(first));
        QVERIFY(QFile::exists(second));
    }

    void storedFileGoneShowsTheCarAndKeepsThePath()
    {
        // The stored path names a file that was never written.
        const QString gone = home->filePath(u"Documents/custom_pet_avatar_1.png"_s);
        storePath(gone);
        const auto state = section(clock1);
        // A missing file shows the default avatar, but the path is neither cleared from the
        // section nor from the store.
        QVERIFY(!state->hasCustomAvatar());
        QVERIFY(state->imageSource().isEmpty());
        QVERIFY(state->displayedPath().isEmpty());
        QCOMPARE(state->storedPath(), std::optional<QString>(gone));
        QCOMPARE(storedPath(), std::optional<QString>(gone));
    }
};

QTEST_GUILESS_MAIN(TestCustomAvatarSection)
#include "tst_custom_avatar_section.moc"
