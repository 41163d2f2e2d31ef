/*
 * Drives the phone list dialog through its widgets, against files in a temporary folder. The
 * fixture writes a scrambled mobilephone.txt before a test starts, and the dialog built on that
 * folder reads it. Devices added by the user go to OtherZedudaphone.txt in the same folder, so a
 * restart is played by building a second dialog there. Modal prompts are answered by a
 * TModalHandler, which has to exist before the call that opens them, because that call does not
 * return until they close.
 */
#include "albums/TfrmMobliePhonoList.h"
#include "albums/PhoneListScrambling.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A Format line gives the photo size for the devices after it, up to the next one: Nokia 6600 gets
// 176 x 208, both Samsungs get 128 x 160. The last line of the brand section is there to be
// dropped; see the brand check in the first test.
const QByteArray PlainList = "[START BRAND]\n"
                             "Nokia\n"
                             "Samsung\n"
                             "Zz last brand\n"
                             "[END BRAND]\n"
                             "Format=176*208\n"
                             "Nokia 6600\n"
                             "Format=128*160\n"
                             "Samsung E700 (Nokia look)\n"
                             "Samsung X100\n";

class TfrmMobliePhonoListTest : public testing::Test {
protected:
    TTempFolder FFolder;

    void SetUp() override {
        // Must happen before a test builds its dialog, which looks for the file while it is
        // constructed.
        FFolder.Write(QStringLiteral("mobilephone.txt"), ScramblePhoneList(PlainList));
    }
    static QStringList Entries(const TfrmMobliePhonoList& dialog) {
        QStringList entries;
        for (int i = 0; i < dialog.TypeList()->count(); ++i)
            entries << dialog.TypeList()->item(i)->text();
        return entries;
    }
    static void ChooseBrand(TfrmMobliePhonoList& dialog, const QString& brand) {
        // An unknown brand gives index -1, which clears the box without failing here; the mistake
        // shows up only in the entries checked later.
        dialog.BrandBox()->setCurrentIndex(dialog.BrandBox()->findText(brand));
    }
    static void Select(TfrmMobliePhonoList& dialog, const QString& entry) {
        const auto items = dialog.TypeList()->findItems(entry, Qt::MatchExactly);
        // ASSERT_EQ returns from this helper only. On a missing or doubled entry the test is
        // marked failed, but the caller carries on with the old selection.
        ASSERT_EQ(items.size(), 1) << entry.toStdString();
        dialog.TypeList()->setCurrentItem(items[0]);
    }
    // Adds a device through "<Add mobile phone>": the name prompt, then the size dialog.
    static void AddDevice(TfrmMobliePhonoList& dialog, const QString& name, int width, int height) {
        ChooseBrand(dialog, QStringLiteral("<Other>"));
        Select(dialog, QStringLiteral("<Add mobile phone>"));
        // The handlers stand in the order in which the dialogs appear, and are in place before the
        // click at the end.
        TModalHandler modal({
            [&](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), QStringLiteral("New mobile phone"));
                d.findChild<QLineEdit*>()->setText(name);
                TModalHandler::Click(d, QStringLiteral("OK"));
            },
            [&](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), QStringLiteral("Photo size"));
                d.findChild<QSpinBox*>(QStringLiteral("edtPixelsW"))->setValue(width);
                d.findChild<QSpinBox*>(QStringLiteral("edtPixelsH"))->setValue(height);
                TModalHandler::Click(d, QStringLiteral("OK"));
            },
        });
        dialog.OkButton()->click();
    }
};

TEST_F(TfrmMobliePhonoListTest, BrandsListTheirDevicesByContainment) {
    TfrmMobliePhonoList dialog(FFolder.Path());
    QStringList brands;
    for (int i = 0; i < dialog.BrandBox()->count(); ++i)
        brands << dialog.BrandBox()->itemText(i);
    // "Zz last brand" stands in the file's brand section but is not offered, and "<Other>" comes
    // after the brands from the file.
    EXPECT_EQ(brands, (QStringList{"Nokia", "Samsung", "<Other>"}));
    // The first brand is chosen at start; a Samsung made to look like a Nokia is listed too.
    EXPECT_EQ(Entries(dialog), (QStringList{"Nokia 6600", "Samsung E700 (Nokia look)"}));
    ChooseBrand(dialog, QStringLiteral("Samsung"));
    EXPECT_EQ(Entries(dialog), (QStringList{"Samsung E700 (Nokia look)", "Samsung X100"}));
    ChooseBrand(dialog, QStringLiteral("<Other>"));
    EXPECT_EQ(Entries(dialog), (QStringList{"<Add mobile phone>"}));
}

