#include "support/QtPrinters.h"
#include "views/AddressBox.h"

#include "core/SettingsStore.h"
#include "support/TempFolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace glimmora {
namespace {

class AddressBoxTest : public testing::Test {
protected:
    AddressBoxTest()
    {
        settings.setText(QStringLiteral("AdressList"), QStringLiteral("/earlier|https://example.org|"));
        box = std::make_unique<AddressBox>(settings);
        box->setOpener([this](const QString& text) { opened.append(text); });
        QObject::connect(box.get(), &AddressBox::folderRequested,
                         [this](const QString& folder) { requested.append(folder); });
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
};

TEST_F(AddressBoxTest, ColonRForgetsTheHistory)
{
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("/earlier"), QStringLiteral("https://example.org")}));

    box->confirm(QStringLiteral(":r"));

    EXPECT_EQ(offered(), QStringList());
    EXPECT_EQ(box->currentText(), QString());
    EXPECT_TRUE(opened.isEmpty());
    box.reset();
    EXPECT_EQ(settings.getText(QStringLiteral("AdressList")), QString());
}

TEST_F(AddressBoxTest, AFolderIsRequestedAndOtherTextsAreOpened)
{
    const test::TempFolder folder;
    const QString path = QDir::cleanPath(folder.path());

    box->confirm(folder.path());
    box->confirm(QStringLiteral("HTTPS://EXAMPLE.ORG"));
    box->confirm(QStringLiteral("report.pdf"));

    EXPECT_EQ(requested, QStringList{path});
    EXPECT_EQ(opened, (QStringList{QStringLiteral("HTTPS://EXAMPLE.ORG"), QStringLiteral("report.pdf")}));
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("/earlier"), QStringLiteral("https://example.org"),
                                      folder.path(), QStringLiteral("report.pdf")}));
}

} // namespace
} // namespace glimmora
