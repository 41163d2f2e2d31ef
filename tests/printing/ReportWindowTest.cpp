/*
 * Drives the report preview and its options dialog through button clicks, with a temporary folder
 * as the program folder. The dialogs are modal, so a test sets up a TModalHandler with its clicks
 * before it opens one; the clicks run while ShowReport or Execute waits, and have to end by
 * closing the dialog. The outcome is then checked from values the handlers collected, from saved
 * files or from the INI file.
 */
#include "codecs/TImageFile.h"
#include "common/ProgramValues.h"
#include "common/TSettings.h"
#include "platform/TIniFile.h"
#include "printing/TImagePrinter.h"
#include "printing/TReport.h"
#include "printing/TReportOptions.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class ReportWindow : public testing::Test {
protected:
    TTempFolder FTemp;
    // Runs before the test body, so the dialogs it builds use the same INI file that Ini reads.
    void SetUp() override { SetProgramFolder(FTemp.Path()); }

    // Writes the JPEGs and returns their paths as the list ShowReport takes; the quotes keep a
    // comma in a path from splitting it.
    QString Photos(int count) {
        QStringList quoted;
        for (int i = 0; i < count; ++i)
            quoted << u'"' +
                          FTemp.Write(QStringLiteral("p%1.jpg").arg(i),
                                      TestPictures::JpegBytes(
                                          TestPictures::PhotoLike(320, 240, unsigned(i + 1)))) +
                          u'"';
        return quoted.join(u',');
    }
    QString Ini(const QString& key) const {
        return TIniFile(TSettings(FTemp.Path()).FileName())
            .ReadString(QStringLiteral("printer"), key, QStringLiteral("<none>"));
    }
    // Finds a button by its tooltip. It returns a reference, so a missing button has to end in an
    // exception.
    static QToolButton& PageButton(QDialog& d, const char* hint) {
        for (QToolButton* button : d.findChildren<QToolButton*>())
            if (button->toolTip() == QLatin1String(hint))
                return *button;
        throw std::runtime_error("no page button");
    }
};

