/*
 * Checks AddressBox, which keeps a history of typed addresses in the AdressList setting as
 * bar-separated entries. A confirmed text can do one of four things: clear the history (":r"),
 * request an existing folder through folderRequested, report a missing local path through
 * folderMissing, or go to the opener. The fixture replaces the opener with a recorder, so nothing
 * is launched.
 */
#include "support/QtPrinters.h"
#include "views/AddressBox.h"

#include "core/SettingsStore.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace glimmora {
namespace {

class AddressBoxTest : public testing::Test {
protected:
    AddressBoxTest()
    {
        // Two entries and a trailing bar: the first test shows they give exactly two items, so the
        // empty tail adds none.
        settings.setText(QStringLiteral("AdressList"), QStringLiteral("/earlier|https://example.org|"));
        box = std::make_unique<AddressBox>(settings);
        box->setOpener([this](const QString& text) { opened.append(text); });
        QObject::connect(box.get(), &AddressBox::folderRequested,
                         [this](const QString& folder) { requested.append(folder); });
        QObject::connect(box.get(), &AddressBox::folderMissing,
                         [this](const QString& path) { missing.append(path); });
    }

    QStringList offered() const
    {
        QStringList items;
        for (int row = 0; row < box->count(); ++row)
            items.append(box->itemText(row));
        return items;
    }

    SettingsStore settings{ProgramFolders{}};
    std::unique_ptr<AddressBox> box;
    QStringList opened;
    QStringList requested;
    QStringList missing;
};

TEST_F(AddressBoxTest, ColonRForgetsTheHistory)
{
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("/earlier"), QStringLiteral("https://example.org")}));

    box->confirm(QStringLiteral(":r"));

    EXPECT_EQ(offered(), QStringList());
    EXPECT_EQ(box->currentText(), QString());
    EXPECT_TRUE(opened.isEmpty());
    // The history is written back when the box is destroyed, so the setting is read only after
    // reset.
    box.reset();
    EXPECT_EQ(settings.getText(QStringLiteral("AdressList")), QString());
}

TEST_F(AddressBoxTest, AFolderIsRequestedAndOtherTextsAreOpened)
{
    const test::TempFolder folder;
    // Folders are reported without the trailing slash, hence cleanPath, while the history keeps
    // the text as typed.
    const QString path = QDir::cleanPath(folder.path());

    box->confirm(folder.path());
    box->confirm(QStringLiteral("HTTPS://EXAMPLE.ORG"));
    box->confirm(QStringLiteral("report.pdf"));

    EXPECT_EQ(requested, QStringList{path});
    EXPECT_EQ(opened, (QStringList{QStringLiteral("HTTPS://EXAMPLE.ORG"), QStringLiteral("report.pdf")}));
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("/earlier"), QStringLiteral("https://example.org"),
                                      folder.path(), QStringLiteral("report.pdf")}));
}

TEST_F(AddressBoxTest, APathToNothingIsReportedAndNeverOpened)
{
    const test::TempFolder folder;
    const QString document = folder.write(QStringLiteral("notes.txt"), "notes");
    const QString gone = folder.file(QStringLiteral("gone"));

    box->confirm(gone + u'/');
    box->confirm(QUrl::fromLocalFile(folder.file(QStringLiteral("also gone"))).toString());
    box->confirm(QStringLiteral("~/no such folder here"));
    box->confirm(document);

    // Each missing path is reported in local, cleaned form: the trailing slash is dropped, the
    // file URL becomes a path, and ~ becomes the home folder.
    EXPECT_EQ(missing, (QStringList{gone, folder.file(QStringLiteral("also gone")),
                                    QDir::homePath() + QStringLiteral("/no such folder here")}));
    EXPECT_EQ(opened, QStringList{document}) << "an existing file is the desktop's to open";
    EXPECT_TRUE(requested.isEmpty());
}

} // namespace
} // namespace glimmora