TEST_F(TfrmMobliePhonoListTest, OkReturnsTheChosenDeviceAndNeedsAnEntry) {
    TfrmMobliePhonoList dialog(FFolder.Path());
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    ChooseBrand(dialog, QStringLiteral("Samsung"));
    Select(dialog, QStringLiteral("Samsung X100"));
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    // isHidden() tells the button's own state. isVisible() would be false for any child of a
    // dialog that has not been shown.
    EXPECT_TRUE(dialog.DeleteButton()->isHidden()); // only the user's own devices go
    TModalHandler modal({[](QDialog& d) { TModalHandler::Click(d, QStringLiteral("OK")); }});
    ASSERT_TRUE(dialog.Execute());
    const auto device = dialog.SelectedDevice();
    // Stops the test before the optional is dereferenced empty.
    ASSERT_TRUE(device.has_value());
    EXPECT_EQ(device->Name, QStringLiteral("Samsung X100"));
    // 128 x 160 comes from the second Format line; a reader that kept the first one would give 176
    // x 208.
    EXPECT_EQ(QSize(dialog.PhotoWidth(), dialog.PhotoHeight()), QSize(128, 160));
}

TEST_F(TfrmMobliePhonoListTest, AnAddedDeviceIsWrittenAtOnceLimitedTo640AndListedAfterRestart) {
    {
        // The inner scope destroys this dialog before the second one is built, so the second can
        // know Beach from the file only.
        TfrmMobliePhonoList dialog(FFolder.Path());
        AddDevice(dialog, QStringLiteral("Beach"), 600, 700);
        EXPECT_TRUE(dialog.isHidden()); // Add device keeps the dialog where it was
        EXPECT_EQ(Entries(dialog), (QStringList{"<Add mobile phone>", "Beach"}));
        // Read while the dialog still exists, so the entry was not left for closing. Of the 600 x
        // 700 typed in, the height is cut to 640. Line ends are evened out first, so either kind
        // passes.
        EXPECT_EQ(
            FFolder.Read(QStringLiteral("OtherZedudaphone.txt")).replace("\r\n", "\n").trimmed(),
            QByteArray("Format=600*640\n<Other> - Beach"));
    }
    TfrmMobliePhonoList restarted(FFolder.Path());
    ChooseBrand(restarted, QStringLiteral("<Other>"));
    Select(restarted, QStringLiteral("Beach"));
    EXPECT_EQ(QSize(restarted.PhotoWidth(), restarted.PhotoHeight()), QSize(600, 640));
}

TEST_F(TfrmMobliePhonoListTest, DeletingAUserDeviceTakesItOutOfTheListAndTheFile) {
    TfrmMobliePhonoList dialog(FFolder.Path());
    AddDevice(dialog, QStringLiteral("Beach"), 200, 300);
    AddDevice(dialog, QStringLiteral("Kite"), 100, 100);
    // The entry for adding is no device, so it offers no deletion even though it stands in the
    // same list as the user's devices.
    Select(dialog, QStringLiteral("<Add mobile phone>"));
    EXPECT_TRUE(dialog.DeleteButton()->isHidden());
    Select(dialog, QStringLiteral("Beach"));
    ASSERT_FALSE(dialog.DeleteButton()->isHidden());
    dialog.DeleteButton()->click();
    EXPECT_EQ(Entries(dialog), (QStringList{"<Add mobile phone>", "Kite"}));
    // The file is looked at after an explicit save, so this test does not tell whether the click
    // alone writes it.
    dialog.SaveCustomDevices();
    const QByteArray file = FFolder.Read(QStringLiteral("OtherZedudaphone.txt"));
    EXPECT_FALSE(file.contains("Beach"));
    EXPECT_TRUE(file.contains("<Other> - Kite"));
}

TEST_F(TfrmMobliePhonoListTest, AMissingPhoneListSaysSoAndStillOffersOwnDevices) {
    QFile::remove(FFolder.File(QStringLiteral("mobilephone.txt")));
    // Set up before the dialog, since the message appears during construction. The texts of the
    // message's labels are joined, so it does not matter which of them holds the words.
    TModalHandler modal({[](QDialog& d) {
        QString text;
        for (const QLabel* label : d.findChildren<QLabel*>())
            text += label->text();
        EXPECT_TRUE(text.contains(QLatin1String("could not be read"))) << text.toStdString();
        TModalHandler::Click(d, QStringLiteral("OK"));
    }});
    TfrmMobliePhonoList dialog(FFolder.Path());
    // Only "<Other>" is left, as the brands come from the missing file.
    EXPECT_EQ(dialog.BrandBox()->count(), 1);
    EXPECT_EQ(Entries(dialog), (QStringList{"<Add mobile phone>"}));
}

} // namespace