TEST_F(ReportWindow, PagesThroughAThreeSheetPreview) {
    TReport report;
    TSheetOptions options;
    options.ImagesPerPage = 2;
    report.SetOptions(options);
    QStringList labels;
    std::vector<bool> firstEnabled, lastEnabled;
    const auto look = [&](QDialog& d) {
        // The cast holds because the dialog being shown is the TReport itself.
        labels << static_cast<TReport&>(d).PageLabel();
        firstEnabled.push_back(PageButton(d, "First").isEnabled());
        lastEnabled.push_back(PageButton(d, "Last").isEnabled());
    };
    TModalHandler modal({[&](QDialog& d) {
        look(d);
        PageButton(d, "Next").click();
        look(d);
        PageButton(d, "Last").click();
        look(d);
        PageButton(d, "Previous").click();
        look(d);
        TModalHandler::Click(d, "Close");
    }});
    report.ShowReport(Photos(5));
    // Five photos at two per sheet make three sheets, visited in the order 1, 2, 3, 2. First is
    // therefore disabled only in the first look and Last only in the third.
    EXPECT_EQ(labels,
              (QStringList{QStringLiteral("Page 1 out of 3"), QStringLiteral("Page 2 out of 3"),
                           QStringLiteral("Page 3 out of 3"), QStringLiteral("Page 2 out of 3")}));
    EXPECT_EQ(firstEnabled, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(lastEnabled, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(report.ImagePrinter(), nullptr); // the sheets are freed with the preview's run
}

TEST_F(ReportWindow, SaveWritesTheShownPageAsJpegAndRemovesTheBitmap) {
    const QString album = FTemp.Path() + QStringLiteral("/Albums/album1/");
    QDir().mkpath(album);
    TSettings(FTemp.Path()).SetAlbum(album);
    TReport report;
    report.resize(900, 700);
    // The second handler is for the file name dialog that Save opens. It runs inside the first
    // handler's click on Save, and only afterwards does the first go on to Close.
    TModalHandler modal({[&](QDialog& d) {
                             QTest::qWait(0);
                             TModalHandler::Click(d, "Save");
                             TModalHandler::Click(d, "Close");
                         },
                         [&](QDialog& d) {
                             EXPECT_TRUE(d.findChild<QLabel*>() != nullptr);
                             auto* edit = d.findChild<QLineEdit*>(QStringLiteral("edtFileName"));
                             // Removes any name already filled in, so that the typed one is the
                             // whole name.
                             edit->clear();
                             QTest::keyClicks(edit, QStringLiteral("sheet one"));
                             TModalHandler::Click(d, "OK");
                         }});
    report.ShowReport(Photos(1));
    EXPECT_FALSE(QFile::exists(album + QStringLiteral("sheet one.BMP")));
    const QString jpeg = album + QStringLiteral("sheet one.jpg");
    ASSERT_TRUE(QFile::exists(jpeg));
    const QImage saved = TImageFile::Load(jpeg);
    // 20 pixels of white at the left and top, 40 at the right and bottom around the page.
    EXPECT_GT(saved.width(), 40);
    // x = 5 lies in the white border of 20 pixels. The centre has to be darker than paper, so a
    // blank page would fail.
    EXPECT_EQ(qGray(saved.pixel(5, saved.height() / 2)), 255);
    EXPECT_LT(qGray(saved.pixel(saved.width() / 2, saved.height() / 2)), 250);
}

TEST_F(ReportWindow, PrintingWithoutAPrinterSaysSo) {
    TReport report;
    // A null printer stands for a machine without one; the message then opens as a second dialog.
    report.SetPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    QString message;
    TModalHandler modal({[&](QDialog& d) {
                             TModalHandler::Click(d, "Print all pages");
                             TModalHandler::Click(d, "Close");
                         },
                         [&](QDialog& d) {
                             // A message box can hold more than one label, such as one for its
                             // icon, so their texts are joined.
                             for (QLabel* label : d.findChildren<QLabel*>())
                                 message += label->text();
                             TModalHandler::Click(d, "OK");
                         }});
    report.ShowReport(Photos(1));
    EXPECT_TRUE(message.contains(TReport::NoPrinterMessage)) << message.toStdString();
}

TEST_F(ReportWindow, OptionsStartWithBestFitOneAndNothingTickedOnAFreshMachine) {
    TReportOptions options;
    EXPECT_EQ(options.Orientation(), 0);
    EXPECT_EQ(options.ImagesPerPage(), 1);
    EXPECT_FALSE(options.Stretch() || options.Scale() || options.DrawImageName() ||
                 options.DrawFrame());
}

TEST_F(ReportWindow, OptionsAreWrittenOnOkAndReadBackByTheNextDialog) {
    {
        // The inner scope destroys this dialog before the next one is built, so the choices have
        // to come back from the INI file.
        TReportOptions options;
        TModalHandler modal({[](QDialog& d) {
            d.findChild<QComboBox*>()->setCurrentText(QStringLiteral("12"));
            for (QRadioButton* radio : d.findChildren<QRadioButton*>())
                if (radio->text() == u"Landscape")
                    radio->click();
            for (QCheckBox* box : d.findChildren<QCheckBox*>())
                if (box->text() != u"Scale")
                    box->click(); // Full page on, which disables Scale
            TModalHandler::Click(d, "OK");
        }});
        ASSERT_TRUE(options.Execute());
    }
    const QList<std::pair<const char*, const char*>> keys{
        {"orientation", "1"}, {"imagesperpage", "12"}, {"stretch", "1"},
        {"scale", "0"},       {"drawimagename", "1"},  {"drawframe", "1"}};
    for (const auto& [key, value] : keys)
        EXPECT_EQ(Ini(QLatin1String(key)), QLatin1String(value)) << key;
    TReportOptions next;
    EXPECT_EQ(next.Orientation(), 1);
    EXPECT_EQ(next.ImagesPerPage(), 12);
    EXPECT_TRUE(next.Stretch());
    EXPECT_TRUE(next.DrawImageName() && next.DrawFrame());
    QCheckBox* scale = nullptr;
    for (QCheckBox* box : next.findChildren<QCheckBox*>())
        if (box->text() == u"Scale")
            scale = box;
    ASSERT_NE(scale, nullptr);
    // No box was clicked in this dialog: Scale is disabled because of the stored stretch value
    // alone.
    EXPECT_FALSE(scale->isEnabled());
}

TEST_F(ReportWindow, CancelWritesNothingAndOddStoredValuesFallBack) {
    TIniFile ini(TSettings(FTemp.Path()).FileName());
    // The odd values have to be in the file before TReportOptions is built, because its getters
    // are checked before Execute. 2 does not count as ticked, 7 is not accepted as a count and x
    // is not a number, so the defaults apply.
    ini.WriteString(QStringLiteral("printer"), QStringLiteral("stretch"), QStringLiteral("2"));
    ini.WriteString(QStringLiteral("printer"), QStringLiteral("imagesperpage"),
                    QStringLiteral("7"));
    ini.WriteString(QStringLiteral("printer"), QStringLiteral("orientation"), QStringLiteral("x"));
    TReportOptions options;
    EXPECT_FALSE(options.Stretch());
    EXPECT_EQ(options.ImagesPerPage(), 1);
    EXPECT_EQ(options.Orientation(), 0);
    TModalHandler modal({[](QDialog& d) { TModalHandler::Click(d, "Cancel"); }});
    EXPECT_FALSE(options.Execute());
    // Still 7: Cancel does not write the fallback 1 over the stored value.
    EXPECT_EQ(Ini(QStringLiteral("imagesperpage")), QStringLiteral("7"));
}

} // namespace
