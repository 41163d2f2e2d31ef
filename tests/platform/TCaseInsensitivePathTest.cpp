/*
 * Checks that a path typed with the wrong case is matched to the names on disk, and that file
 * masks ignore case too. Each test gets the same small tree, built in SetUp, and compares full
 * paths or sorted name lists. The tree holds two folders that differ only in case, so the tests
 * need a case-sensitive file system.
 */
#include "platform/TCaseInsensitivePath.h"

#include "support/TTempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class CaseInsensitivePath : public testing::Test {
protected:
    void SetUp() override {
        FFolder.Write(QStringLiteral("Albums/Album1/Photo.JPG"), "x");
        FFolder.Write(QStringLiteral("Albums/album2/a.jpg"), "x");
        FFolder.Write(QStringLiteral("Albums/ALBUM2/b.jpg"), "x");
        FFolder.Write(QStringLiteral("SlideShow/One.QXV"), "x");
        FFolder.Write(QStringLiteral("SlideShow/two.qxv"), "x");
        FFolder.Write(QStringLiteral("SlideShow/three.qxv.bak"), "x");
        FFolder.Write(QStringLiteral("SlideShow/noext"), "x");
        // A folder whose name fits the *.QXV mask. It is missing from the expected lists below,
        // which shows that only files are listed.
        QDir(FFolder.Path()).mkpath(QStringLiteral("SlideShow/Folder.QXV"));
    }
    QString P(const QString& rest) const { return FFolder.Path() + u'/' + rest; }
    TTempFolder FFolder;
};

TEST_F(CaseInsensitivePath, ResolvesEachComponent) {
    struct {
        const char* Given;
        const char* Expected;
    } const cases[] = {
        {"albums/ALBUM1/photo.jpg", "Albums/Album1/Photo.JPG"},
        {"Albums/Album1/Photo.JPG", "Albums/Album1/Photo.JPG"},
        // An exact match wins over another spelling that also exists.
        {"Albums/ALBUM2/a.jpg", "Albums/ALBUM2/a.jpg"},
        {"Albums/album2/B.JPG", "Albums/album2/B.JPG"},
        // The first missing component and the rest keep the caller's spelling.
        {"ALBUMS/Album9/New.jpg", "Albums/Album9/New.jpg"},
        {"albums/album1/", "Albums/Album1/"},
        {"ALBUMS/./Album1", "Albums/./Album1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCaseInsensitivePath::Resolve(P(QString::fromUtf8(c.Given))),
                  P(QString::fromUtf8(c.Expected)))
            << c.Given;
}

TEST_F(CaseInsensitivePath, RelativePathsStartFromTheWorkingFolder) {
    const QString old = QDir::currentPath();
    QDir::setCurrent(FFolder.Path());
    const QString resolved = TCaseInsensitivePath::Resolve(QStringLiteral("albums/album1"));
    // The working folder belongs to the whole process, so it is put back before the check.
    QDir::setCurrent(old);
    EXPECT_EQ(resolved, "Albums/Album1");
}

TEST_F(CaseInsensitivePath, EdgeInputsStayAsGiven) {
    EXPECT_EQ(TCaseInsensitivePath::Resolve(QString()), QString());
    EXPECT_EQ(TCaseInsensitivePath::Resolve(QStringLiteral("/")), "/");
    EXPECT_EQ(TCaseInsensitivePath::Resolve(QStringLiteral("/no/such/place")), "/no/such/place");
}

TEST_F(CaseInsensitivePath, MatchingFilesWithoutCase) {
    // The folder is given in the wrong case as well, so it has to be resolved before its files are
    // matched.
    EXPECT_EQ(TCaseInsensitivePath::MatchingFiles(P("slideshow"), QStringLiteral("*.QXV")),
              (QStringList{"One.QXV", "two.qxv"}));
    // As on Windows, *.* also takes names without a dot, here noext. The order is by character
    // code, which puts the capital O before the small letters.
    EXPECT_EQ(TCaseInsensitivePath::MatchingFiles(P("SlideShow"), QStringLiteral("*.*")),
              (QStringList{"One.QXV", "noext", "three.qxv.bak", "two.qxv"}));
    EXPECT_EQ(TCaseInsensitivePath::MatchingFiles(P("SlideShow"), QStringLiteral("t?o.QXV")),
              (QStringList{"two.qxv"}));
    EXPECT_TRUE(TCaseInsensitivePath::MatchingFiles(P("none"), QStringLiteral("*")).isEmpty());
    // Several masks: a name matching more than one is listed once.
    EXPECT_EQ(
        TCaseInsensitivePath::MatchingFiles(P("SlideShow"), QStringList{"*.QXV", "*.bak", "*.qxv"}),
        (QStringList{"One.QXV", "three.qxv.bak", "two.qxv"}));
    // No masks means no files, not all files.
    EXPECT_TRUE(TCaseInsensitivePath::MatchingFiles(P("SlideShow"), QStringList{}).isEmpty());
}

} // namespace
